// A vertical switch whose frame is trunc(positions x value), at most frame 2: with three
// positions every value from 2/3 up shows the last frame. Mouse as the widget layer's
// switch.
#pragma once

#include "gui/core/CVerticalSwitch.h"

namespace jrq {

class CMyVerticalSwitch : public CVerticalSwitch {
public:
    CMyVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag,
                      int32_t subPixmaps, double heightOfOneImage, int32_t positions,
                      CBitmap* background, const CPoint& offset = {});
    CMyVerticalSwitch(const CMyVerticalSwitch& other) = default;

    void draw(CDrawContext* context) override;
    // The frame shown for the current value.
    int32_t getFrameIndex() const;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CMyVerticalSwitch(*this); }

private:
    int32_t positions;
};

} // namespace jrq
