/*
 * Stores value and mode as given and turns them into glyphs only when drawing, so getGlyphs
 * reports the last redraw rather than the last setReadout call.
 */
#include "editor/controls/CCounter.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

CCounter::CCounter(const CRect& rect, CControlListener* owner, int32_t controlTag,
                   float initialValue, int32_t initialMode, int32_t left, int32_t top,
                   int32_t width, int32_t height, CBitmap* glyphStrip)
    : CControl(rect, owner, controlTag, glyphStrip), mode(initialMode), x0(left), y0(top),
      glyphWidth(width), glyphHeight(height)
{
    // Blank until the first draw converts the value.
    glyphs.fill(kGlyphBlank);
    setValue(initialValue);
}

void CCounter::setReadout(float newValue, int32_t newMode)
{
    value = newValue;
    mode = newMode;
    setDirty(true);
}

void CCounter::draw(CDrawContext* context)
{
    glyphs = counterGlyphs(value, mode);
    if (background) {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // Cell i spans x0 + i*glyphWidth to the next cell; with width 8 the third cell (i = 2)
            // covers x0+16 to x0+24, showing glyph g from y = g*glyphHeight of the strip.
            const CRect cell(x0 + static_cast<double>(i) * glyphWidth, y0,
                             x0 + static_cast<double>(i + 1) * glyphWidth, y0 + glyphHeight);
            background->draw(context, cell, {0.0, static_cast<double>(glyphs[i]) * glyphHeight});
        }
    }
    setDirty(false);
}

bool CCounter::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CCounter") == 0) || CControl::isTypeOf(className);
}

} // namespace jrq
