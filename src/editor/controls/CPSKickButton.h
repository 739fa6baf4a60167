// A preset-bar button of three frames: 0 normal, 1 hovered, 2 pressed. A press reports
// 1.0 once (no report on release). With doubleClickOnly it takes only double-clicks and
// reports 0.5 when Ctrl is held. Presses it does not take are swallowed.
#pragma once

#include "gui/core/CKickButton.h"

namespace jrq {

class CPSKickButton : public CKickButton {
public:
    CPSKickButton(const CRect& size, CControlListener* listener, int32_t tag,
                  double heightOfOneImage, CBitmap* background, const CPoint& offset = {},
                  bool doubleClickOnly = false);
    CPSKickButton(const CPSKickButton& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // The frame shown now: 0 normal, 1 hovered, 2 pressed.
    int32_t getFrameIndex() const;

    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CPSKickButton(*this); }

private:
    bool hovered = false;
    bool pressed = false;
    bool doubleClickOnly;
};

} // namespace jrq
