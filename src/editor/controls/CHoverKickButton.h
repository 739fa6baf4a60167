// The common part of the preset bar's push buttons: a kick button that knows whether the
// mouse is over it and draws one frame of its strip (from the offset, frames of the given
// height) chosen by the subclass from its hover and press state.
#pragma once

#include "gui/core/CKickButton.h"

namespace jrq {

class CHoverKickButton : public CKickButton {
public:
    CHoverKickButton(const CRect& size, CControlListener* listener, int32_t tag,
                     double heightOfOneImage, CBitmap* background, const CPoint& offset);
    CHoverKickButton(const CHoverKickButton& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // The frame shown now.
    virtual int32_t getFrameIndex() const = 0;

    bool isHovered() const { return hovered; }

private:
    bool hovered = false;
};

} // namespace jrq
