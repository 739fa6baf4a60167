/*
 * A left press goes straight to the listener's valueChanged with the value untouched; there is no
 * drag or release handling.
 */
#include "editor/controls/CClickRect.h"

#include <cstring>

namespace jrq {

CClickRect::CClickRect(const CRect& rect, CControlListener* owner, int32_t controlTag)
    : CControl(rect, owner, controlTag)
{
}

CMouseEventResult CClickRect::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listener)
        listener->valueChanged(this);
    // Reported as handled even without a listener, so the press is consumed either way.
    return kMouseEventHandled;
}

bool CClickRect::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CClickRect") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
