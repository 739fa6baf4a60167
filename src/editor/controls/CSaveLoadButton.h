// A preset-bar file button of three frames (0 normal, 1 hovered, 2 pressed). A click
// reports once: 0.5 for the right button alone, 1.0 for any other click; the value falls
// back to 0 at once, so the button never stays pressed.
#pragma once

#include "editor/controls/CHoverKickButton.h"

namespace jrq {

class CSaveLoadButton : public CHoverKickButton {
public:
    CSaveLoadButton(const CRect& size, CControlListener* listener, int32_t tag,
                    double heightOfOneImage, CBitmap* background, const CPoint& offset = {});
    CSaveLoadButton(const CSaveLoadButton& other) = default;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // 2 while the value is not 0, else 1 when hovered, else 0.
    int32_t getFrameIndex() const override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CSaveLoadButton(*this); }
};

} // namespace jrq
