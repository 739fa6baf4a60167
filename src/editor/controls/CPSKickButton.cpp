/*
 * A hover kick button that shows its pressed frame while the mouse is down, reports one press on
 * mouse down and clears without a report on release; with doubleClickOnly, single clicks are
 * refused.
 */
#include "editor/controls/CPSKickButton.h"

#include <cstring>

namespace jrq {

CPSKickButton::CPSKickButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                             double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset,
                             bool onlyDoubleClicks)
    : CHoverKickButton(rect, owner, controlTag, frameHeight, bitmap, sourceOffset),
      doubleClickOnly(onlyDoubleClicks)
{
}

int32_t CPSKickButton::getFrameIndex() const
{
    // Pressed takes precedence over hover.
    if (pressed)
        return 2;
    return isHovered() ? 1 : 0;
}

CMouseEventResult CPSKickButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    // A refused press is still answered as handled, asking for no moved or up events.
    if (!buttons.isLeftButton() || (doubleClickOnly && !buttons.isDoubleClick()))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    pressed = true;
    // Ctrl gives 0.5 only in double-click mode; an ordinary button reports 1.0 even with Ctrl
    // held.
    value = doubleClickOnly && (buttons & kControl) ? 0.5f : 1.0f;
    if (listener)
        listener->valueChanged(this);
    invalid();
    return kMouseEventHandled;
}

// The press is reported once; moving off the button changes nothing until the release.
CMouseEventResult CPSKickButton::onMouseMoved(CPoint&, const CButtonState&)
{
    return kMouseEventHandled;
}

CMouseEventResult CPSKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    // The release clears value and pressed without telling the listener.
    value = 0.0f;
    pressed = false;
    invalid();
    return kMouseEventHandled;
}

bool CPSKickButton::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CPSKickButton") == 0) ||
           CKickButton::isTypeOf(className);
}

} // namespace jrq
