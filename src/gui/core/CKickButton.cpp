/*
 * Implements a momentary button that holds the value at max while the left button is down over it
 * and returns it to min on release. A press opens an edit, moves press or release it depending on
 * whether the pointer is inside, and the release closes the edit. The tracking flag pairs release
 * with press, so an up event without a press is ignored.
 */
#include "gui/core/CKickButton.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

CKickButton::CKickButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                         double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset)
    : CControl(rect, owner, controlTag, bitmap), heightOfOneImage(frameHeight), offset(sourceOffset)
{
}

void CKickButton::draw(CDrawContext* context)
{
    if (background) {
        const bool pressed = value == maxValue;
        // The pressed image sits heightOfOneImage below the released one, so with frames 30 high
        // and offset (0,0) the pressed frame is read from y 30.
        background->draw(context, size, {offset.x, offset.y + (pressed ? heightOfOneImage : 0.0)});
    }
    setDirty(false);
}

void CKickButton::setPressed(bool pressedNow)
{
    const float wanted = pressedNow ? maxValue : minValue;
    // Only a real change notifies the listener, so moves that stay inside the button send nothing.
    if (value == wanted)
        return;
    value = wanted;
    notifyChange();
}

CMouseEventResult CKickButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    tracking = true;
    beginEdit();
    setPressed(true);
    return kMouseEventHandled;
}

// Sliding off the button releases it; sliding back presses it again.
CMouseEventResult CKickButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!tracking || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    setPressed(size.contains(where));
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    if (!tracking)
        return kMouseEventNotHandled;
    tracking = false;
    setPressed(false);
    endEdit();
    return kMouseEventHandled;
}

bool CKickButton::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CKickButton") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
