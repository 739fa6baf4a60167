/*
 * Implements the draw context on a cairo context that it owns for its whole life. The rectangle,
 * line and text calls first map their layout coordinates to surface pixels through toSurface or
 * lineEnd. Each call then sets cairo's source, antialiasing and dash state itself, because every
 * call changes that state and nothing relies on what was set before. The clip is kept twice: as
 * clipRect, in layout coordinates shifted by the offset in force when it was set, and as cairo's
 * clip in surface pixels. Text and bitmap drawing wrap their own extra clip in save and restore,
 * so the context's clip is still in place after them.
 */
#include "gui/cairo/CCairoDrawContext.h"

#include "gui/core/CBitmap.h"

#include <cmath>

namespace jrq {

// Everything is drawn in surface pixels (cairo's identity matrix): each call maps its
// layout coordinates itself, so edges land on whole pixels at every scale.
CCairoDrawContext::CCairoDrawContext(cairo_surface_t* surface, const CRect& surfaceSize,
                                     double scale)
    : CDrawContext(scale), cr(cairo_create(surface)), clipRect(surfaceSize)
{
    // Puts the starting clip on cairo as well; the initializer alone only stores the rectangle and
    // leaves cairo unclipped.
    setClipRect(surfaceSize);
}

void CCairoDrawContext::setOffset(const CPoint& newOffset)
{
    // The clip stays where it is on the surface.
    CDrawContext::setOffset(newOffset);
}

void CCairoDrawContext::setClipRect(const CRect& clip)
{
    clipRect = clip;
    // Stored with the current offset added, so getClipRect can take away whatever offset is
    // current later: with offset (10, 0), a clip at x 5 is stored at x 15.
    clipRect.offset(offset.x, offset.y);
    const CRect pixels = toSurface(clip);
    // cairo_clip alone would intersect with the earlier clip, so the old clip is dropped first and
    // the new one replaces it.
    cairo_reset_clip(cr.get());
    cairo_rectangle(cr.get(), pixels.left, pixels.top, pixels.getWidth(), pixels.getHeight());
    cairo_clip(cr.get());
}

CRect CCairoDrawContext::getClipRect() const
{
    CRect clip = clipRect;
    // Subtracts the offset in force now, which need not be the offset that applied when
    // setClipRect ran.
    return clip.offset(-offset.x, -offset.y);
}

void CCairoDrawContext::applyColor(const CColor& color)
{
    // CColor channels run from 0 to 255 and cairo takes 0 to 1: red 255 becomes 1.0 and alpha 128
    // becomes about 0.502.
    cairo_set_source_rgba(cr.get(), color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

void CCairoDrawContext::applyStroke()
{
    cairo_t* c = cr.get();
    // Sets everything a stroke needs. Butt caps make a line stop exactly at its end points instead
    // of running past them.
    applyColor(frameColor);
    const double width = strokeWidth();
    cairo_set_line_width(c, width);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_BUTT);
    cairo_set_antialias(c,
                        drawMode == kAntiAliasing ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    if (lineStyle == kLineOnOffDash) {
        // Dash and gap lengths grow with the line width: a 2-pixel line is drawn as 6 pixels on, 6
        // pixels off.
        const double dashes[] = {3.0 * width, 3.0 * width};
        cairo_set_dash(c, dashes, 2, 0.0);
    } else {
        // Cairo keeps the dash pattern, so it has to be cleared here or a solid stroke would
        // inherit an earlier dash.
        cairo_set_dash(c, nullptr, 0, 0.0);
    }
}

void CCairoDrawContext::drawRect(const CRect& rect, CDrawStyle style)
{
    cairo_t* c = cr.get();
    const CRect pixels = toSurface(rect);
    if (style == kDrawFilled || style == kDrawFilledAndStroked) {
        applyColor(fillColor);
        // A fill does not go through applyStroke, so it sets its own antialiasing from drawMode.
        cairo_set_antialias(c, drawMode == kAntiAliasing ? CAIRO_ANTIALIAS_DEFAULT
                                                         : CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(c, pixels.left, pixels.top, pixels.getWidth(), pixels.getHeight());
        cairo_fill(c);
    }
    if (style == kDrawStroked || style == kDrawFilledAndStroked) {
        // The stroke lies inside the rectangle, on its outermost pixels.
        const double width = strokeWidth();
        // Cairo strokes along the middle of the path, so the path is moved in by half the width. A
        // rectangle 10 pixels wide with width 1 is stroked from 0.5 to 9.5 and covers exactly
        // columns 0 to 9.
        const double half = width * 0.5;
        applyStroke();
        cairo_rectangle(c, pixels.left + half, pixels.top + half, pixels.getWidth() - width,
                        pixels.getHeight() - width);
        cairo_stroke(c);
    }
}

void CCairoDrawContext::drawLine(const CPoint& from, const CPoint& to)
{
    cairo_t* c = cr.get();
    applyStroke();
    // Both end points get the same flags, worked out once from the layout points, before lineEnd
    // maps them.
    const bool horizontal = from.y == to.y;
    const bool vertical = from.x == to.x;
    const CPoint start = lineEnd(from, horizontal, vertical);
    const CPoint end = lineEnd(to, horizontal, vertical);
    cairo_move_to(c, start.x, start.y);
    cairo_line_to(c, end.x, end.y);
    cairo_stroke(c);
}

void CCairoDrawContext::applyFont()
{
    cairo_t* c = cr.get();
    // Dereferences font without checking it, so a font must be set before any text call.
    const CFontDesc& desc = *font;
    cairo_select_font_face(
        c, desc.name,
        (desc.style & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        (desc.style & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // Cairo's matrix is the identity, so the size is scaled here: a 12-point font at scale 2 is
    // selected at 24 surface pixels.
    cairo_set_font_size(c, desc.size * getScale());
}

double CCairoDrawContext::getStringWidth(const char* text)
{
    // Null or empty text measures 0 and leaves the font state alone.
    if (!text || !*text)
        return 0.0;
    applyFont();
    cairo_text_extents_t extents;
    cairo_text_extents(cr.get(), text, &extents);
    // The advance is measured at the scaled font size, in surface pixels; pixelScale converts it
    // back to the layout units that callers work in.
    return pixelScale.toLayout(extents.x_advance);
}

void CCairoDrawContext::drawString(const char* text, const CRect& layoutRect, CHoriTxtAlign align,
                                   bool antialias)
{
    // Nothing is drawn for null or empty text or for an empty rectangle.
    if (!text || !*text || layoutRect.isEmpty())
        return;
    cairo_t* c = cr.get();
    const CRect rect = toSurface(layoutRect);
    applyFont();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options,
                                     antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(c, options);
    // cairo_set_font_options copies the options, so they can be destroyed right after.
    cairo_font_options_destroy(options);

    cairo_text_extents_t textExtents;
    cairo_text_extents(c, text, &textExtents);
    cairo_font_extents_t fontExtents;
    cairo_font_extents(c, &fontExtents);
    double x = rect.left;
    // Alignment uses the advance: centred text starts half the advance to the left of the centre,
    // and right-aligned text ends at rect.right.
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
    // Only the baseline is rounded. For a 20-pixel-high box at top 0 with ascent 12 and descent 4,
    // the baseline is 0 + 2 + 12 = 14.
    cairo_move_to(c, x, std::round(baseline));
    cairo_show_text(c, text);
    cairo_restore(c);
}

void CCairoDrawContext::drawPixels(const CPixelImage& image, const CRect& target,
                                   const CPoint& source, float alpha)
{
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.width);
    // The bitmap's rows are packed at 4 bytes a pixel. If cairo needs any other stride for this
    // width, nothing is drawn.
    if (stride != image.width * 4)
        return;
    // cairo only reads the pixels here; the surface borrows the bitmap's memory.
    CairoSurfaceHandle pixels(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data())),
        CAIRO_FORMAT_ARGB32, image.width, image.height, stride));
    cairo_t* c = cr.get();
    cairo_save(c);
    cairo_rectangle(c, target.left, target.top, target.getWidth(), target.getHeight());
    cairo_clip(c);
    // Places the image so the point source falls on target's top-left: source (0, 64) with target
    // top 10 puts image row 64 at surface row 10.
    cairo_set_source_surface(c, pixels.get(), target.left - source.x, target.top - source.y);
    // Nearest filtering copies pixels without blending them with their neighbours.
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_NEAREST);
    // At full alpha a plain paint is used; below it, the bitmap is faded by alpha.
    if (alpha >= 1.0f)
        cairo_paint(c);
    else
        cairo_paint_with_alpha(c, alpha);
    cairo_restore(c);
}

} // namespace jrq
