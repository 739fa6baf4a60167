// A small layout for the editor tests, on the real Orvalon (version 2) parameter numbering:
// a few controls of every class, the meters, lamps, read-out, entry field and page switches
// on the main page, three settings knobs with displays and the knob-mode switch on the
// settings page, and the full per-tag rules of that numbering. Its bitmaps have the sizes
// of the gallery pictures, so the test module can show those in a real window.
#pragma once

#include "editor/EditorLayout.h"

namespace jrq::testing::test_layout {

using namespace jrq::layout;

// The editor's frame size in pixels. Both backgrounds in kBitmaps are made exactly this size, and
// the preset bar in kLayout sits at kHeight - 16, which is y 204.
inline constexpr int32_t kWidth = 360;
inline constexpr int32_t kHeight = 220;

// Picture ids shared by two places: kBitmaps, which gives each picture's size and frame count, and
// the controls, which name a picture through .bitmap or .altBitmap. kMeterStripWide is reached
// only as the meters' alternate strip.
enum Bitmap : int32_t {
    kBackground = 19000,
    kSettingsBackground = 19002,
    kMeterStrip = 19003,
    kMeterStripWide = 19004,
    kSwitch = 19005,
    kKnob = 19008,
    kToggle = 19014,
    kSelector = 19016,
    kLamp = 19026,
    kKnobModeSwitch = 19033,
};

// Filmstrips stack their frames vertically, so height is frame height times frames. The knob strip
// is 48 times 31 = 1488 pixels tall for 31 frames of 48, which matches the knobs' frameHeight 48.
// The meter switch strip is 180 tall over 3 frames, which gives the 60 its control uses as
// frameHeight. The two backgrounds carry no frame count and cover the whole window.
inline constexpr BitmapSpec kBitmaps[] = {
    {.id = kBackground, .width = kWidth, .height = kHeight},
    {.id = kSettingsBackground, .width = kWidth, .height = kHeight},
    {.id = kMeterStrip, .width = 48, .height = 48 * 31, .frames = 31},
    {.id = kMeterStripWide, .width = 48, .height = 48 * 31, .frames = 31},
    {.id = kSwitch, .width = 20, .height = 180, .frames = 3},
    {.id = kKnob, .width = 48, .height = 48 * 31, .frames = 31},
    {.id = kToggle, .width = 40, .height = 40, .frames = 2},
    {.id = kSelector, .width = 60, .height = 60, .frames = 3},
    {.id = kLamp, .width = 48, .height = 40, .frames = 2},
    {.id = kKnobModeSwitch, .width = 20, .height = 180, .frames = 3},
};

// Tags of the version-2 numbering the tests touch by name.
enum Tag : int32_t {
    kProcess = 0,
    kMode = 1,
    kMonoStereo = 2,
    kDrive = 4,
    kKnee = 5,
    kHighFreq = 10,
    kOutput = 14,
    // This tag is used twice: by the main page's three-position switch and, through kLayout, as
    // the meter source index.
    kMeters = 21,
    kFineTune = 24,
    kMeterScale = 25,
    kLeftRight = 30,
    kVuIntegration = 43,
    kOverIndicator = 47,
    // This tag is both the settings page's two-position switch and the knob mode index. The window
    // tests set it to 1.0 before dragging, so that moving up raises a knob's value.
    kKnobMode = 48,
    kReadout = 50,
    kLogoPlate = 52,
    kNamePlate = 53,
    kLeftLamp = 54,
    kRightLamp = 55,
    kLatencyArea = 56,
    kSelectorTag = 57,
    // The entry field's tag. Its rectangle is the read-out's rectangle at kReadout, grown by one
    // pixel to the right and down.
    kEntryField = 58,
};
// Passed on as hostParameterCount. Every tag from 43 upwards, in kRules and in kControls, lies
// beyond it.
inline constexpr int32_t kHostParameterCount = 42;
// The preset bar's first tag. It is one past kEntryField, so the bar's tags follow straight after
// the highest named tag.
inline constexpr int32_t kPresetBase = 59;

// Main-page controls come first, then those marked Page::Settings. Some rectangles overlap: the
// click area at kLatencyArea, (10,178)-(130,194), encloses both latency displays, and the entry
// field covers the read-out. Each back display's backOffset equals its rectangle's top-left
// corner. The two latency displays and the settings label leave .tag unset.
inline constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::CBackDisplay, .rect = {10, 180, 60, 192}, .source = DisplaySource::LatencyMs,
     .formatter = Formatter::Milliseconds, .backOffset = {10, 180}},
    {.kind = ControlKind::CBackDisplay, .rect = {70, 180, 120, 192},
     .source = DisplaySource::LatencySamples, .formatter = Formatter::Samples,
     .backOffset = {70, 180}},
    {.kind = ControlKind::CClickRect, .tag = kLatencyArea, .rect = {10, 178, 130, 194}},
    {.kind = ControlKind::CMyOnOffButton, .tag = kProcess, .bitmap = kToggle, .rect = {10, 10, 50, 30}},
    {.kind = ControlKind::CMyLRUDButton, .tag = kSelectorTag, .bitmap = kSelector,
     .rect = {250, 80, 310, 140}},
    {.kind = ControlKind::CMyVerticalSwitch, .tag = kMeters, .bitmap = kSwitch,
     .rect = {60, 10, 80, 70}, .frames = 3, .frameHeight = 60, .positions = 3},
    {.kind = ControlKind::CAnimKnob2, .tag = kKnee, .bitmap = kKnob, .rect = {90, 10, 138, 58},
     .frames = 31, .frameHeight = 48},
    {.kind = ControlKind::CAnimKnob3, .tag = kDrive, .bitmap = kKnob, .rect = {150, 10, 198, 58},
     .frames = 31, .frameHeight = 48, .frameWidth = 48},
    {.kind = ControlKind::CAnimKnob2, .tag = kHighFreq, .bitmap = kKnob, .rect = {210, 10, 258, 58},
     .frames = 31, .frameHeight = 48},
    {.kind = ControlKind::CAnimKnob2, .tag = kOutput, .bitmap = kKnob, .rect = {270, 10, 318, 58},
     .frames = 31, .frameHeight = 48},
    {.kind = ControlKind::CMovieMeter, .tag = kMeterScale, .bitmap = kMeterStrip,
     .rect = {10, 80, 58, 128}, .frames = 31, .frameHeight = 48, .maxValue = 1.44f,
     .altBitmap = kMeterStripWide},
    {.kind = ControlKind::CMovieMeter, .tag = kMeterScale, .bitmap = kMeterStrip,
     .rect = {70, 80, 118, 128}, .frames = 31, .frameHeight = 48, .maxValue = 1.44f,
     .altBitmap = kMeterStripWide},
    {.kind = ControlKind::CCounter, .tag = kReadout, .rect = {150, 150, 204, 167},
     .frameHeight = 17, .frameWidth = 9, .initialValue = 15.32f, .initialMode = 1},
    {.kind = ControlKind::CMyTextEdit, .tag = kEntryField, .rect = {150, 150, 205, 168}},
    {.kind = ControlKind::CMovieLED, .tag = kLeftLamp, .bitmap = kLamp, .rect = {130, 80, 178, 100},
     .frames = 2, .frameHeight = 20},
    {.kind = ControlKind::CMovieLED, .tag = kRightLamp, .bitmap = kLamp, .rect = {190, 80, 238, 100},
     .frames = 2, .frameHeight = 20},
    {.kind = ControlKind::CViewContainerSwitch, .tag = kLogoPlate, .rect = {250, 170, 350, 200}},

    {.kind = ControlKind::CAnimKnob, .page = Page::Settings, .tag = kFineTune, .bitmap = kKnob,
     .rect = {10, 10, 58, 58}, .frames = 31, .frameHeight = 48, .defaultValue = 1.0f},
    {.kind = ControlKind::CBackDisplay, .page = Page::Settings, .tag = kFineTune,
     .rect = {10, 60, 58, 72}, .formatter = Formatter::Percent, .backOffset = {10, 60}},
    {.kind = ControlKind::CAnimKnob2, .page = Page::Settings, .tag = kOverIndicator,
     .bitmap = kKnob, .rect = {70, 10, 118, 58}, .frames = 31, .frameHeight = 48,
     .defaultValue = 2.0f / 9.0f},
    {.kind = ControlKind::CBackDisplay, .page = Page::Settings, .tag = kOverIndicator,
     .rect = {70, 60, 118, 72}, .formatter = Formatter::Integer, .backOffset = {70, 60}},
    {.kind = ControlKind::CAnimKnob, .page = Page::Settings, .tag = kVuIntegration,
     .bitmap = kKnob, .rect = {130, 10, 178, 58}, .frames = 31, .frameHeight = 48},
    {.kind = ControlKind::CBackDisplay, .page = Page::Settings, .tag = kVuIntegration,
     .rect = {130, 60, 178, 72}, .formatter = Formatter::Milliseconds, .backOffset = {130, 60}},
    {.kind = ControlKind::CVerticalSwitch, .page = Page::Settings, .tag = kKnobMode,
     .bitmap = kKnobModeSwitch, .rect = {200, 10, 220, 70}, .frames = 2, .frameHeight = 60,
     .positions = 2},
    {.kind = ControlKind::CLabel2, .page = Page::Settings, .rect = {250, 10, 300, 20},
     .text = "v2.5.0"},
    {.kind = ControlKind::CViewContainerSwitch, .page = Page::Settings, .tag = kNamePlate,
     .rect = {10, 100, 350, 200}},
};

// Entry rule shared by tags 5, 6 and 12, all of which read out as Percent.
inline constexpr EntryRule kPercentEntry{.format = "%.1f", .curve = EntryCurve::Linear,
                                         .scale = 100.0};
// Shared by tags 8 and 9. It differs from kGainEntry only in fineExponent, 1.0 against 0.5.
inline constexpr EntryRule kAdjustEntry{.format = "%.1f", .curve = EntryCurve::Linear,
                                        .offset = 12.0, .scale = 24.0, .fineExponent = 1.0};
// Shared by tags 13 and 14; tag 14 is kOutput, the knob at (270,10).
inline constexpr EntryRule kGainEntry{.format = "%.1f", .curve = EntryCurve::Linear,
                                      .offset = 12.0, .scale = 24.0, .fineExponent = 0.5};

// One rule per tag, in ascending order. Tags with no entry here (31 to 42 and 49 to 51) get no
// rule, and fields left out keep TagRule's defaults. Tags 0, 1 and 6 refresh the latency. Tags 2
// and 30, kMonoStereo and kLeftRight, follow kSelectorTag and are kLayout's two
// selectorParameters, while tag 57 itself is routed to the stereo selector. Tags 52 and 53, the
// logo and name plates, both swap pages, so each page has a switch to the other.
inline constexpr TagRule kRules[] = {
    {.tag = 0, .refreshesLatency = true},
    {.tag = 1, .refreshesLatency = true},
    {.tag = 2, .followTag = kSelectorTag},
    {.tag = 3},
    {.tag = 4, .readout = ReadoutMode::Decibel,
     .entry = {.format = "%.2f", .curve = EntryCurve::Linear, .offset = 24.0, .scale = 48.0,
               .fineExponent = 1.0}},
    {.tag = 5, .readout = ReadoutMode::Percent, .entry = kPercentEntry},
    {.tag = 6, .readout = ReadoutMode::Percent, .refreshesLatency = true, .entry = kPercentEntry},
    {.tag = 7, .readout = ReadoutMode::Plain,
     .entry = {.format = "%.2f", .curve = EntryCurve::Log16, .scale = 4.0}},
    {.tag = 8, .readout = ReadoutMode::Decibel, .entry = kAdjustEntry},
    {.tag = 9, .readout = ReadoutMode::Decibel, .entry = kAdjustEntry},
    {.tag = 10, .readout = ReadoutMode::Hertz,
     .entry = {.format = "%.1f", .curve = EntryCurve::Log16, .scale = 1.0 / 1000.0}},
    {.tag = 11, .readout = ReadoutMode::Hertz,
     .entry = {.format = "%.1f", .curve = EntryCurve::Log16, .scale = 1.0 / 25.0}},
    {.tag = 12, .readout = ReadoutMode::Percent, .entry = kPercentEntry},
    {.tag = 13, .readout = ReadoutMode::Decibel, .entry = kGainEntry},
    {.tag = 14, .readout = ReadoutMode::Decibel, .entry = kGainEntry},
    {.tag = 15}, {.tag = 16}, {.tag = 17}, {.tag = 18}, {.tag = 19}, {.tag = 20},
    {.tag = 21}, {.tag = 22},
    {.tag = 23, .follow = Follow::None, .route = Route::NotAutomated},
    {.tag = 24, .route = Route::NotAutomated},
    {.tag = 25, .follow = Follow::None, .action = TagAction::MeterScale,
     .route = Route::NotAutomated, .hoverNeutral = true},
    {.tag = 26}, {.tag = 27}, {.tag = 28}, {.tag = 29},
    {.tag = 30, .followTag = kSelectorTag},
    {.tag = 43, .route = Route::NotAutomated},
    {.tag = 44, .route = Route::NotAutomated},
    {.tag = 45, .route = Route::NotAutomated},
    {.tag = 46, .route = Route::NotAutomated},
    {.tag = 47, .route = Route::NotAutomated},
    {.tag = 48, .follow = Follow::Argument, .action = TagAction::KnobMode,
     .route = Route::NotAutomated},
    {.tag = 52, .follow = Follow::None, .action = TagAction::PageSwap, .hoverNeutral = true},
    {.tag = 53, .follow = Follow::None, .action = TagAction::PageSwap, .hoverNeutral = true},
    {.tag = 54, .follow = Follow::None, .action = TagAction::ResetOverLamps,
     .route = Route::OverLamps, .hoverNeutral = true},
    {.tag = 55, .follow = Follow::None, .action = TagAction::ResetOverLamps,
     .route = Route::OverLamps, .hoverNeutral = true},
    {.tag = 56, .follow = Follow::None, .route = Route::LatencyArea},
    {.tag = 57, .route = Route::StereoSelector},
};

// Binds the tables into one layout. The index fields point at tags that have controls here (48,
// 21, 24), so the knob mode, meter source and fine factor can all be reached on screen. The preset
// bar starts at y 204 and lists 15 entries per column.
inline constexpr EditorLayout kLayout{
    .name = "test layout",
    .width = kWidth,
    .height = kHeight,
    .frameBackground = kBackground,
    .settingsBackground = kSettingsBackground,
    .bitmaps = kBitmaps,
    .controls = kControls,
    .rules = kRules,
    .presetBar = {.baseTag = kPresetBase, .top = kHeight - 16, .entriesPerColumn = 15},
    .hostParameterCount = kHostParameterCount,
    .knobModeIndex = kKnobMode,
    .meterSourceIndex = kMeters,
    .fineFactorIndex = kFineTune,
    .stereoSelectorTag = kSelectorTag,
    .selectorParameters = {kMonoStereo, kLeftRight},
};

} // namespace jrq::testing::test_layout
