/*
 * Holds the value state a control shares with its subclasses, shares its background bitmap by
 * reference count, and passes edit brackets, tag changes and user changes on to the listener and
 * the frame.
 */
#include "gui/core/CControl.h"

#include "gui/core/CBitmap.h"
#include "gui/core/CFrame.h"

#include <cstring>

namespace jrq {

CControl::CControl(const CRect& rect, CControlListener* owner, int32_t controlTag, CBitmap* bitmap)
    : CView(rect), listener(owner), tag(controlTag)
{
    // Takes a reference on the bitmap. The destructor releases it by setting null.
    setBackground(bitmap);
}

// The copy draws afresh and is not in an edit.
CControl::CControl(const CControl& other)
    : CView(other), listener(other.listener), tag(other.tag), value(other.value),
      oldValue(other.oldValue), minValue(other.minValue), maxValue(other.maxValue),
      defaultValue(other.defaultValue), wheelIncrement(other.wheelIncrement)
{
    // The copy takes its own reference on the shared background, so each control releases exactly
    // one.
    setBackground(other.background);
}

CControl::~CControl()
{
    setBackground(nullptr);
}

float CControl::getValueNormalized() const
{
    const float range = getRange();
    // For example, with min 0, max 10 and value 2.5 this gives 0.25. A zero range gives 0 instead
    // of dividing by zero.
    return range != 0.0f ? (value - minValue) / range : 0.0f;
}

void CControl::bounceValue()
{
    if (value > maxValue)
        value = maxValue;
    else if (value < minValue)
        value = minValue;
}

void CControl::setTag(int32_t newTag)
{
    // The listener hears the tag change both before and after it, so it can see the old tag and
    // then the new one.
    if (listener)
        listener->controlTagWillChange(this);
    tag = newTag;
    if (listener)
        listener->controlTagDidChange(this);
}

void CControl::setBackground(CBitmap* bitmap)
{
    // Remembering before forgetting keeps a bitmap alive when it is set again as its own
    // background.
    if (bitmap)
        bitmap->remember();
    if (background)
        background->forget();
    background = bitmap;
}

bool CControl::isDirty() const
{
    return value != oldValue || CView::isDirty();
}

void CControl::setDirty(bool state)
{
    // Clearing records the drawn value, so isDirty() stays false until the value moves again.
    if (!state)
        oldValue = value;
    CView::setDirty(state);
}

void CControl::beginEdit()
{
    ++editDepth;
    if (listener)
        listener->controlBeginEdit(this);
    if (CFrame* frame = getFrame())
        frame->beginEdit(tag);
}

void CControl::endEdit()
{
    if (editDepth == 0)
        return;
    --editDepth;
    if (listener)
        listener->controlEndEdit(this);
    if (CFrame* frame = getFrame())
        frame->endEdit(tag);
}

void CControl::notifyChange()
{
    // The redraw is scheduled before the listener runs.
    invalid();
    if (listener)
        listener->valueChanged(this);
}

bool CControl::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CControl") == 0) || CView::isTypeOf(className);
}

} // namespace jrq
