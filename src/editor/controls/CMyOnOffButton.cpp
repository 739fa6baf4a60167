/*
 * Draws a two-frame toggle: the lower half of the bitmap for a value of 0.5 and up, the upper half
 * below it, while clicks stay with COnOffButton.
 */
#include "editor/controls/CMyOnOffButton.h"

#include "gui/core/CBitmap.h"

#include <cstring>

namespace jrq {

CMyOnOffButton::CMyOnOffButton(const CRect& rect, CControlListener* owner, int32_t controlTag,
                               CBitmap* bitmap)
    : COnOffButton(rect, owner, controlTag, bitmap, 0)
{
}

void CMyOnOffButton::draw(CDrawContext* context)
{
    if (background) {
        const double half = background->getHeight() / 2.0;
        // For a 40-pixel bitmap the source offset is 20 from 0.5 up and 0 below; the half is not
        // rounded, so an odd height gives a fractional offset.
        background->draw(context, size, {0.0, value >= 0.5f ? half : 0.0});
    }
    setDirty(false);
}

bool CMyOnOffButton::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CMyOnOffButton") == 0) ||
           COnOffButton::isTypeOf(className);
}

} // namespace jrq
