// Test doubles of the control tests: an editor double that is both the controls' listener
// and their value-entry editor, and filmstrips whose every frame is a colour that names
// the frame, so a drawn pixel tells which frame a control chose.
#pragma once

#include "GuiTestDoubles.h"
#include "editor/controls/IValueEntryEditor.h"
#include "gui/core/CPixelImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jrq::testing {

// Records what the controls ask of their editor, besides what RecordingListener records.
struct EntryEditor : RecordingListener, IValueEntryEditor {
    std::vector<std::string> entries; // "open 5", "apply 5 12.5", "cancel 5"

    void openValueEntry(int32_t tag) override { entries.push_back("open " + std::to_string(tag)); }
    void applyValueEntry(int32_t tag, const char* text) override
    {
        entries.push_back("apply " + std::to_string(tag) + " " + (text ? text : "(null)"));
    }
    void cancelValueEntry(int32_t tag) override
    {
        entries.push_back("cancel " + std::to_string(tag));
    }
};

// An opaque colour for frame k (0..65535): red and green hold k, blue marks it as a code.
constexpr uint32_t codeColor(int32_t k)
{
    return 0xff000000u | (static_cast<uint32_t>(k & 0xffff) << 8) | 0x5au;
}

// The frame a coded pixel names, or -1 for a pixel that is no code.
constexpr int32_t codeOf(uint32_t argb)
{
    if ((argb >> 24) != 0xff || (argb & 0xff) != 0x5a)
        return -1;
    return static_cast<int32_t>((argb >> 8) & 0xffff);
}

// A strip of `frames` frames of width x frameHeight stacked vertically, frame k coded k.
inline CPixelImage codedStrip(int32_t width, int32_t frameHeight, int32_t frames)
{
    CPixelImage image;
    image.width = width;
    image.height = frameHeight * frames;
    image.pixels.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.pixels.push_back(codeColor(y / frameHeight));
    return image;
}

// A grid of columns x rows cells of cellWidth x cellHeight, cell (c, r) coded c * rows + r:
// a strip folded into columns.
inline CPixelImage codedGrid(int32_t cellWidth, int32_t cellHeight, int32_t columns, int32_t rows)
{
    CPixelImage image;
    image.width = cellWidth * columns;
    image.height = cellHeight * rows;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            image.pixels.push_back(codeColor(x / cellWidth * rows + y / cellHeight));
    return image;
}

// One colour everywhere (premultiplied ARGB).
inline CPixelImage solidImage(int32_t width, int32_t height, uint32_t argb)
{
    CPixelImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
    return image;
}

} // namespace jrq::testing
