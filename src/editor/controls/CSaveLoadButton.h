// A preset-bar file button of three frames (0 normal, 1 hovered, 2 pressed). A click
// reports once: 0.5 for the right button alone, 1.0 for any other click; the value falls
// back to 0 at once, so the button never stays pressed.
#pragma once

#include "gui/core/CKickButton.h"

namespace jrq {

class CSaveLoadButton : public CKickButton {
public:
    CSaveLoadButton(const CRect& size, CControlListener* listener, int32_t tag,
                    double heightOfOneImage, CBitmap* background, const CPoint& offset = {});
    CSaveLoadButton(const CSaveLoadButton& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    // The frame shown now.
    int32_t getFrameIndex() const;

    bool isHovered() const { return hovered; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CSaveLoadButton(*this); }

private:
    bool hovered = false;
};

} // namespace jrq
