// A fixed text, black, in the very small font, left-aligned in the control's rectangle.
// The text belongs to the caller and must outlive the label (it is not copied).
#pragma once

#include "gui/core/CParamDisplay.h"

namespace jrq {

class CLabel2 : public CParamDisplay {
public:
    CLabel2(const CRect& size, const char* text);
    CLabel2(const CLabel2& other) = default;

    void draw(CDrawContext* context) override;
    const char* getLabelText() const { return text; }

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CLabel2(*this); }

private:
    const char* text;
};

} // namespace jrq
