// The preset bar's previous/next rocker, five frames: 0 idle, 1 left hovered, 2 right
// hovered, 3 left pressed, 4 right pressed. A press on the left half reports -1, on the
// right half +1; the release returns to 0 without a report.
#pragma once

#include "gui/core/CRockerSwitch.h"

namespace jrq {

class CPSRockerSwitch : public CRockerSwitch {
public:
    CPSRockerSwitch(const CRect& size, CControlListener* listener, int32_t tag,
                    double heightOfOneImage, CBitmap* background, const CPoint& offset = {},
                    int32_t style = kHorizontal);
    CPSRockerSwitch(const CPSRockerSwitch& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // The frame shown now.
    int32_t getFrameIndex() const;

    int32_t getHoverSide() const { return hoverSide; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CPSRockerSwitch(*this); }

private:
    // -1 left of the control's horizontal centre, +1 from it on.
    int32_t sideOf(const CPoint& where) const;

    int32_t hoverSide = 0;
};

} // namespace jrq
