// A switch of several positions stacked vertically: the control's height is cut into one
// equal slice per position, and pressing or dragging in slice k selects position k
// (value k / (positions - 1) over min..max). Drawn from a filmstrip.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

class CVerticalSwitch : public CControl {
public:
    CVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
                    double heightOfOneImage, int32_t maxPositions, CBitmap* background,
                    const CPoint& offset = {});
    CVerticalSwitch(const CVerticalSwitch& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;

    int32_t getMaxPositions() const { return maxPositions; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CVerticalSwitch(*this); }

protected:
    int32_t subPixmaps;
    double heightOfOneImage;
    int32_t maxPositions;
    CPoint offset;

private:
    bool pressed = false;
};

} // namespace jrq
