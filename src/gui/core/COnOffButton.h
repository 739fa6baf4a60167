// A two-state button: a left click toggles between min and max. Two frames in the
// bitmap, off above and on below.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

class COnOffButton : public CControl {
public:
    COnOffButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                 int32_t style = 0);
    COnOffButton(const COnOffButton& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // On when the value lies in the upper half of the range.
    bool isOn() const { return getValueNormalized() >= 0.5f; }

    int32_t getStyle() const { return style; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new COnOffButton(*this); }

private:
    int32_t style;
};

} // namespace jrq
