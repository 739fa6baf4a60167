/*
 * Draws the knob from a vertical filmstrip. filmstripFrame picks a frame from the normalized
 * value, and that frame index times the frame height moves the source point down the bitmap.
 */
#include "gui/core/CAnimKnob.h"

#include "gui/core/CBitmap.h"
#include "gui/core/CFilmstrip.h"

#include <cstring>

namespace jrq {

CAnimKnob::CAnimKnob(const CRect& rect, CControlListener* owner, int32_t controlTag, int32_t frames,
                     double frameHeight, CBitmap* bitmap, const CPoint& sourceOffset)
    : CKnob(rect, owner, controlTag, bitmap, sourceOffset), subPixmaps(frames),
      heightOfOneImage(frameHeight)
{
}

int32_t CAnimKnob::getFrameIndex() const
{
    return filmstripFrame(getValueNormalized(), subPixmaps);
}

void CAnimKnob::draw(CDrawContext* context)
{
    // With frames 20 rows high, frame 3 starts 60 rows below offset.y. Without a background
    // nothing is drawn, yet the knob is still marked clean.
    if (background)
        background->draw(context, size, {offset.x, offset.y + getFrameIndex() * heightOfOneImage});
    setDirty(false);
}

bool CAnimKnob::isTypeOf(const char* className) const
{
    // A match here or on any name CKnob accepts.
    return (className && std::strcmp(className, "CAnimKnob") == 0) || CKnob::isTypeOf(className);
}

} // namespace jrq
