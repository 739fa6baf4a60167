// A momentary button: max while pressed (and the pointer is over it), min after release;
// the listener hears of both. Two frames: released above, pressed below.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

class CKickButton : public CControl {
public:
    CKickButton(const CRect& size, CControlListener* listener, int32_t tag, double heightOfOneImage,
                CBitmap* background, const CPoint& offset = {});
    CKickButton(const CKickButton& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CKickButton(*this); }

protected:
    void setPressed(bool pressedNow);

    double heightOfOneImage;
    CPoint offset;

private:
    bool tracking = false;
};

} // namespace jrq
