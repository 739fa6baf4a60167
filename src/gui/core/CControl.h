// A view with a value: tag, value, the value last drawn (old value), range, default,
// listener and wheel increment. A control is dirty while its value differs from the value
// it last drew, or after it was invalidated; drawing ends with setDirty(false).
#pragma once

#include "gui/core/CControlListener.h"
#include "gui/core/CView.h"

#include <cstdint>

namespace jrq {

class CBitmap;

class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, int32_t tag = 0,
             CBitmap* background = nullptr);
    CControl(const CControl& other);
    ~CControl() override;

    // Stores the value as given; bounceValue() clamps it to min..max.
    virtual void setValue(float newValue) { value = newValue; }
    float getValue() const { return value; }
    virtual void setOldValue(float newValue) { oldValue = newValue; }
    float getOldValue() const { return oldValue; }
    virtual void setMin(float newMin) { minValue = newMin; }
    float getMin() const { return minValue; }
    virtual void setMax(float newMax) { maxValue = newMax; }
    float getMax() const { return maxValue; }
    float getRange() const { return maxValue - minValue; }
    // The value mapped to 0..1 over min..max (0 for an empty range).
    float getValueNormalized() const;
    virtual void setDefaultValue(float newDefault) { defaultValue = newDefault; }
    float getDefaultValue() const { return defaultValue; }
    virtual void setWheelInc(float increment) { wheelIncrement = increment; }
    float getWheelInc() const { return wheelIncrement; }
    virtual void bounceValue();

    void setTag(int32_t newTag);
    int32_t getTag() const { return tag; }
    void setListener(CControlListener* newListener) { listener = newListener; }
    CControlListener* getListener() const { return listener; }

    virtual void setBackground(CBitmap* bitmap);
    CBitmap* getBackground() const { return background; }

    bool isDirty() const override;
    void setDirty(bool state = true) override;

    // The bracket of a user gesture: through the frame to the editor, which tells the host.
    // An end without a matching begin is ignored, so the host never sees an unbalanced end.
    virtual void beginEdit();
    virtual void endEdit();
    bool isEditing() const { return editDepth > 0; }

    bool isTypeOf(const char* className) const override;

protected:
    // Tells the listener about a change made by the user, after scheduling a redraw.
    void notifyChange();

    CControlListener* listener;
    int32_t tag;
    float value = 0.0f;
    float oldValue = 1.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float defaultValue = 0.5f;
    float wheelIncrement = 0.1f;
    CBitmap* background = nullptr;

private:
    int32_t editDepth = 0;
};

} // namespace jrq
