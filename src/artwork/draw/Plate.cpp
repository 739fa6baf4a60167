#include "artwork/draw/Plate.h"

#include "artwork/draw/PixelGrid.h"

#include <cmath>

namespace jrq::artwork {

namespace {

// A linear gradient from the top-left corner (0) to the bottom-right corner (1) whose
// half-way line runs through the top-right and bottom-left corners: the light turns at those
// corners whatever the box's proportions, so a wide panel's top edge stays on the shaded
// side along its whole length. (A gradient along the diagonal itself turns half-way along a
// wide box's top edge.)
cairo_pattern_t* cornerToCornerLight(const Box& box)
{
    // The direction across the line between the top-right and bottom-left corners, scaled so
    // that the top-left and bottom-right corners sit at the gradient's ends.
    const double reach = box.w * box.h / (box.w * box.w + box.h * box.h);
    const double dx = box.h * reach;
    const double dy = box.w * reach;
    return cairo_pattern_create_linear(box.centreX() - dx, box.centreY() - dy, box.centreX() + dx,
                                       box.centreY() + dy);
}

} // namespace

void Plate::raised(cairo_t* cr, const Box& area, Rgb face, double radius)
{
    const Box box = PixelGrid::snap(cr, area);
    cairo_save(cr);
    shapes::softShadow(cr, box, radius, 2.5, 0.45);
    shapes::roundedBox(cr, box, radius);
    shapes::setLitGradient(cr, box, scaled(face, 1.10), scaled(face, 0.88));
    cairo_fill(cr);
    // Edge light along the top and left, shade along the bottom and right.
    const double edgeWidth = PixelGrid::lineWidth(cr);
    cairo_set_line_width(cr, edgeWidth);
    shapes::roundedBox(cr, box.inset(edgeWidth / 2), radius - edgeWidth / 2);
    cairo_pattern_t* edge = cairo_pattern_create_linear(box.x, box.y, box.right(), box.bottom());
    cairo_pattern_add_color_stop_rgba(edge, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(edge, 0.5, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(edge, 0.51, 0, 0, 0, 0.10);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, edge);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
    cairo_restore(cr);
}

void Plate::recessed(cairo_t* cr, const Box& area, Rgb floor, double radius)
{
    const Box box = PixelGrid::snap(cr, area);
    cairo_save(cr);
    shapes::roundedBox(cr, box, radius);
    shapes::setLitGradient(cr, box, scaled(floor, 0.92), scaled(floor, 1.06));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The wall's shadow falls inside the top-left edge.
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 3; ++i) {
        shapes::roundedBox(cr, box.offset(1 + i * 0.5, 1 + i * 0.5).inset(-0.5), radius);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.28 - i * 0.08);
        cairo_stroke(cr);
    }
    cairo_reset_clip(cr);
    // The machined lip: dark top-left, catching the light bottom-right.
    cairo_pattern_t* lip = cornerToCornerLight(box);
    cairo_pattern_add_color_stop_rgba(lip, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(lip, 0.5, 0, 0, 0, 0.2);
    cairo_pattern_add_color_stop_rgba(lip, 0.51, 1, 1, 1, 0.06);
    cairo_pattern_add_color_stop_rgba(lip, 1, 1, 1, 1, 0.28);
    const double lipWidth = PixelGrid::lineWidth(cr);
    cairo_set_line_width(cr, lipWidth);
    shapes::roundedBox(cr, box.inset(lipWidth / 2), radius - lipWidth / 2);
    cairo_set_source(cr, lip);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
    cairo_restore(cr);
}

void Plate::panelAround(cairo_t* cr, const Box& control, double margin, Rgb floor)
{
    recessed(cr, control.inset(-margin), floor, 4);
}

void Plate::well(cairo_t* cr, const Box& area, Rgb floor)
{
    const Box box = PixelGrid::snap(cr, area);
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    shapes::setColour(cr, floor);
    cairo_fill(cr);
    shapes::bevel(cr, box.inset(-1), rgb8(0, 0, 0), rgb8(110, 114, 120), 0.8);
    cairo_restore(cr);
}

} // namespace jrq::artwork
