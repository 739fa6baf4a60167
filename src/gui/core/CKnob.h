// A rotary control. Circular mode: the value follows the pointer's angle around the
// centre over a 270 degree sweep from the lower left (min) clockwise over the top to the
// lower right (max); in the gap below it stays at the nearer end. Linear mode: dragging
// up or right raises the value, 200 pixels for the whole range (2000 with Shift). The
// frame's knob mode is read at each press. Drawn as a background bitmap with a line
// pointing at the value.
#pragma once

#include "gui/core/CColor.h"
#include "gui/core/CControl.h"

namespace jrq {

class CKnob : public CControl {
public:
    CKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
          const CPoint& offset = {});
    CKnob(const CKnob& other) = default;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;

    // The value at a point relative to the control's top-left corner (circular mode).
    virtual float valueFromPoint(const CPoint& local) const;

    void setHandleColor(const CColor& color) { handleColor = color; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CKnob(*this); }

    static constexpr double kLinearRange = 200.0;
    static constexpr double kFineLinearRange = 2000.0;
    static constexpr float kFineWheelFactor = 0.1f;

protected:
    CPoint offset;

private:
    void startLinearDrag(const CPoint& where, const CButtonState& buttons);

    CColor handleColor = kWhiteCColor;
    bool dragging = false;
    bool linearDrag = false;
    CPoint dragStart;
    float dragStartValue = 0.0f;
    bool dragFine = false;
};

} // namespace jrq
