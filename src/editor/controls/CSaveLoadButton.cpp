#include "editor/controls/CSaveLoadButton.h"

#include <cstring>

namespace jrq {

CSaveLoadButton::CSaveLoadButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                                 double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset)
    : CHoverKickButton(rect, owner, controlTag, frameHeight, bitmap, sourceOffset)
{
}

int32_t CSaveLoadButton::getFrameIndex() const
{
    if (value != 0.0f)
        return 2;
    return isHovered() ? 1 : 0;
}

// The value is 0.5 only for the right button with nothing else held: a right click with
// a modifier counts as an ordinary click.
CMouseEventResult CSaveLoadButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if ((!buttons.isLeftButton() && !buttons.isRightButton()) || !listener)
        return kMouseEventNotHandled;
    value = buttons == kRButton ? 0.5f : 1.0f;
    listener->valueChanged(this);
    value = 0.0f;
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool CSaveLoadButton::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CSaveLoadButton") == 0) ||
           CKickButton::isTypeOf(className);
}

} // namespace jrq
