// A four-zone selector: pressing and dragging over the left, right, lower or upper zone of
// the control selects 0.33, 0.67, 1.0 or 0.0; anywhere else (also outside the control)
// brings back the value it had at the press. Four frames of a quarter of the bitmap:
// up (0), left (0.33), right (0.67), down (1.0).
#pragma once

#include "gui/core/COnOffButton.h"

namespace jrq {

class CMyLRUDButton : public COnOffButton {
public:
    CMyLRUDButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background);
    CMyLRUDButton(const CMyLRUDButton& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    // The frame shown for the current value.
    int32_t getFrameIndex() const;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CMyLRUDButton(*this); }

    static constexpr float kUp = 0.0f;
    static constexpr float kLeft = 0.33f;
    static constexpr float kRight = 0.67f;
    static constexpr float kDown = 1.0f;

private:
    // The zone's value at where, or valueAtPress outside every zone.
    float zoneValue(const CPoint& where) const;

    float valueAtPress = 0.0f;
    bool tracking = false;
};

} // namespace jrq
