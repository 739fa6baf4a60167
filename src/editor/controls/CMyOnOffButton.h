// A toggle drawn from two frames: the lower half of the bitmap for a value of 0.5 and up,
// the upper half below. A left click toggles 0 and 1 (the widget layer's button).
#pragma once

#include "gui/core/COnOffButton.h"

namespace jrq {

class CMyOnOffButton : public COnOffButton {
public:
    CMyOnOffButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background);
    CMyOnOffButton(const CMyOnOffButton& other) = default;

    void draw(CDrawContext* context) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CMyOnOffButton(*this); }
};

} // namespace jrq
