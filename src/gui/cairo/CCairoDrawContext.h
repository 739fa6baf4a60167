// The draw context on a cairo surface: an image in tests and for double buffering, a
// window surface on X11. Bitmaps are drawn straight from their pixels (same layout as
// cairo's ARGB32), text through cairo's font selection, so "Arial" resolves to Arial or a
// metric-compatible face (Liberation Sans) where fontconfig has one.
#pragma once

#include "gui/cairo/CairoHandles.h"
#include "gui/core/CDrawContext.h"

namespace jrq {

class CCairoDrawContext : public CDrawContext {
public:
    // Draws on surface (which the caller keeps alive) at a scale (surface pixels per layout
    // pixel); the clip starts as the whole of surfaceSize (layout coordinates).
    CCairoDrawContext(cairo_surface_t* surface, const CRect& surfaceSize, double scale = 1.0);

    void setOffset(const CPoint& newOffset) override;
    void setClipRect(const CRect& clip) override;
    CRect getClipRect() const override;

    void drawRect(const CRect& rect, CDrawStyle style = kDrawStroked) override;
    void drawLine(const CPoint& from, const CPoint& to) override;
    void drawString(const char* text, const CRect& rect, CHoriTxtAlign align = kCenterText,
                    bool antialias = true) override;
    double getStringWidth(const char* text) override;

    cairo_t* getCairo() const { return cr.get(); }

protected:
    void drawPixels(const CPixelImage& image, const CRect& target, const CPoint& source,
                    float alpha) override;

private:
    void applyColor(const CColor& color);
    void applyFont();
    void applyStroke();

    CairoHandle cr;
    CRect clipRect; // layout coordinates of the surface
};

} // namespace jrq
