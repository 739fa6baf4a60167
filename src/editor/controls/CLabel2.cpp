/*
 * Draws its stored text with a fixed font, colour and left alignment, ignoring the parameter
 * display's value.
 */
#include "editor/controls/CLabel2.h"

#include <cstring>

namespace jrq {

CLabel2::CLabel2(const CRect& rect, const char* labelText)
    : CParamDisplay(rect, nullptr, 0), text(labelText)
{
    setDirty(true);
}

void CLabel2::draw(CDrawContext* context)
{
    // A null or empty text draws nothing but still clears the dirty flag.
    if (text && *text) {
        context->setFont(kNormalFontVerySmall);
        context->setFontColor(kBlackCColor);
        context->drawString(text, size, kLeftText, true);
    }
    setDirty(false);
}

bool CLabel2::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CLabel2") == 0) ||
           CParamDisplay::isTypeOf(className);
}

} // namespace jrq
