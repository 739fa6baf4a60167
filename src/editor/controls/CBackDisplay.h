// A value display over the page picture: the widget layer's parameter display under a
// name of its own, so that the editor can tell value displays from other controls.
#pragma once

#include "gui/core/CParamDisplay.h"

namespace jrq {

class CBackDisplay : public CParamDisplay {
public:
    explicit CBackDisplay(const CRect& size, CBitmap* background = nullptr, int32_t style = 0);
    CBackDisplay(const CBackDisplay& other) = default;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CBackDisplay(*this); }
};

} // namespace jrq
