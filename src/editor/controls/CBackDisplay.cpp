/*
 * Adds only its own class name to the parameter display, so isTypeOf("CBackDisplay") succeeds
 * while every base class name still matches.
 */
#include "editor/controls/CBackDisplay.h"

#include <cstring>

namespace jrq {

CBackDisplay::CBackDisplay(const CRect& rect, CBitmap* bitmap, int32_t displayStyle)
    : CParamDisplay(rect, bitmap, displayStyle)
{
}

bool CBackDisplay::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CBackDisplay") == 0) ||
           CParamDisplay::isTypeOf(className);
}

} // namespace jrq
