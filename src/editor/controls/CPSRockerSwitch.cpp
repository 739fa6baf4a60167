/*
 * A horizontal rocker drawn from five frames: the value (-1, 0 or +1), set by a press and cleared
 * on release, picks the pressed frames, and the hover side, tracked through enter, move and exit,
 * picks the hover frames. Only the press tells the listener.
 */
#include "editor/controls/CPSRockerSwitch.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

CPSRockerSwitch::CPSRockerSwitch(const CRect& rect, CControlListener* owner, int32_t controlTag,
                                 double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset,
                                 int32_t rockerStyle)
    : CRockerSwitch(rect, owner, controlTag, frameHeight, bitmap, sourceOffset, rockerStyle)
{
}

// A pressed side shows whatever the hover says; otherwise the hovered side lights.
int32_t CPSRockerSwitch::getFrameIndex() const
{
    // The press stores exactly -1.0 or 1.0, so exact comparison matches it.
    if (value == -1.0f)
        return 3;
    if (value == 1.0f)
        return 4;
    // A hoverSide of 0, not hovered, falls through to frame 0.
    if (hoverSide < 0)
        return 1;
    return hoverSide > 0 ? 2 : 0;
}

void CPSRockerSwitch::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size, {offset.x, offset.y + getFrameIndex() * heightOfOneImage});
    setDirty(false);
}

int32_t CPSRockerSwitch::sideOf(const CPoint& where) const
{
    // A point exactly on the centre counts as the right side.
    return where.x < size.getCenter().x ? -1 : 1;
}

CMouseEventResult CPSRockerSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // The value is the side of the press point itself, not the hovered side.
    value = static_cast<float>(sideOf(where));
    invalid();
    if (listener)
        listener->valueChanged(this);
    return kMouseEventHandled;
}

CMouseEventResult CPSRockerSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // While the button is held the hover side is frozen, so the pressed frame stays put.
    if (buttons.isLeftButton())
        return kMouseEventHandled;
    // Reusing the enter handler updates the hovered side as the pointer crosses the centre.
    return onMouseEntered(where, buttons);
}

CMouseEventResult CPSRockerSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    // Back at 0, the frame follows the hover again.
    value = 0.0f;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CPSRockerSwitch::onMouseEntered(CPoint& where, const CButtonState&)
{
    hoverSide = sideOf(where);
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CPSRockerSwitch::onMouseExited(CPoint&, const CButtonState&)
{
    hoverSide = 0;
    invalid();
    return kMouseEventHandled;
}

bool CPSRockerSwitch::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CPSRockerSwitch") == 0) ||
           CRockerSwitch::isTypeOf(className);
}

} // namespace jrq
