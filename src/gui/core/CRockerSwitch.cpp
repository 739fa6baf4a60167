/*
 * A three-state rocker. A left press sets -1 or +1 depending on which half of the control was hit,
 * the release sets it back to 0, and draw picks the filmstrip frame from the sign of the value.
 * The pressed flag ensures a release is handled only after a press that was handled here.
 */
#include "gui/core/CRockerSwitch.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

CRockerSwitch::CRockerSwitch(const CRect& rect, CControlListener* owner, int32_t controlTag,
                             double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset,
                             int32_t rockerStyle)
    : CControl(rect, owner, controlTag, bitmap), heightOfOneImage(frameHeight),
      offset(sourceOffset), style(rockerStyle)
{
    // The range is -1 to 1, with rest and default at 0, matching the three frames.
    minValue = -1.0f;
    maxValue = 1.0f;
    value = 0.0f;
    defaultValue = 0.0f;
}

void CRockerSwitch::draw(CDrawContext* context)
{
    if (background) {
        // Frame order in the strip is 0 for rest, 1 for -1 and 2 for +1; for example, value -1
        // draws from offset.y + heightOfOneImage.
        const int frame = value < 0.0f ? 1 : value > 0.0f ? 2 : 0;
        background->draw(context, size, {offset.x, offset.y + frame * heightOfOneImage});
    }
    setDirty(false);
}

CMouseEventResult CRockerSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    const CPoint centre = size.getCenter();
    // The test is strict, so a press exactly on the centre counts as the second half.
    const bool first = (style & kVertical) ? where.y < centre.y : where.x < centre.x;
    pressed = true;
    // The edit begins before the value changes, and onMouseUp ends it only after the return to 0
    // has been announced.
    beginEdit();
    value = first ? -1.0f : 1.0f;
    notifyChange();
    return kMouseEventHandled;
}

CMouseEventResult CRockerSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    if (!pressed)
        return kMouseEventNotHandled;
    pressed = false;
    value = 0.0f;
    notifyChange();
    endEdit();
    return kMouseEventHandled;
}

bool CRockerSwitch::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CRockerSwitch") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
