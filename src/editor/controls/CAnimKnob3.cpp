#include "editor/controls/CAnimKnob3.h"

#include "gui/core/CBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace jrq {

CAnimKnob3::CAnimKnob3(const CRect& rect, CControlListener* owner, int32_t controlTag,
                       int32_t frames, int32_t width, double frameHeight, CBitmap* bitmap,
                       const CPoint& sourceOffset)
    : CAnimKnob2(GivenListener{}, rect, owner, controlTag, frames, frameHeight, bitmap,
                 sourceOffset),
      frameWidth(width), sheetHeight(bitmap ? static_cast<int32_t>(bitmap->getHeight()) : 0)
{
}

// The frame's top in the strip as if it were one long column, b = k * h for the frame k
// of the value, then folded into the columns of the grid. The offset does not apply.
CPoint CAnimKnob3::frameSource() const
{
    const auto h = static_cast<int32_t>(heightOfOneImage);
    if (h <= 0 || sheetHeight <= 0 || !(value > 0.0f))
        return {};
    const int32_t lastTop = (subPixmaps - 1) * h;
    const float pixels = value * static_cast<float>(subPixmaps - 1) * static_cast<float>(h);
    // A value above the range shows the last frame instead of a place past the strip.
    const int32_t p =
        pixels >= static_cast<float>(lastTop) ? lastTop : static_cast<int32_t>(pixels);
    const int32_t b = std::max(0, p / h * h);
    return {static_cast<double>(frameWidth) * (b / sheetHeight),
            static_cast<double>(b % sheetHeight)};
}

void CAnimKnob3::draw(CDrawContext* context)
{
    if (background)
        background->draw(context, size, frameSource());
    setDirty(false);
}

bool CAnimKnob3::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CAnimKnob3") == 0) ||
           CAnimKnob2::isTypeOf(className);
}

} // namespace jrq
