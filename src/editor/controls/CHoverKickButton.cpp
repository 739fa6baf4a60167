/*
 * Tracks hover through enter and exit events and draws the strip frame the subclass picks, each
 * frame heightOfOneImage below the one before, starting at the offset.
 */
#include "editor/controls/CHoverKickButton.h"

#include "gui/core/CBitmap.h"

namespace jrq {

CHoverKickButton::CHoverKickButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                                   double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset)
    : CKickButton(rect, owner, controlTag, frameHeight, bitmap, sourceOffset)
{
}

void CHoverKickButton::draw(CDrawContext* context)
{
    // Frame n comes from offset.y + n * heightOfOneImage; with frames 20 high, frame 2 starts 40
    // below the offset.
    if (background)
        background->draw(context, size, {offset.x, offset.y + getFrameIndex() * heightOfOneImage});
    setDirty(false);
}

// The hover follows the mouse whether or not the button is pressed.
CMouseEventResult CHoverKickButton::onMouseEntered(CPoint&, const CButtonState&)
{
    hovered = true;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CHoverKickButton::onMouseExited(CPoint&, const CButtonState&)
{
    hovered = false;
    invalid();
    return kMouseEventHandled;
}

} // namespace jrq
