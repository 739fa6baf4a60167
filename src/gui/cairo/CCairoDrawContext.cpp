#include "gui/cairo/CCairoDrawContext.h"

#include "gui/core/CBitmap.h"

#include <cmath>

namespace jrq {

CCairoDrawContext::CCairoDrawContext(cairo_surface_t* surface, const CRect& surfaceSize)
    : cr(cairo_create(surface)), deviceClip(surfaceSize)
{
    setClipRect(surfaceSize);
}

void CCairoDrawContext::setOffset(const CPoint& newOffset)
{
    CDrawContext::setOffset(newOffset);
    // cairo keeps the clip in device space, so moving the origin leaves it where it is.
    cairo_identity_matrix(cr.get());
    cairo_translate(cr.get(), offset.x, offset.y);
}

void CCairoDrawContext::setClipRect(const CRect& clip)
{
    deviceClip = clip;
    deviceClip.offset(offset.x, offset.y);
    cairo_reset_clip(cr.get());
    cairo_rectangle(cr.get(), clip.left, clip.top, clip.getWidth(), clip.getHeight());
    cairo_clip(cr.get());
}

CRect CCairoDrawContext::getClipRect() const
{
    CRect clip = deviceClip;
    return clip.offset(-offset.x, -offset.y);
}

void CCairoDrawContext::applyColor(const CColor& color)
{
    cairo_set_source_rgba(cr.get(), color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

void CCairoDrawContext::applyStroke()
{
    cairo_t* c = cr.get();
    applyColor(frameColor);
    cairo_set_line_width(c, lineWidth);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_BUTT);
    cairo_set_antialias(c,
                        drawMode == kAntiAliasing ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    if (lineStyle == kLineOnOffDash) {
        const double dashes[] = {3.0 * lineWidth, 3.0 * lineWidth};
        cairo_set_dash(c, dashes, 2, 0.0);
    } else {
        cairo_set_dash(c, nullptr, 0, 0.0);
    }
}

double CCairoDrawContext::crisp(double coordinate) const
{
    const double width = std::round(lineWidth);
    const bool oddWidth = std::fmod(width, 2.0) == 1.0;
    if (drawMode != kAliasing || !oddWidth)
        return coordinate;
    // An odd-width line centred on a pixel's middle covers whole pixels.
    return std::floor(coordinate) + 0.5;
}

void CCairoDrawContext::drawRect(const CRect& rect, CDrawStyle style)
{
    cairo_t* c = cr.get();
    if (style == kDrawFilled || style == kDrawFilledAndStroked) {
        applyColor(fillColor);
        cairo_set_antialias(c, drawMode == kAntiAliasing ? CAIRO_ANTIALIAS_DEFAULT
                                                         : CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(c, rect.left, rect.top, rect.getWidth(), rect.getHeight());
        cairo_fill(c);
    }
    if (style == kDrawStroked || style == kDrawFilledAndStroked) {
        // The stroke lies inside the rectangle, on its outermost pixels.
        const double half = lineWidth * 0.5;
        applyStroke();
        cairo_rectangle(c, rect.left + half, rect.top + half, rect.getWidth() - lineWidth,
                        rect.getHeight() - lineWidth);
        cairo_stroke(c);
    }
}

void CCairoDrawContext::drawLine(const CPoint& from, const CPoint& to)
{
    cairo_t* c = cr.get();
    applyStroke();
    // Horizontal and vertical lines sit on the pixel row or column of their coordinate.
    const bool horizontal = from.y == to.y;
    const bool vertical = from.x == to.x;
    const double y1 = horizontal ? crisp(from.y) : from.y;
    const double y2 = horizontal ? crisp(to.y) : to.y;
    const double x1 = vertical ? crisp(from.x) : from.x;
    const double x2 = vertical ? crisp(to.x) : to.x;
    cairo_move_to(c, x1, y1);
    cairo_line_to(c, x2, y2);
    cairo_stroke(c);
}

void CCairoDrawContext::applyFont()
{
    cairo_t* c = cr.get();
    const CFontDesc& desc = *font;
    cairo_select_font_face(
        c, desc.name,
        (desc.style & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        (desc.style & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(c, desc.size);
}

double CCairoDrawContext::getStringWidth(const char* text)
{
    if (!text || !*text)
        return 0.0;
    applyFont();
    cairo_text_extents_t extents;
    cairo_text_extents(cr.get(), text, &extents);
    return extents.x_advance;
}

void CCairoDrawContext::drawString(const char* text, const CRect& rect, CHoriTxtAlign align,
                                   bool antialias)
{
    if (!text || !*text || rect.isEmpty())
        return;
    cairo_t* c = cr.get();
    applyFont();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options,
                                     antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(c, options);
    cairo_font_options_destroy(options);

    cairo_text_extents_t textExtents;
    cairo_text_extents(c, text, &textExtents);
    cairo_font_extents_t fontExtents;
    cairo_font_extents(c, &fontExtents);
    double x = rect.left;
    if (align == kCenterText)
        x = rect.getCenter().x - textExtents.x_advance * 0.5;
    else if (align == kRightText)
        x = rect.right - textExtents.x_advance;
    // The line box (ascent + descent) centred vertically in the rectangle.
    const double baseline = rect.top +
                            (rect.getHeight() - fontExtents.ascent - fontExtents.descent) * 0.5 +
                            fontExtents.ascent;

    cairo_save(c);
    cairo_rectangle(c, rect.left, rect.top, rect.getWidth(), rect.getHeight());
    cairo_clip(c);
    applyColor(fontColor);
    cairo_move_to(c, x, std::round(baseline));
    cairo_show_text(c, text);
    cairo_restore(c);
}

void CCairoDrawContext::drawBitmap(const CBitmap& bitmap, const CRect& destination,
                                   const CPoint& sourceOffset, float alpha)
{
    const CPixelImage& image = bitmap.getPixels();
    if (image.isEmpty() || destination.isEmpty() || !(alpha > 0.0f))
        return;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.width);
    if (stride != image.width * 4)
        return;
    // cairo only reads the pixels here; the surface borrows the bitmap's memory.
    CairoSurfaceHandle source(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data())),
        CAIRO_FORMAT_ARGB32, image.width, image.height, stride));
    cairo_t* c = cr.get();
    cairo_save(c);
    cairo_rectangle(c, destination.left, destination.top, destination.getWidth(),
                    destination.getHeight());
    cairo_clip(c);
    cairo_set_source_surface(c, source.get(), destination.left - sourceOffset.x,
                             destination.top - sourceOffset.y);
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_NEAREST);
    if (alpha >= 1.0f)
        cairo_paint(c);
    else
        cairo_paint_with_alpha(c, alpha);
    cairo_restore(c);
}

} // namespace jrq
