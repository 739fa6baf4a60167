// A rocker: -1 while the left (or upper) half is pressed, +1 for the right (or lower)
// half, 0 after release; the listener hears of each change. Three frames: rest, -1, +1.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

enum CRockerStyle : int32_t {
    kHorizontal = 1 << 0,
    kVertical = 1 << 1,
};

class CRockerSwitch : public CControl {
public:
    CRockerSwitch(const CRect& size, CControlListener* listener, int32_t tag,
                  double heightOfOneImage, CBitmap* background, const CPoint& offset = {},
                  int32_t style = kHorizontal);
    CRockerSwitch(const CRockerSwitch& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;

    int32_t getStyle() const { return style; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CRockerSwitch(*this); }

protected:
    double heightOfOneImage;
    CPoint offset;
    int32_t style;

private:
    bool pressed = false;
};

} // namespace jrq
