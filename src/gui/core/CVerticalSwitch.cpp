/*
 * A switch with maxPositions positions stacked from top to bottom. A press or drag picks the slice
 * under the pointer and maps its index onto the value range, and draw picks one of subPixmaps
 * frames from the normalised value. The pressed flag ensures moves and the release are handled
 * only after a press handled here.
 */
#include "gui/core/CVerticalSwitch.h"

#include "gui/core/CBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace jrq {

CVerticalSwitch::CVerticalSwitch(const CRect& rect, CControlListener* owner, int32_t controlTag,
                                 int32_t frames, double frameHeight, int32_t positions,
                                 CBitmap* bitmap, const CPoint& sourceOffset)
    : CControl(rect, owner, controlTag, bitmap), subPixmaps(frames), heightOfOneImage(frameHeight),
      maxPositions(positions), offset(sourceOffset)
{
}

void CVerticalSwitch::draw(CDrawContext* context)
{
    if (background && subPixmaps > 0) {
        // The frame is round(normalised value × (subPixmaps − 1)); for example, 5 frames at 0.6
        // gives 2.4, which draws frame 2.
        const double position = std::clamp(getValueNormalized(), 0.0f, 1.0f) * (subPixmaps - 1);
        const int32_t frame = static_cast<int32_t>(std::lround(position));
        background->draw(context, size, {offset.x, offset.y + frame * heightOfOneImage});
    }
    setDirty(false);
}

CMouseEventResult CVerticalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    pressed = true;
    beginEdit();
    // The press sets the value at once, as if the pointer had moved there.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CVerticalSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!pressed || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    const float before = value;
    // With one position or a control of zero height there is nothing to choose between, so the
    // value stays at the minimum.
    if (maxPositions <= 1 || size.getHeight() <= 0.0) {
        value = minValue;
    } else {
        const double slice = size.getHeight() / maxPositions;
        // Pointers above or below the control clamp to the first or last slice. For example, with
        // height 100 and 4 positions each slice is 25, so a pointer 60 below the top gives
        // position 2 and the value min + range × 2/3.
        const auto position = std::clamp(
            static_cast<int32_t>(std::floor((where.y - size.top) / slice)), 0, maxPositions - 1);
        value = minValue +
                getRange() * static_cast<float>(position) / static_cast<float>(maxPositions - 1);
    }
    // The listener hears only real changes, so dragging within one slice sends nothing.
    if (value != before)
        notifyChange();
    return kMouseEventHandled;
}

CMouseEventResult CVerticalSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    if (!pressed)
        return kMouseEventNotHandled;
    pressed = false;
    // endEdit closes the edit that began with the press.
    endEdit();
    return kMouseEventHandled;
}

bool CVerticalSwitch::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CVerticalSwitch") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
