// An invisible click area: a left click tells the listener; the value stays as it is.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

class CClickRect : public CControl {
public:
    CClickRect(const CRect& size, CControlListener* listener, int32_t tag);
    CClickRect(const CClickRect& other) = default;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CClickRect(*this); }
};

} // namespace jrq
