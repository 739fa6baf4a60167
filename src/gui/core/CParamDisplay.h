// Shows a value as text: background (a part of a bitmap from the back offset, or the back
// colour), an optional frame, and the text that the string-convert procedure makes of the
// value, in the font, font colour and horizontal alignment set.
#pragma once

#include "gui/core/CColor.h"
#include "gui/core/CControl.h"
#include "gui/core/CDrawContext.h"
#include "gui/core/CFontDesc.h"

#include <cstddef>
#include <string>

namespace jrq {

enum CParamDisplayStyle : int32_t {
    kNoTextStyle = 1 << 0,      // draw no text
    kNoDrawStyle = 1 << 1,      // draw only the background
    kNoFrame = 1 << 2,          // no frame around the field
    kNoBackground = 1 << 3,     // no background colour (a bitmap is still drawn)
    kTransparentStyle = 1 << 4, // neither background nor frame: text over what lies below
    kPopupStyle = 1 << 5,       // option menus: pop up below the control
    kCheckStyle = 1 << 6,       // option menus: mark the current entry in the list
};

// Writes the text of value into text, which holds kStringConvertSize bytes.
using CParamDisplayStringConvert = void (*)(float value, char* text);

class CParamDisplay : public CControl {
public:
    static constexpr size_t kStringConvertSize = 256;

    explicit CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32_t style = 0);
    CParamDisplay(const CParamDisplay& other) = default;

    void draw(CDrawContext* context) override;

    void setStringConvert(CParamDisplayStringConvert convert) { stringConvert = convert; }
    void setFont(CFontRef newFont) { font = newFont ? newFont : kNormalFont; }
    CFontRef getFont() const { return font; }
    void setFontColor(const CColor& color) { fontColor = color; }
    const CColor& getFontColor() const { return fontColor; }
    void setBackColor(const CColor& color) { backColor = color; }
    const CColor& getBackColor() const { return backColor; }
    void setFrameColor(const CColor& color) { frameColor = color; }
    const CColor& getFrameColor() const { return frameColor; }
    void setHoriAlign(CHoriTxtAlign align) { horiAlign = align; }
    CHoriTxtAlign getHoriAlign() const { return horiAlign; }
    void setStyle(int32_t newStyle) { style = newStyle; }
    int32_t getStyle() const { return style; }
    void setBackOffset(const CPoint& offset) { backOffset = offset; }
    const CPoint& getBackOffset() const { return backOffset; }
    void setAntialias(bool state) { antialias = state; }

    // The text drawn for the current value.
    virtual std::string getDisplayText() const;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CParamDisplay(*this); }

protected:
    void drawBackground(CDrawContext* context);
    void drawText(CDrawContext* context, const std::string& text);

    CFontRef font = kNormalFont;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor frameColor = kBlackCColor;
    CHoriTxtAlign horiAlign = kCenterText;
    int32_t style;
    CPoint backOffset;
    bool antialias = true;

private:
    CParamDisplayStringConvert stringConvert = nullptr;
};

} // namespace jrq
