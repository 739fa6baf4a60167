// What views draw with. Coordinates are those of the view being drawn: the container
// moves the origin (setOffset) before it draws its children. They are layout coordinates
// (the editor at 100 %): a context made for a scale maps them onto its surface's pixels,
// edges rounded as CPixelScale rounds them, strokes and text grown with the scale. Each
// platform implements it (cairo on Linux and in tests, GDI+ on Windows).
#pragma once

#include "gui/core/CColor.h"
#include "gui/core/CFontDesc.h"
#include "gui/core/CPixelImage.h"
#include "gui/core/CPixelScale.h"
#include "gui/core/CPoint.h"
#include "gui/core/CRect.h"

namespace jrq {

class CBitmap;

enum CDrawStyle : int {
    kDrawStroked = 0,
    kDrawFilled,
    kDrawFilledAndStroked,
};

enum CDrawMode : int {
    kAliasing = 0,
    kAntiAliasing,
};

enum CLineStyle : int {
    kLineSolid = 0,
    kLineOnOffDash,
};

enum CHoriTxtAlign : int {
    kLeftText = 0,
    kCenterText,
    kRightText,
};

class CDrawContext {
public:
    virtual ~CDrawContext() = default;

    virtual void setFrameColor(const CColor& color) { frameColor = color; }
    virtual void setFillColor(const CColor& color) { fillColor = color; }
    virtual void setFontColor(const CColor& color) { fontColor = color; }
    virtual void setFont(CFontRef newFont) { font = newFont ? newFont : kNormalFont; }
    virtual void setLineWidth(double width) { lineWidth = width > 0.0 ? width : 1.0; }
    virtual void setLineStyle(CLineStyle style) { lineStyle = style; }
    virtual void setDrawMode(CDrawMode mode) { drawMode = mode; }
    const CColor& getFrameColor() const { return frameColor; }
    const CColor& getFillColor() const { return fillColor; }
    const CColor& getFontColor() const { return fontColor; }
    CFontRef getFont() const { return font; }
    double getLineWidth() const { return lineWidth; }
    CLineStyle getLineStyle() const { return lineStyle; }
    CDrawMode getDrawMode() const { return drawMode; }

    // Origin of the coordinates, in layout coordinates of the surface.
    virtual void setOffset(const CPoint& newOffset) { offset = newOffset; }
    const CPoint& getOffset() const { return offset; }
    // Surface pixels per layout pixel.
    double getScale() const { return pixelScale.factor(); }

    // Clip rectangle in the current coordinates; it replaces the previous one.
    virtual void setClipRect(const CRect& clip) = 0;
    virtual CRect getClipRect() const = 0;

    virtual void drawRect(const CRect& rect, CDrawStyle style = kDrawStroked) = 0;
    virtual void drawLine(const CPoint& from, const CPoint& to) = 0;
    void moveTo(const CPoint& point) { penPosition = point; }
    void lineTo(const CPoint& point)
    {
        drawLine(penPosition, point);
        penPosition = point;
    }
    // The text on one line, vertically centred in rect, aligned horizontally.
    virtual void drawString(const char* text, const CRect& rect, CHoriTxtAlign align = kCenterText,
                            bool antialias = true) = 0;
    virtual double getStringWidth(const char* text) = 0;
    // The part of the bitmap that starts at sourceOffset, into destination: the bitmap's
    // own pixels at the context's scale, band by band, never stretched.
    void drawBitmap(const CBitmap& bitmap, const CRect& destination, const CPoint& sourceOffset,
                    float alpha);

protected:
    explicit CDrawContext(double scale = 1.0) : pixelScale(scale) {}
    // A rectangle of the current coordinates on the surface, in surface pixels.
    CRect toSurface(const CRect& rect) const
    {
        CRect moved = rect;
        return pixelScale.toPixels(moved.offset(offset.x, offset.y));
    }
    // A line's end in surface pixels; horizontal and vertical lines snap to pixels.
    CPoint lineEnd(const CPoint& point, bool horizontal, bool vertical) const;
    // The stroke's width in surface pixels.
    double strokeWidth() const { return pixelScale.lineWidth(lineWidth); }
    // The surface coordinate a horizontal line's middle runs along (a vertical one's
    // likewise) for a layout coordinate, so aliased lines cover whole pixels.
    double lineCentre(double layout) const;
    // Copies pixels of image, from source on, into target (surface pixels, same size).
    virtual void drawPixels(const CPixelImage& image, const CRect& target, const CPoint& source,
                            float alpha) = 0;

    CPixelScale pixelScale;
    CColor frameColor = kBlackCColor;
    CColor fillColor = kWhiteCColor;
    CColor fontColor = kBlackCColor;
    CFontRef font = kNormalFont;
    double lineWidth = 1.0;
    CLineStyle lineStyle = kLineSolid;
    CDrawMode drawMode = kAliasing;
    CPoint offset;
    CPoint penPosition;
};

} // namespace jrq
