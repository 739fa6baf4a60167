// A knob drawn from a filmstrip: N frames of equal height stacked vertically, frame
// floor(value x (N - 1)) shown for the value (value over min..max).
#pragma once

#include "gui/core/CKnob.h"

namespace jrq {

class CAnimKnob : public CKnob {
public:
    CAnimKnob(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
              double heightOfOneImage, CBitmap* background, const CPoint& offset = {});
    CAnimKnob(const CAnimKnob& other) = default;

    void draw(CDrawContext* context) override;
    // The filmstrip frame shown for the current value.
    int32_t getFrameIndex() const;

    int32_t getNumSubPixmaps() const { return subPixmaps; }
    double getHeightOfOneImage() const { return heightOfOneImage; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CAnimKnob(*this); }

protected:
    int32_t subPixmaps;
    double heightOfOneImage;
};

} // namespace jrq
