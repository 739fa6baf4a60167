#include "artwork/pieces/KnobCap.h"

#include "artwork/draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jrq::artwork {

namespace {

constexpr double kPi = std::numbers::pi;

// Screen direction of a sweep angle (y grows downward).
struct Direction {
    double dx;
    double dy;
};
Direction direction(double sweepRadians) { return {std::sin(sweepRadians), -std::cos(sweepRadians)}; }

// How much a surface facing the screen angle theta catches the top-left light (0..1).
double lit(double theta) { return 0.5 + 0.5 * std::cos(theta - shapes::kLightAngle); }

void drawSkirt(cairo_t* cr, double cx, double cy, double radius, double sweep,
               const KnobStyle& style)
{
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    shapes::setLitGradient(cr, {cx - radius, cy - radius, 2 * radius, 2 * radius},
                           style.skirtLight, style.skirt);
    cairo_fill(cr);
    // Knurling: ridges around the rim, each as bright as its facet faces the light. They
    // turn with the knob; their light does not.
    const int ridges = std::max(24, static_cast<int>(std::round(radius * 2.4 / 2)) * 2);
    const double inner = radius * (style.topRatio + 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, std::max(0.8, 2 * kPi * radius / ridges * 0.42));
    for (int k = 0; k < ridges; ++k) {
        const double theta = sweep + 2 * kPi * k / ridges; // screen angle of the ridge
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        const Rgb colour = mix(scaled(style.skirt, 0.6), scaled(style.skirtLight, 1.5), lit(theta));
        shapes::setColour(cr, colour, 0.85);
        cairo_move_to(cr, cx + c * inner, cy + s * inner);
        cairo_line_to(cr, cx + c * (radius - 0.6), cy + s * (radius - 0.6));
        cairo_stroke(cr);
    }
    // The rim's edge: a thin light arc on the lit side, dark on the other.
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, cx, cy, radius - 0.5, 0, 2 * kPi);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius,
                                                       cy + radius);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(rim, 0.55, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

// Spun aluminium: the anisotropic sheen of concentric machining, two bright sectors along
// the light's axis; drawn as fine wedges because cairo has no conic gradient.
void drawTop(cairo_t* cr, double cx, double cy, double radius)
{
    // Chamfer: a ring lit on the top-left, shaded on the bottom-right.
    cairo_arc(cr, cx, cy, radius + 1.2, 0, 2 * kPi);
    cairo_pattern_t* chamfer = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius,
                                                           cy + radius);
    cairo_pattern_add_color_stop_rgb(chamfer, 0, 0.95, 0.95, 0.96);
    cairo_pattern_add_color_stop_rgb(chamfer, 1, 0.20, 0.21, 0.22);
    cairo_set_source(cr, chamfer);
    cairo_fill(cr);
    cairo_pattern_destroy(chamfer);

    constexpr int kWedges = 96;
    for (int k = 0; k < kWedges; ++k) {
        const double a0 = 2 * kPi * k / kWedges;
        const double a1 = 2 * kPi * (k + 1.15) / kWedges;
        const double mid = (a0 + a1) / 2;
        const double sheen = 0.60 + 0.22 * std::cos(2 * (mid - shapes::kLightAngle)) +
                             0.07 * std::cos(mid - shapes::kLightAngle);
        const Rgb colour = mix(palette::kAluminiumDark, palette::kAluminiumLight, sheen);
        shapes::setColour(cr, colour);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, a0, a1);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Machining rings, faint.
    cairo_set_line_width(cr, 0.5);
    for (double r = radius * 0.25; r < radius; r += std::max(1.5, radius / 9)) {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
        cairo_stroke(cr);
    }
    // A little dome: darker toward the edge.
    cairo_pattern_t* dome = cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.3, 0,
                                                        cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(dome, 0, 1, 1, 1, 0.10);
    cairo_pattern_add_color_stop_rgba(dome, 0.8, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(dome, 1, 0, 0, 0, 0.22);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
}

void drawPointer(cairo_t* cr, double cx, double cy, double radius, double top, double sweep,
                 const KnobStyle& style)
{
    const Direction d = direction(sweep);
    const double width = std::max(1.6, radius * 0.10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The engraving's lit lower wall, then the groove.
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_move_to(cr, cx + d.dx * top * 0.22 + 0.5, cy + d.dy * top * 0.22 + 0.6);
    cairo_line_to(cr, cx + d.dx * (top - width) + 0.5, cy + d.dy * (top - width) + 0.6);
    cairo_stroke(cr);
    shapes::setColour(cr, style.pointer);
    cairo_move_to(cr, cx + d.dx * top * 0.22, cy + d.dy * top * 0.22);
    cairo_line_to(cr, cx + d.dx * (top - width), cy + d.dy * (top - width));
    cairo_stroke(cr);
    // The mark on the skirt, continuing the pointer's line.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, std::max(1.6, radius * 0.11));
    shapes::setColour(cr, style.skirtMark);
    cairo_move_to(cr, cx + d.dx * (top + 1.6), cy + d.dy * (top + 1.6));
    cairo_line_to(cr, cx + d.dx * (radius - 0.8), cy + d.dy * (radius - 0.8));
    cairo_stroke(cr);
}

} // namespace

double KnobCap::radiusForCell(double width, double height)
{
    const double side = std::min(width, height);
    return std::floor(side / 2 - std::max(2.5, side * 0.07));
}

void KnobCap::draw(cairo_t* cr, double cx, double cy, double radius, double sweepDegrees,
                   const KnobStyle& style)
{
    const double sweep = sweepDegrees * kPi / 180;
    const double top = radius * style.topRatio;
    cairo_save(cr);
    shapes::softDiscShadow(cr, cx, cy, radius, std::max(2.0, radius * 0.10), 0.6);
    // The knurl's screen angle: the ridge pattern turns with the pointer.
    drawSkirt(cr, cx, cy, radius, sweep, style);
    drawTop(cr, cx, cy, top);
    drawPointer(cr, cx, cy, radius, top, sweep, style);
    cairo_restore(cr);
}

} // namespace jrq::artwork
