/*
 * Draws a CVerticalSwitch frame picked by trunc(positions × value), capped at frame 2 and at the
 * strip's own last frame; the base switch keeps the mouse handling.
 */
#include "editor/controls/CMyVerticalSwitch.h"

#include "gui/core/CBitmap.h"

#include <algorithm>
#include <cstring>

namespace jrq {

namespace {
// The highest frame ever shown, whatever the position count.
constexpr int32_t kLastFrame = 2;
}

CMyVerticalSwitch::CMyVerticalSwitch(const CRect& rect, CControlListener* owner, int32_t controlTag,
                                     int32_t frames, double frameHeight, int32_t positionCount,
                                     CBitmap* bitmap, const CPoint& sourceOffset)
    : CVerticalSwitch(rect, owner, controlTag, frames, frameHeight, positionCount, bitmap,
                      sourceOffset),
      positions(positionCount)
{
}

// trunc(positions * value), at most frame 2 (and never past the strip's own last frame,
// nor before its first for a negative or undefined value).
int32_t CMyVerticalSwitch::getFrameIndex() const
{
    const float scaled = static_cast<float>(positions) * value;
    // Written as a negated test so that NaN, zero and negative values all land on frame 0.
    if (!(scaled > 0.0f))
        return 0;
    // Example: with three positions and five frames, last = min(2, 4) = 2; value 0.5 gives 1.5,
    // frame 1; value 0.7 gives 2.1, capped to frame 2. A one-frame strip gives last 0.
    const int32_t last = std::max(0, std::min(kLastFrame, subPixmaps - 1));
    return scaled >= static_cast<float>(last) ? last : static_cast<int32_t>(scaled);
}

void CMyVerticalSwitch::draw(CDrawContext* context)
{
    // The source offset steps down the strip by whole frames from the base's offset.
    if (background)
        background->draw(context, size, {offset.x, offset.y + getFrameIndex() * heightOfOneImage});
    setDirty(false);
}

bool CMyVerticalSwitch::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CMyVerticalSwitch") == 0) ||
           CVerticalSwitch::isTypeOf(className);
}

} // namespace jrq
