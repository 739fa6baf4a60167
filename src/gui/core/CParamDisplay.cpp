/*
 * Draws a value as text: the background and frame first, then, unless kNoDrawStyle is set, the
 * text from getDisplayText, which uses the string-convert procedure when one is set and otherwise
 * two decimals. Each draw clears the dirty flag.
 */
#include "gui/core/CParamDisplay.h"

#include "gui/core/CBitmap.h"

#include <cstdio>
#include <cstring>

namespace jrq {

CParamDisplay::CParamDisplay(const CRect& rect, CBitmap* bitmap, int32_t displayStyle)
    : CControl(rect, nullptr, 0, bitmap), style(displayStyle)
{
}

std::string CParamDisplay::getDisplayText() const
{
    // Zero-filled, so a procedure that writes nothing gives an empty text, and drawText then draws
    // nothing.
    char text[kStringConvertSize] = {};
    if (stringConvert)
        stringConvert(value, text);
    else
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    // A procedure that forgets the terminator still gives a bounded text.
    text[kStringConvertSize - 1] = '\0';
    return text;
}

void CParamDisplay::drawBackground(CDrawContext* context)
{
    // kTransparentStyle overrides the other background bits: no bitmap, no fill and no frame are
    // drawn.
    if (style & kTransparentStyle)
        return;
    // A bitmap is drawn even with kNoBackground; the colour fill is used only when there is no
    // bitmap.
    if (background) {
        background->draw(context, size, backOffset);
    } else if (!(style & kNoBackground)) {
        context->setFillColor(backColor);
        context->drawRect(size, kDrawFilled);
    }
    if (!(style & kNoFrame)) {
        context->setFrameColor(frameColor);
        context->setLineWidth(1.0);
        context->setDrawMode(kAliasing);
        context->drawRect(size, kDrawStroked);
    }
}

void CParamDisplay::drawText(CDrawContext* context, const std::string& text)
{
    if ((style & kNoTextStyle) || text.empty())
        return;
    context->setFont(font);
    context->setFontColor(fontColor);
    context->drawString(text.c_str(), size, horiAlign, antialias);
}

void CParamDisplay::draw(CDrawContext* context)
{
    drawBackground(context);
    if (!(style & kNoDrawStyle))
        drawText(context, getDisplayText());
    setDirty(false);
}

// True for its own name or for any name the base class accepts, so a test for a base type also
// matches this class.
bool CParamDisplay::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CParamDisplay") == 0) ||
           CControl::isTypeOf(className);
}

} // namespace jrq
