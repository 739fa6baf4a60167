#include "editor/controls/CAnimKnob2.h"

#include "gui/core/CFrame.h"
#include "gui/core/VSTGUIEditorInterface.h"

#include <cstring>

namespace jrq {

CAnimKnob2::CAnimKnob2(const CRect& rect, IValueEntryEditor* editor, int32_t controlTag,
                       int32_t frames, double frameHeight, CBitmap* bitmap,
                       const CPoint& sourceOffset)
    : CAnimKnob2(GivenListener{}, rect, listenerOf(editor), controlTag, frames, frameHeight, bitmap,
                 sourceOffset)
{
}

CAnimKnob2::CAnimKnob2(GivenListener, const CRect& rect, CControlListener* owner,
                       int32_t controlTag, int32_t frames, double frameHeight, CBitmap* bitmap,
                       const CPoint& sourceOffset)
    : CAnimKnob(rect, owner, controlTag, frames, frameHeight, bitmap, sourceOffset)
{
}

void CAnimKnob2::reportIfChanged(float before)
{
    // A value set from elsewhere and not yet drawn counts as a change too: the effect must
    // hear of the value the knob now holds even if the knob last drew that same value.
    if (value == before && !isDirty())
        return;
    invalid();
    if (listener)
        listener->valueChanged(this);
}

CMouseEventResult CAnimKnob2::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton() || !listener)
        return kMouseEventNotHandled;
    beginEdit();
    if (buttons & kControl) {
        const float before = value;
        value = defaultValue;
        reportIfChanged(before);
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    if (buttons & kDoubleClick) {
        if (IValueEntryEditor* editor = valueEntryEditorOf(listener))
            editor->openValueEntry(tag);
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    startDrag(where, buttons);
    return onMouseMoved(where, buttons);
}

void CAnimKnob2::startDrag(const CPoint& where, const CButtonState& buttons)
{
    dragging = true;
    linearDrag = false;
    entryValue = value;
    range = kLinearRange;
    dragButtons = buttons;
    dragMode = kCircularDrag;
    halfRange = getRange() * 0.5f;
    coef = getRange() / range;

    // Alt asks for the drag the frame's knob mode does not give.
    const CFrame* frame = getFrame();
    const bool linearMode = frame && frame->getKnobMode() == kLinearMode;
    const bool alt = (buttons & kAlt) != 0;
    if (linearMode != alt) {
        if (buttons & kShift)
            range = kFineLinearRange;
        coef = getRange() / range;
        firstPoint = where;
        linearDrag = true;
        dragMode = kLinearDrag;
    } else {
        lastValue = valueFromPoint(where - size.getTopLeft());
    }
}

// Only the knob's own drag moves it: a button held down over the knob after a press
// elsewhere changes nothing.
CMouseEventResult CAnimKnob2::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!dragging || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    const float before = value;
    if (linearDrag)
        moveLinear(where, buttons);
    else
        moveCircular(where);
    reportIfChanged(before);
    return kMouseEventHandled;
}

// Up raises the value by one coef per pixel, right by half of one. A change of the
// modifiers moves entryValue so that the value at this point stays where it is and only
// the pixels from here on count with the new sensitivity.
void CAnimKnob2::moveLinear(const CPoint& where, const CButtonState& buttons)
{
    const auto diff = static_cast<float>(0.5 * (where.x - firstPoint.x) + (firstPoint.y - where.y));
    if (buttons != dragButtons) {
        range = (buttons & kShift) ? kFineLinearRange : kLinearRange;
        const float newCoef = getRange() / range;
        entryValue += diff * (coef - newCoef);
        coef = newCoef;
        dragButtons = buttons;
    }
    value = entryValue + diff * coef;
    bounceValue();
}

// A jump of more than half the range between two moves means the pointer went round
// through the gap below the knob: stay at the end stop it passed until it comes back.
void CAnimKnob2::moveCircular(const CPoint& where)
{
    const float pointed = valueFromPoint(where - size.getTopLeft());
    if (lastValue - pointed > halfRange) {
        value = maxValue;
    } else if (pointed - lastValue > halfRange) {
        value = minValue;
    } else {
        value = pointed;
        lastValue = pointed;
    }
}

CMouseEventResult CAnimKnob2::onMouseUp(CPoint&, const CButtonState&)
{
    dragging = false;
    endEdit();
    return kMouseEventHandled;
}

bool CAnimKnob2::onWheel(const CPoint&, const CMouseWheelAxis&, const float& distance,
                         const CButtonState& buttons)
{
    const float before = value;
    value += distance * ((buttons & kShift) ? kFineWheelStep : kWheelStep);
    bounceValue();
    if ((value != before || isDirty()) && listener) {
        invalid();
        beginEdit();
        listener->valueChanged(this);
        endEdit();
    }
    return true;
}

bool CAnimKnob2::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CAnimKnob2") == 0) ||
           CAnimKnob::isTypeOf(className);
}

} // namespace jrq
