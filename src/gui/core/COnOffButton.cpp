/*
 * Implements the toggle button: each left click flips the value between min and max inside one
 * complete edit, and draw picks the bitmap frame from isOn.
 */
#include "gui/core/COnOffButton.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

COnOffButton::COnOffButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                           CBitmap* bitmap, int32_t buttonStyle)
    : CControl(rect, owner, controlTag, bitmap), style(buttonStyle)
{
}

void COnOffButton::draw(CDrawContext* context)
{
    if (background) {
        // The bitmap stacks both frames, so each is half its height.
        const double frameHeight = background->getHeight() / 2.0;
        background->draw(context, size, {0.0, isOn() ? frameHeight : 0.0});
    }
    setDirty(false);
}

CMouseEventResult COnOffButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    beginEdit();
    value = isOn() ? minValue : maxValue;
    notifyChange();
    endEdit();
    // The toggle is finished on press, so no move or up events are asked for.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool COnOffButton::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "COnOffButton") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
