// A preset-bar button of three frames: 0 normal, 1 hovered, 2 pressed. A press reports
// 1.0 once (no report on release). With doubleClickOnly it takes only double-clicks and
// reports 0.5 when Ctrl is held. Presses it does not take are swallowed.
#pragma once

#include "editor/controls/CHoverKickButton.h"

namespace jrq {

class CPSKickButton : public CHoverKickButton {
public:
    CPSKickButton(const CRect& size, CControlListener* listener, int32_t tag,
                  double heightOfOneImage, CBitmap* background, const CPoint& offset = {},
                  bool doubleClickOnly = false);
    CPSKickButton(const CPSKickButton& other) = default;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    // 0 normal, 1 hovered, 2 pressed.
    int32_t getFrameIndex() const override;

    bool isPressed() const { return pressed; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CPSKickButton(*this); }

private:
    bool pressed = false;
    bool doubleClickOnly;
};

} // namespace jrq
