#include "editor/controls/CSaveLoadButton.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

CSaveLoadButton::CSaveLoadButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                                 double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset)
    : CKickButton(rect, owner, controlTag, frameHeight, bitmap, sourceOffset)
{
}

int32_t CSaveLoadButton::getFrameIndex() const
{
    if (value != 0.0f)
        return 2;
    return hovered ? 1 : 0;
}

void CSaveLoadButton::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size, {offset.x, offset.y + getFrameIndex() * heightOfOneImage});
    setDirty(false);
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

CMouseEventResult CSaveLoadButton::onMouseEntered(CPoint&, const CButtonState&)
{
    hovered = true;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CSaveLoadButton::onMouseExited(CPoint&, const CButtonState&)
{
    hovered = false;
    invalid();
    return kMouseEventHandled;
}

bool CSaveLoadButton::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CSaveLoadButton") == 0) ||
           CKickButton::isTypeOf(className);
}

} // namespace jrq
