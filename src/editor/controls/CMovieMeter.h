// A needle meter drawn from a filmstrip of needle positions, with a second strip for the
// alternative (wide) scale. The level maps to the needle as level^1.2 (square-rooted
// again on the wide scale), placed on 0.018..0.635 of the strip per unit level. A left
// click flips the scale and reports the new scale (0 or 1) as the value; the next level
// replaces it.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

class CMovieMeter : public CControl {
public:
    CMovieMeter(const CRect& size, CControlListener* listener, int32_t tag, int32_t frames,
                int32_t frameHeight, CBitmap* strip, CBitmap* altStrip, const CPoint& offset,
                int32_t altScale = 0);
    CMovieMeter(const CMovieMeter& other);
    ~CMovieMeter() override;

    void setScale(int32_t scale);
    int32_t getScale() const { return altScale; }
    // The strip frame for the current value (a negative value counts as 0).
    int32_t getFrameIndex() const;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CMovieMeter(*this); }

private:
    CPoint offset;
    int32_t frames;
    int32_t frameHeight;
    CBitmap* altStrip = nullptr;
    int32_t altScale;
};

} // namespace jrq
