// The preset bar every editor carries along its bottom edge: thirteen controls in one row,
// as data. Tags are offsets from the editor's base tag, rows are offsets from the bar's top
// edge (y0); the editor builds the bar from this table and the artwork generator draws the
// bar's pictures at these sizes.
#pragma once

#include "layout/EditorLayout.h"

#include <array>
#include <cstdint>

namespace jrq::layout {

enum class PresetControlKind : uint8_t {
    CTextEdit,       // the program's name
    COptionMenu,     // the program list
    CPSRockerSwitch, // previous / next program
    CSaveLoadButton, // file load or save (right click: endian-reversed load)
    CPSKickButton,   // default or memory
};

// What a preset-bar tag does, as offsets from the base tag.
enum PresetTag : int32_t {
    kRenameTag = 0,
    kStepTag = 1,
    kLoadBankTag = 2,
    kSaveBankTag = 3,
    kLoadPresetTag = 4,
    kSavePresetTag = 5,
    kMenuTag = 12,
    kDefaultBankTag = 13,
    kDefaultPresetTag = 14,
    kStoreMemoATag = 15,
    kStoreMemoBTag = 16,
    kRecallMemoATag = 17,
    kRecallMemoBTag = 18,
};

struct PresetControlSpec {
    PresetControlKind kind;
    int32_t tagOffset;
    int32_t bitmap; // kNoBitmap: the frame's background shows through
    Box row;        // top and bottom relative to the bar's top edge
    int32_t frames;
    bool doubleClickOnly;
    const char* use;
};

// In creation order.
inline constexpr std::array<PresetControlSpec, 13> kPresetBarControls{{
    {PresetControlKind::CTextEdit,
     kRenameTag,
     kNoBitmap,
     {175, 0, 292, 14},
     1,
     false,
     "program name"},
    {PresetControlKind::COptionMenu,
     kMenuTag,
     kNoBitmap,
     {293, 0, 305, 14},
     1,
     false,
     "program menu"},
    {PresetControlKind::CPSRockerSwitch,
     kStepTag,
     19997,
     {313, 0, 344, 14},
     5,
     false,
     "previous / next program"},
    {PresetControlKind::CSaveLoadButton,
     kLoadBankTag,
     19993,
     {70, 0, 82, 14},
     3,
     false,
     "load bank, green arrow"},
    {PresetControlKind::CSaveLoadButton,
     kSaveBankTag,
     19994,
     {20, 0, 32, 14},
     3,
     false,
     "save bank, red arrow"},
    {PresetControlKind::CPSKickButton,
     kDefaultBankTag,
     19990,
     {32, 2, 69, 12},
     3,
     true,
     "default bank, label BANK"},
    {PresetControlKind::CSaveLoadButton,
     kLoadPresetTag,
     19998,
     {150, 0, 162, 14},
     3,
     false,
     "load preset, green arrow"},
    {PresetControlKind::CSaveLoadButton,
     kSavePresetTag,
     19999,
     {91, 0, 103, 14},
     3,
     false,
     "save preset, red arrow"},
    {PresetControlKind::CPSKickButton,
     kDefaultPresetTag,
     19899,
     {103, 2, 150, 12},
     3,
     true,
     "default preset, label PRESET"},
    {PresetControlKind::CPSKickButton,
     kRecallMemoATag,
     19991,
     {374, 0, 386, 14},
     3,
     false,
     "recall memory A, green arrow"},
    {PresetControlKind::CPSKickButton,
     kStoreMemoATag,
     19995,
     {352, 0, 364, 14},
     3,
     false,
     "store memory A, red arrow"},
    {PresetControlKind::CPSKickButton,
     kRecallMemoBTag,
     19992,
     {417, 0, 429, 14},
     3,
     false,
     "recall memory B, green arrow"},
    {PresetControlKind::CPSKickButton,
     kStoreMemoBTag,
     19996,
     {395, 0, 407, 14},
     3,
     false,
     "store memory B, red arrow"},
}};

// The bar's bitmaps with their sizes (width, height, frames).
inline constexpr std::array<BitmapSpec, 11> kPresetBarBitmaps{{
    {19990, nullptr, 37, 30, 3, 1, "BANK label: normal, hovered, pressed"},
    {19899, nullptr, 47, 30, 3, 1, "PRESET label: normal, hovered, pressed"},
    {19991, nullptr, 12, 42, 3, 1, "recall memory A, green arrow"},
    {19992, nullptr, 12, 42, 3, 1, "recall memory B, green arrow"},
    {19993, nullptr, 12, 42, 3, 1, "load bank, green arrow"},
    {19994, nullptr, 12, 42, 3, 1, "save bank, red arrow"},
    {19995, nullptr, 12, 42, 3, 1, "store memory A, red arrow"},
    {19996, nullptr, 12, 42, 3, 1, "store memory B, red arrow"},
    {19997, nullptr, 31, 70, 5, 1, "rocker: idle, left and right hovered, left and right pressed"},
    {19998, nullptr, 12, 42, 3, 1, "load preset, green arrow"},
    {19999, nullptr, 12, 42, 3, 1, "save preset, red arrow"},
}};

// The program name field: the row's vertical centre, font size + 4 pixels high.
inline constexpr double kNameFieldFontSize = 11.0;

} // namespace jrq::layout
