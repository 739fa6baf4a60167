#include "editor/controls/CMyLRUDButton.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

CMyLRUDButton::CMyLRUDButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                             CBitmap* bitmap)
    : COnOffButton(rect, owner, controlTag, bitmap, 0)
{
}

int32_t CMyLRUDButton::getFrameIndex() const
{
    if (value >= 0.75f)
        return 3;
    if (value >= 0.5f)
        return 2;
    if (value >= 0.25f)
        return 1;
    return 0;
}

void CMyLRUDButton::draw(CDrawContext* context)
{
    if (background) {
        const double frameHeight = background->getHeight() / 4.0;
        background->draw(context, size, {0.0, getFrameIndex() * frameHeight});
    }
    setDirty(false);
}

// The side zones take the middle half of the height and a quarter of the width each; the
// lower and upper zones take the middle half of the width and half of the height each.
// They are tried in this order, so a corner shared by two belongs to the first.
float CMyLRUDButton::zoneValue(const CPoint& p) const
{
    const double quarterWidth = size.getWidth() / 4.0;
    const double quarterHeight = size.getHeight() / 4.0;
    const double halfHeight = size.getHeight() / 2.0;
    const bool middleRows = size.top + quarterHeight <= p.y && p.y <= size.bottom - quarterHeight;
    const bool middleColumns = size.left + quarterWidth <= p.x && p.x <= size.right - quarterWidth;
    if (size.left <= p.x && p.x <= size.left + quarterWidth && middleRows)
        return kLeft;
    if (size.right - quarterWidth <= p.x && p.x <= size.right && middleRows)
        return kRight;
    if (middleColumns && size.bottom - halfHeight <= p.y && p.y <= size.bottom)
        return kDown;
    if (middleColumns && size.top <= p.y && p.y <= size.top + halfHeight)
        return kUp;
    return valueAtPress;
}

CMouseEventResult CMyLRUDButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    valueAtPress = value;
    tracking = true;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult CMyLRUDButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!tracking || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    const float before = value;
    value = zoneValue(where);
    if (value != before || isDirty())
        notifyChange();
    return kMouseEventHandled;
}

CMouseEventResult CMyLRUDButton::onMouseUp(CPoint&, const CButtonState&)
{
    if (!tracking)
        return kMouseEventNotHandled;
    tracking = false;
    endEdit();
    return kMouseEventHandled;
}

bool CMyLRUDButton::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CMyLRUDButton") == 0) ||
           COnOffButton::isTypeOf(className);
}

} // namespace jrq
