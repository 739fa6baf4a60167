// An over lamp drawn from a filmstrip, dark (frame 0) to bright. An over (value 1) lights
// the last frame; each later redraw fades the held value by one frame step until it is at
// or below 0.45, where it stays as an after-glow until a click or resetHold(). The held
// value is the control's old value, which drawing leaves at the value shown.
#pragma once

#include "gui/core/CControl.h"

namespace jrq {

class CMovieLED : public CControl {
public:
    CMovieLED(const CRect& size, CControlListener* listener, int32_t tag, int32_t frames,
              int32_t frameHeight, CBitmap* background, const CPoint& offset = {});
    CMovieLED(const CMovieLED& other) = default;

    // Forgets the after-glow: dark at the next redraw.
    void resetHold();
    // The frame the last redraw showed.
    int32_t getShownFrame() const { return shownFrame; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CMovieLED(*this); }

private:
    double step;
    CPoint offset;
    int32_t frames;
    int32_t frameHeight;
    int32_t shownFrame = 0;
};

} // namespace jrq
