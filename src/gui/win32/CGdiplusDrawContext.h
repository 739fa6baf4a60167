// The draw context on GDI+: draws into a 32-bit premultiplied ARGB bitmap (the window's
// off-screen buffer, or an image in tests). Pixel edges lie on whole coordinates as with
// cairo, so a rectangle from 2 to 10 covers pixels 2 to 9 and both platforms draw alike.
// At a scale it maps each call's layout coordinates onto surface pixels as the cairo
// context does (GDI+'s own transform stays the identity), so edges, strokes and text land
// on the same pixels on both platforms at every scale.
// Text uses Arial, or Tahoma, or DejaVu Sans, whichever the system has first (wine
// without Microsoft's fonts has only the last).
#pragma once

#include "gui/core/CDrawContext.h"

#include <memory>
#include <string>
#include <utility>

namespace Gdiplus {
class Bitmap;
class FontFamily;
class Graphics;
} // namespace Gdiplus

namespace jrq {

class CGdiplusDrawContext : public CDrawContext {
public:
    // Draws on target (which the caller keeps alive, with GDI+ running) at a scale (surface
    // pixels per layout pixel); the clip starts as the whole of surfaceSize (layout
    // coordinates).
    CGdiplusDrawContext(Gdiplus::Bitmap& target, const CRect& surfaceSize, double scale = 1.0);
    ~CGdiplusDrawContext() override;
    CGdiplusDrawContext(const CGdiplusDrawContext&) = delete;
    CGdiplusDrawContext& operator=(const CGdiplusDrawContext&) = delete;

    void setClipRect(const CRect& clip) override;
    CRect getClipRect() const override;

    void drawRect(const CRect& rect, CDrawStyle style = kDrawStroked) override;
    void drawLine(const CPoint& from, const CPoint& to) override;
    void drawString(const char* text, const CRect& rect, CHoriTxtAlign align = kCenterText,
                    bool antialias = true) override;
    double getStringWidth(const char* text) override;

    // The family text is drawn with for a requested name: the name itself when the system
    // has it, else the first of the fallbacks that exists. Empty when none does.
    static std::wstring resolveFontFamily(const char* requested);

protected:
    void drawPixels(const CPixelImage& image, const CRect& target, const CPoint& source,
                    float alpha) override;

private:
    void applyAntialiasing(bool antialias);
    // Fills a band given in surface pixels.
    void fillBand(const CColor& color, const CRect& band);
    // The current font's size in surface pixels.
    double fontPixels() const { return font->size * getScale(); }
    const Gdiplus::FontFamily* fontFamily();

    std::unique_ptr<Gdiplus::Graphics> graphics;
    CRect clipRect; // layout coordinates of the surface
    // The family of the current font's name, looked up once per name.
    std::pair<std::string, std::unique_ptr<Gdiplus::FontFamily>> cachedFamily;
};

} // namespace jrq
