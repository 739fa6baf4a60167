// The numeric read-out: six glyphs of a glyph strip side by side, chosen from the value
// and the read-out mode (CounterGlyphs.h). Blank until a value is set with a mode.
#pragma once

#include "editor/controls/CounterGlyphs.h"
#include "gui/core/CControl.h"

namespace jrq {

class CCounter : public CControl {
public:
    CCounter(const CRect& size, CControlListener* listener, int32_t tag, float value, int32_t mode,
             int32_t x0, int32_t y0, int32_t glyphWidth, int32_t glyphHeight, CBitmap* glyphStrip);
    CCounter(const CCounter& other) = default;

    // Shows value in mode at the next redraw (mode 0: all blank).
    void setReadout(float newValue, int32_t newMode);
    int32_t getMode() const { return mode; }
    // The glyphs of the last redraw.
    const CounterGlyphs& getGlyphs() const { return glyphs; }

    void draw(CDrawContext* context) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CCounter(*this); }

private:
    int32_t mode;
    CounterGlyphs glyphs;
    int32_t x0;
    int32_t y0;
    int32_t glyphWidth;
    int32_t glyphHeight;
};

} // namespace jrq
