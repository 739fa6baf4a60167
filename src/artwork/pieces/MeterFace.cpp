/*
 * Paints a meter's cream card and its needle. The card is a radial cream gradient with a stepped
 * shadow along its top and left edges. The needle is a thin stroke between two radii from the
 * pivot, drawn over a layered shadow that is offset down and right.
 */
#include "artwork/pieces/MeterFace.h"

#include "artwork/draw/Palette.h"
#include "artwork/draw/PixelGrid.h"

#include <cmath>

namespace jrq::artwork {

void MeterFace::drawCard(cairo_t* cr, const Box& box)
{
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    // The gradient's centre sits at 35% of the height, above the middle, so the brightest area is
    // high on the card. Its radius of 62% of the width lets the shade reach the corners.
    cairo_pattern_t* card = cairo_pattern_create_radial(
        box.centreX(), box.y + box.h * 0.35, 0, box.centreX(), box.y + box.h * 0.35, box.w * 0.62);
    const Rgb light = palette::kMeterCream;
    const Rgb shade = palette::kMeterCreamShade;
    cairo_pattern_add_color_stop_rgb(card, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(card, 0.75, light.r * 0.98, light.g * 0.98, light.b * 0.97);
    cairo_pattern_add_color_stop_rgb(card, 1, shade.r, shade.g, shade.b);
    cairo_set_source(cr, card);
    cairo_fill(cr);
    cairo_pattern_destroy(card);
    // The rim's shadow on the card, top and left.
    for (int i = 0; i < 4; ++i) {
        // Each pass fills a one-pixel row along the top and a one-pixel column along the left, one
        // pixel further in than the pass before. The alpha falls 0.22, 0.17, 0.12, 0.07, so the
        // shadow fades out over four pixels. The column starts one row below that pass's row.
        PixelGrid::rectangle(cr, {box.x, box.y + i, box.w, 1});
        PixelGrid::rectangle(cr, {box.x + i, box.y + i + 1, 1, box.h - i - 1});
        cairo_set_source_rgba(cr, 0, 0, 0, 0.22 - i * 0.05);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void MeterFace::drawNeedle(cairo_t* cr, double px, double py, double inner, double outer,
                           double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Soft shadow on the card, cast down and right.
    for (int i = 0; i < 3; ++i) {
        // Three strokes widen from 1.2 to 3.6 pixels while their alpha falls from 0.14 to 0.07.
        // Stacked, they form a shadow that is darkest along its middle, offset 2.5 pixels right
        // and 3 down from the needle.
        cairo_set_line_width(cr, 1.2 + i * 1.2);
        cairo_set_source_rgba(cr, 0.25, 0.2, 0.1, 0.14 - i * 0.035);
        cairo_move_to(cr, px + 2.5 + c * inner, py + 3 + s * inner);
        cairo_line_to(cr, px + 2.5 + c * outer, py + 3 + s * outer);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1.3);
    cairo_set_source_rgb(cr, palette::kNeedle.r, palette::kNeedle.g, palette::kNeedle.b);
    cairo_move_to(cr, px + c * inner, py + s * inner);
    cairo_line_to(cr, px + c * outer, py + s * outer);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace jrq::artwork
