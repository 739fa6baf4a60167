// A CAnimKnob2 whose frames are cut from a grid: the strip of N frames of height h runs
// down columns as high as the bitmap, placed side by side, each frameWidth wide. Frame k
// of a bitmap H high therefore sits at (frameWidth * (k*h div H), k*h mod H). Used where
// a single strip would be too tall for a bitmap.
#pragma once

#include "editor/controls/CAnimKnob2.h"

namespace jrq {

class CAnimKnob3 : public CAnimKnob2 {
public:
    CAnimKnob3(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
               int32_t frameWidth, double heightOfOneImage, CBitmap* background,
               const CPoint& offset = {});
    CAnimKnob3(const CAnimKnob3& other) = default;

    void draw(CDrawContext* context) override;
    // The source position in the grid of the frame shown for the current value.
    CPoint frameSource() const;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CAnimKnob3(*this); }

private:
    int32_t frameWidth;
    int32_t sheetHeight; // the bitmap's height: the height of one column
};

} // namespace jrq
