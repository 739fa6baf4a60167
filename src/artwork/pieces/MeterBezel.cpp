#include "artwork/pieces/MeterBezel.h"

#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

#include <numbers>

namespace jrq::artwork {

namespace {

constexpr double kPi = std::numbers::pi;

void housingPath(cairo_t* cr, double w, double h, const BezelGeometry& g)
{
    const double shoulder = h * 0.58; // top of the housing away from the hood
    const double hoodR = 15;
    cairo_move_to(cr, 0, shoulder);
    cairo_line_to(cr, g.pivotX - hoodR - 6, shoulder);
    cairo_curve_to(cr, g.pivotX - hoodR - 1, shoulder, g.pivotX - hoodR, g.pivotY - hoodR * 0.7,
                   g.pivotX, g.pivotY - hoodR * 0.78);
    cairo_curve_to(cr, g.pivotX + hoodR, g.pivotY - hoodR * 0.7, g.pivotX + hoodR + 1, shoulder,
                   g.pivotX + hoodR + 6, shoulder);
    cairo_line_to(cr, w, shoulder);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
}

} // namespace

void MeterBezel::draw(Canvas& canvas, const BezelGeometry& g)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    cairo_save(cr);
    // Glass: clear at its top edge (so no seam shows on the card above the bezel), with a
    // faint cool tint growing toward the housing and a soft diagonal reflection.
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, 0, 0, h * 0.6);
    cairo_pattern_add_color_stop_rgba(glass, 0, 0.85, 0.9, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.85, 0.9, 1, 0.16);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    cairo_move_to(cr, w * 0.08, h * 0.6);
    cairo_line_to(cr, w * 0.20, 0);
    cairo_line_to(cr, w * 0.30, 0);
    cairo_line_to(cr, w * 0.18, h * 0.6);
    cairo_close_path(cr);
    cairo_pattern_t* streak = cairo_pattern_create_linear(0, 0, 0, h * 0.6);
    cairo_pattern_add_color_stop_rgba(streak, 0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(streak, 1, 1, 1, 1, 0.18);
    cairo_set_source(cr, streak);
    cairo_fill(cr);
    cairo_pattern_destroy(streak);
    // The housing's shadow on the card, then the housing itself.
    cairo_save(cr);
    cairo_translate(cr, 0, -2.5);
    housingPath(cr, w, h + 2.5, g);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    housingPath(cr, w, h, g);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, h * 0.45, 0, h);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.26, 0.27, 0.29);
    cairo_pattern_add_color_stop_rgb(body, 0.25, 0.12, 0.12, 0.13);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.07, 0.07, 0.08);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Lit edge along the housing's top.
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_stroke(cr);
    // The lamp's seat: a dark ring the lamp bitmap is drawn into.
    const double lx = g.lampX + g.lampSize / 2;
    const double ly = g.lampY + g.lampSize / 2;
    cairo_arc(cr, lx, ly, g.lampSize * 0.46, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.035);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace jrq::artwork
