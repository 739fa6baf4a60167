/*
 * An undrawn control that flips its value between 0 and 1 on each left click and reports every
 * flip to the listener.
 */
#include "editor/controls/CViewContainerSwitch.h"

#include <cstring>

namespace jrq {

CViewContainerSwitch::CViewContainerSwitch(const CRect& rect, CControlListener* owner,
                                           int32_t controlTag)
    : CControl(rect, owner, controlTag)
{
}

CMouseEventResult CViewContainerSwitch::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // Any nonzero value, not only 1, flips to 0.
    value = value == 0.0f ? 1.0f : 0.0f;
    if (listener)
        listener->valueChanged(this);
    return kMouseEventHandled;
}

bool CViewContainerSwitch::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CViewContainerSwitch") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
