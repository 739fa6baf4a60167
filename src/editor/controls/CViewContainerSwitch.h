// An invisible click area (a page switch): a left click flips its value between 0 and 1
// and tells the listener.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

class CViewContainerSwitch : public CControl {
public:
    CViewContainerSwitch(const CRect& size, CControlListener* listener, int32_t tag);
    CViewContainerSwitch(const CViewContainerSwitch& other) = default;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CViewContainerSwitch(*this); }
};

} // namespace jrq
