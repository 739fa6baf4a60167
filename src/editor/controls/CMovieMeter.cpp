/*
 * A meter needle drawn from one of two filmstrips: altScale picks both the alternative strip and
 * the needle law, and a left click toggles it and reports the new choice as the value. The
 * alternative bitmap is held with remember() on construction and copy and released with forget()
 * on destruction, so each copy keeps its own hold.
 */
#include "editor/controls/CMovieMeter.h"

#include "gui/core/CBitmap.h"
#include "layout/NeedleLaws.h"

#include <cstring>

namespace jrq {

CMovieMeter::CMovieMeter(const CRect& rect, CControlListener* owner, int32_t controlTag,
                         int32_t frameCount, int32_t heightOfFrame, CBitmap* strip,
                         CBitmap* alternativeStrip, const CPoint& sourceOffset, int32_t scale)
    : CControl(rect, owner, controlTag, strip), offset(sourceOffset), frames(frameCount),
      frameHeight(heightOfFrame), altScale(scale)
{
    if (alternativeStrip) {
        alternativeStrip->remember();
        altStrip = alternativeStrip;
    }
}

CMovieMeter::CMovieMeter(const CMovieMeter& other)
    : CControl(other), offset(other.offset), frames(other.frames), frameHeight(other.frameHeight),
      altStrip(other.altStrip), altScale(other.altScale)
{
    if (altStrip)
        altStrip->remember();
}

CMovieMeter::~CMovieMeter()
{
    if (altStrip)
        altStrip->forget();
}

void CMovieMeter::setScale(int32_t scale)
{
    altScale = scale;
    setDirty(true);
}

int32_t CMovieMeter::getFrameIndex() const
{
    // The strip's printed scale is laid out for this law.
    return layout::movieNeedleFrame(layout::movieNeedlePosition(value, altScale != 0), frames);
}

void CMovieMeter::draw(CDrawContext* context)
{
    // A negative value is clamped to 0 and kept, so drawing can change the stored value.
    if (value < 0.0f)
        value = 0.0f;
    // With altScale set but no alternative strip given, nothing is drawn.
    if (CBitmap* strip = altScale ? altStrip : background)
        strip->draw(context, size, {offset.x, offset.y + getFrameIndex() * frameHeight});
    setDirty(false);
}

CMouseEventResult CMovieMeter::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // Any non-positive scale toggles to 1 and any positive one to 0; the value then carries that 0
    // or 1 to the listener.
    altScale = altScale <= 0 ? 1 : 0;
    value = static_cast<float>(altScale);
    invalid();
    if (listener)
        listener->valueChanged(this);
    return kMouseEventHandled;
}

bool CMovieMeter::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CMovieMeter") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
