/*
 * Implements the rotary knob. Drawing maps the normalized value onto a 270 degree sweep and
 * strokes a line from the centre. Mouse handling turns either the pointer's angle (circular mode)
 * or its travel since the press (linear mode) into a value. A press opens an edit that the
 * matching release closes, and each move clamps with bounceValue and notifies only on a real
 * change. The wheel adds a fraction of the range inside its own short edit.
 */
#include "gui/core/CKnob.h"

#include "gui/core/CBitmap.h"
#include "gui/core/CDrawContext.h"
#include "gui/core/CFrame.h"
#include "gui/core/VSTGUIEditorInterface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace jrq {

namespace {
constexpr double kSweepDegrees = 270.0;
// Angle of the minimum in mathematical orientation (counter-clockwise from the right).
constexpr double kMinAngleDegrees = 225.0;

double degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
} // namespace

CKnob::CKnob(const CRect& rect, CControlListener* owner, int32_t controlTag, CBitmap* bitmap,
             const CPoint& sourceOffset)
    : CControl(rect, owner, controlTag, bitmap), offset(sourceOffset)
{
}

void CKnob::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size, offset);
    // Value 0 gives 225 degrees (lower left), 0.5 gives 90 (straight up) and 1 gives -45 (lower
    // right).
    const double angle = degreesToRadians(kMinAngleDegrees - kSweepDegrees * getValueNormalized());
    const CPoint centre = size.getCenter();
    const double radius = std::min(size.getWidth(), size.getHeight()) * 0.4;
    context->setFrameColor(handleColor);
    context->setDrawMode(kAntiAliasing);
    context->drawLine(centre,
                      {centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)});
    setDirty(false);
}

float CKnob::valueFromPoint(const CPoint& local) const
{
    const double dx = local.x - size.getWidth() * 0.5;
    // dy is flipped so up is positive, matching atan2's orientation.
    const double dy = size.getHeight() * 0.5 - local.y;
    const double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    // Clockwise travel from the minimum, 0..360.
    double travel = std::fmod(kMinAngleDegrees - angle, 360.0);
    if (travel < 0.0)
        travel += 360.0;
    double fraction;
    if (travel <= kSweepDegrees)
        fraction = travel / kSweepDegrees;
    else // in the gap below the knob: the nearer end
        fraction = travel < (kSweepDegrees + 360.0) * 0.5 ? 1.0 : 0.0;
    return minValue + static_cast<float>(fraction) * getRange();
}

CMouseEventResult CKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    beginEdit();
    // Control-click resets to the default and finishes the edit at once, so no move or up events
    // are requested.
    if (buttons & kControl) {
        const float before = value;
        value = defaultValue;
        if (value != before)
            notifyChange();
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    dragging = true;
    const CFrame* frame = getFrame();
    linearDrag = frame && frame->getKnobMode() == kLinearMode;
    if (linearDrag)
        startLinearDrag(where, buttons);
    // Passing the press on makes circular mode jump to the pointer at once; in linear mode the
    // pixel offset is still zero, so the value stays.
    return onMouseMoved(where, buttons);
}

void CKnob::startLinearDrag(const CPoint& where, const CButtonState& buttons)
{
    dragStart = where;
    dragStartValue = value;
    dragFine = (buttons & kShift) != 0;
}

CMouseEventResult CKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!dragging || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    const float before = value;
    if (linearDrag) {
        // A change of Shift restarts from here, so the knob never jumps.
        if (((buttons & kShift) != 0) != dragFine)
            startLinearDrag(where, buttons);
        // Right and up both count: 60 px right and 40 px up make 100 px, half the range at 200 px
        // per range.
        const double pixels = (where.x - dragStart.x) + (dragStart.y - where.y);
        const double range = dragFine ? kFineLinearRange : kLinearRange;
        value = dragStartValue + static_cast<float>(pixels / range) * getRange();
    } else {
        value = valueFromPoint(where - size.getTopLeft());
    }
    bounceValue();
    if (value != before)
        notifyChange();
    return kMouseEventHandled;
}

CMouseEventResult CKnob::onMouseUp(CPoint&, const CButtonState&)
{
    if (!dragging)
        return kMouseEventNotHandled;
    dragging = false;
    endEdit();
    return kMouseEventHandled;
}

bool CKnob::onWheel(const CPoint&, const CMouseWheelAxis&, const float& distance,
                    const CButtonState& buttons)
{
    const float before = value;
    float step = distance * wheelIncrement * getRange();
    if (buttons & kShift)
        step *= kFineWheelFactor;
    value += step;
    bounceValue();
    // The edit is opened only when the wheel really changed the value, with begin, notify and end
    // run together.
    if (value != before) {
        beginEdit();
        notifyChange();
        endEdit();
    }
    return true;
}

bool CKnob::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CKnob") == 0) || CControl::isTypeOf(className);
}

} // namespace jrq
