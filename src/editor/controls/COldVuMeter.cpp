/*
 * Draws a needle meter from a face bitmap, a translucent shadow line, a two-pixel needle and a
 * bezel, then one frame of a three-frame over lamp. update() clamps each incoming level and steps
 * the lamp between lit, held and off; draw() clamps the value again to the drawn range before
 * turning it into needle ends through the angle law. The three bitmaps get a reference in both
 * constructors and lose it in the destructor.
 */
#include "editor/controls/COldVuMeter.h"

#include "gui/core/CBitmap.h"
#include "gui/core/CDrawContext.h"

#include <cmath>
#include <cstring>

namespace jrq {

namespace {

constexpr float kLowestLevel = 1e-8f; // below this a level counts as silence
// Stored in place of silent, negative or NaN levels.
constexpr float kSilentLevel = 1e-9f;
constexpr float kHighestLevel = 3.0f;
// draw() raises the value to at least this before placing the needle.
constexpr float kLowestDrawn = static_cast<float>(layout::kVuRestLevel);
constexpr float kLampOn = 0.5f;
// resetOver()'s state lies between -0.5 and 0.5, so the lamp reads off and the next update copies
// the incoming over unchanged.
constexpr float kLampOffState = 1e-7f;

// The lines are drawn through the middle of their pixels; the shadow falls 3 pixels to
// the right and 2 down, as from a light at the top left.
constexpr double kNeedleShift = 0.5;
constexpr double kShadowShiftX = 3.5;
constexpr double kShadowShiftY = 2.5;

// Takes a reference on a non-null bitmap before storing it; a null is stored as is. Each keep is
// matched by a release in the destructor.
void keep(CBitmap*& slot, CBitmap* bitmap)
{
    if (bitmap)
        bitmap->remember();
    slot = bitmap;
}

void release(CBitmap*& slot)
{
    if (slot)
        slot->forget();
    slot = nullptr;
}

// A missing bitmap measures 0, giving empty rects instead of a null dereference.
double sizeOf(const CBitmap* bitmap, bool height)
{
    if (!bitmap)
        return 0.0;
    return height ? bitmap->getHeight() : bitmap->getWidth();
}

} // namespace

COldVuMeter::COldVuMeter(const CRect& rect, CControlListener* owner, int32_t controlTag,
                         CBitmap* faceBitmap, CBitmap* bezelBitmap, const CPoint& lampPosition,
                         double bezelX, double bezelY, CBitmap* lampBitmap, double pivotX,
                         double pivotY, float inner, float outer)
    : CControl(rect, owner, controlTag), bezelPos(bezelX, bezelY), pivot(pivotX, pivotY),
      innerRadius(inner), outerRadius(outer)
{
    keep(face, faceBitmap);
    keep(bezel, bezelBitmap);
    keep(lamp, lampBitmap);
    const CPoint faceCorner(std::trunc(rect.left), std::trunc(rect.top));
    faceRect = CRect(faceCorner, {sizeOf(face, false), sizeOf(face, true)});
    // The lamp rect is one truncated third of the bitmap height, while the frame offsets below are
    // not truncated: a 31-pixel lamp gives a 10-pixel rect and offsets 0, 10.33 and 20.67.
    const double lampFrameHeight = std::trunc(sizeOf(lamp, true) / 3.0);
    lampRect = CRect({std::trunc(lampPosition.x), std::trunc(lampPosition.y)},
                     {sizeOf(lamp, false), lampFrameHeight});
    for (int i = 0; i < 3; ++i)
        lampFrames[i] = {0.0, i * sizeOf(lamp, true) / 3.0};
    // Starts at the lowest level rather than at 0.
    value = kLowestLevel;
}

COldVuMeter::COldVuMeter(const COldVuMeter& other)
    : CControl(other), faceRect(other.faceRect), bezelPos(other.bezelPos), pivot(other.pivot),
      innerRadius(other.innerRadius), outerRadius(other.outerRadius), lampRect(other.lampRect),
      overState(other.overState)
{
    // The copy shares the other meter's bitmaps and takes its own reference on each, so either
    // destructor can run first.
    keep(face, other.face);
    keep(bezel, other.bezel);
    keep(lamp, other.lamp);
    for (int i = 0; i < 3; ++i)
        lampFrames[i] = other.lampFrames[i];
}

COldVuMeter::~COldVuMeter()
{
    release(face);
    release(bezel);
    release(lamp);
}

void COldVuMeter::update(float level, float over)
{
    if (!(level >= kLowestLevel)) // silence, negative or not a number
        level = kSilentLevel;
    if (level > kHighestLevel)
        level = kHighestLevel;
    setValue(level);

    // Lit while overs arrive, held once they stop, lit again by the next over; only
    // resetOver() turns a held lamp off.
    if (overState >= kLampOn && !(over >= kLampOn))
        overState = -1.0f;
    else if (overState > -kLampOn || over >= kLampOn)
        overState = over;
    setDirty(true);
}

void COldVuMeter::setOverState(float state)
{
    // Clamped like a level, so a negative state, including -1, becomes 1e-9: the held lamp cannot
    // be set here.
    if (!(state >= kLowestLevel))
        state = kSilentLevel;
    if (state > kHighestLevel)
        state = kHighestLevel;
    overState = state;
    setDirty(true);
}

void COldVuMeter::resetOver()
{
    overState = kLampOffState;
    setDirty(true);
}

COldVuMeter::LampFrame COldVuMeter::getLampFrame() const
{
    // Lit from 0.5 up, held at -0.5 and below, off between; the enum values index lampFrames.
    if (overState >= kLampOn)
        return kLampLit;
    if (overState <= -kLampOn)
        return kLampHeld;
    return kLampOff;
}

double COldVuMeter::needleAngle(float level)
{
    return layout::vuNeedleAngle(level);
}

COldVuMeter::Line COldVuMeter::lineAt(double dx, double dy) const
{
    const double angle = needleAngle(value);
    const double c = std::cos(angle);
    // The angle runs counterclockwise from the positive x axis, so the sine is subtracted because
    // screen y grows downward.
    const double s = std::sin(angle);
    const CPoint centre(pivot.x + dx, pivot.y + dy);
    return {{centre.x + innerRadius * c, centre.y - innerRadius * s},
            {centre.x + outerRadius * c, centre.y - outerRadius * s}};
}

COldVuMeter::Line COldVuMeter::needleLine() const
{
    return lineAt(kNeedleShift, kNeedleShift);
}

COldVuMeter::Line COldVuMeter::shadowLine() const
{
    return lineAt(kShadowShiftX, kShadowShiftY);
}

void COldVuMeter::draw(CDrawContext* context)
{
    // The clamp writes the control's value itself, not a copy; NaN also goes to kLowestDrawn.
    if (!(value >= kLowestDrawn))
        value = kLowestDrawn;
    if (value > kFullScale)
        value = kFullScale;
    if (face)
        face->draw(context, faceRect);

    // Only the two lines are anti-aliased; aliasing is restored before the bezel and lamp.
    context->setDrawMode(kAntiAliasing);
    context->setLineStyle(kLineSolid);
    context->setLineWidth(1.0);
    // The shadow goes first so the needle lies over it.
    context->setFrameColor(kShadowColor);
    const Line shadow = shadowLine();
    context->drawLine(shadow.from, shadow.to);
    context->setLineWidth(2.0);
    context->setFrameColor(kNeedleColor);
    const Line needle = needleLine();
    context->drawLine(needle.from, needle.to);
    context->setDrawMode(kAliasing);

    // The bezel is drawn at full size at bezelPos, over both lines.
    if (bezel)
        bezel->draw(context, CRect(bezelPos, {bezel->getWidth(), bezel->getHeight()}));
    if (lamp)
        lamp->draw(context, lampRect, lampFrames[getLampFrame()]);
    setDirty(false);
}

CMouseEventResult COldVuMeter::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // A left click reports the control without changing its value.
    if (listener)
        listener->valueChanged(this);
    return kMouseEventHandled;
}

bool COldVuMeter::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "COldVuMeter") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
