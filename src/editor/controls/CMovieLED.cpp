#include "editor/controls/CMovieLED.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

namespace {
// A held value at or below this no longer fades: the lamp keeps a dim after-glow.
constexpr float kGlowFloor = 0.45f;
} // namespace

CMovieLED::CMovieLED(const CRect& rect, CControlListener* owner, int32_t controlTag,
                     int32_t frameCount, int32_t heightOfFrame, CBitmap* bitmap,
                     const CPoint& sourceOffset)
    : CControl(rect, owner, controlTag, bitmap),
      step(frameCount > 1 ? 1.0 / (frameCount - 1) : 1.0), offset(sourceOffset), frames(frameCount),
      frameHeight(heightOfFrame)
{
    minValue = 0.0f;
    maxValue = 1.0f;
    value = 0.0f;
    oldValue = 0.0f;
}

void CMovieLED::resetHold()
{
    oldValue = 0.0f;
    setValue(0.0f);
    setDirty(true);
}

// The newest over flag is the value; the old value holds what the lamp showed last,
// which fades by one step per redraw down to the glow floor.
void CMovieLED::draw(CDrawContext* context)
{
    float held = oldValue;
    if (held > kGlowFloor)
        held = static_cast<float>(held - step);
    if (held < 0.0f)
        held = 0.0f;
    if (!(value >= held)) // a value that is not a number shows the held glow
        value = held;
    oldValue = value;
    if (value > 1.0f)
        value = 1.0f;
    shownFrame = value > 0.0f ? static_cast<int32_t>((frames - 1) * value + 0.5f) : 0;
    if (background)
        background->draw(context, size, {offset.x, offset.y + shownFrame * frameHeight});
    setDirty(false);
}

CMouseEventResult CMovieLED::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    resetHold();
    invalid();
    return kMouseEventHandled;
}

bool CMovieLED::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CMovieLED") == 0) || CControl::isTypeOf(className);
}

} // namespace jrq
