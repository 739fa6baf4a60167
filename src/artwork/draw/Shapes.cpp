/*
 * Cairo path and source helpers shared by the artwork pieces. Most of them set a source or add a
 * path and leave filling or stroking to the caller, while softShadow, softDiscShadow and bevel
 * paint at once. The shadows are offset down-right by kShadowDx and kShadowDy. bevel uses
 * PixelGrid to stroke whole-pixel lines in image space.
 */
#include "artwork/draw/Shapes.h"

#include "artwork/draw/PixelGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jrq::artwork::shapes {

void setColour(cairo_t* cr, Rgb colour, double alpha)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void roundedBox(cairo_t* cr, const Box& box, double radius)
{
    // The radius is clamped to half the shorter side. A 10 by 4 box with radius 3 gets r = 2, so
    // its ends become half circles.
    const double r = std::min({radius, box.w / 2, box.h / 2});
    constexpr double kQuarter = std::numbers::pi / 2;
    // Starting a new sub-path keeps the first arc from being joined to the current point. The arcs
    // run clockwise, beginning at the top-right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right() - r, box.y + r, r, -kQuarter, 0);
    cairo_arc(cr, box.right() - r, box.bottom() - r, r, 0, kQuarter);
    cairo_arc(cr, box.x + r, box.bottom() - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, box.x + r, box.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void setLitGradient(cairo_t* cr, const Box& box, Rgb lit, Rgb shaded)
{
    // The gradient ends 60 % of the way along the bottom edge, so the shading falls more steeply
    // downward than across, whatever the box's width.
    cairo_pattern_t* gradient =
        cairo_pattern_create_linear(box.x, box.y, box.x + box.w * 0.6, box.bottom());
    cairo_pattern_add_color_stop_rgb(gradient, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, shaded.r, shaded.g, shaded.b);
    cairo_set_source(cr, gradient);
    // cairo_set_source holds its own reference to the pattern, so the local reference can be
    // released at once.
    cairo_pattern_destroy(gradient);
}

void setGlow(cairo_t* cr, const Box& box, Rgb lamp)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(box.centreX(), box.centreY(), 0,
                                                        box.centreX(), box.centreY(), box.w * 0.72);
    // The heart colour is 52 % of the way from the lamp colour toward a warm near-white. The edge
    // colour is the lamp darkened to 82 %.
    const Rgb heart = mix(lamp, rgb8(255, 252, 235), 0.52);
    const Rgb edge = scaled(lamp, 0.82);
    cairo_pattern_add_color_stop_rgb(glow, 0, heart.r, heart.g, heart.b);
    cairo_pattern_add_color_stop_rgb(glow, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
}

void softShadow(cairo_t* cr, const Box& box, double radius, double spread, double opacity)
{
    // With spread 2.5 there are 3 outlines, grown by 0.833, 1.667 and 2.5 pixels, each filled at a
    // third of the opacity. They are drawn largest first, and where they overlap they build up, so
    // the shadow is darkest near the box.
    const int steps = std::max(1, static_cast<int>(std::ceil(spread)));
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        roundedBox(cr, box.inset(-grow).offset(kShadowDx, kShadowDy), radius + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, opacity / steps);
        cairo_fill(cr);
    }
}

void softDiscShadow(cairo_t* cr, double cx, double cy, double radius, double spread, double opacity)
{
    cairo_pattern_t* shadow =
        cairo_pattern_create_radial(cx + kShadowDx, cy + kShadowDy, radius * 0.6, cx + kShadowDx,
                                    cy + kShadowDy, radius + spread);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, opacity);
    // The gradient runs from 0.6 r to r + spread, so this stop falls at the disc's own edge. For r
    // = 10 and spread 4, the stop is at 4 / 8 = 0.5.
    cairo_pattern_add_color_stop_rgba(shadow, (radius - radius * 0.6) / (radius * 0.4 + spread), 0,
                                      0, 0, opacity * 0.8);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shadow);
    cairo_arc(cr, cx + kShadowDx, cy + kShadowDy, radius + spread, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
}

void bevel(cairo_t* cr, const Box& box, Rgb light, Rgb dark, double alpha)
{
    // Drawn in image pixels: the box's edges on whole pixels and lines a whole number of
    // pixels wide (t), so the bevel is as crisp at every scale as at 100 %, where t is one.
    const Box p = PixelGrid::toPixels(cr, box);
    // t is a whole number of image pixels, and it is at least 1.
    const double t = PixelGrid::linePixels(cr);
    // The guard restores the context at the end of the scope, which also undoes the line width and
    // antialias changes below.
    const PixelGrid::ImageSpace pixels(cr);
    cairo_set_line_width(cr, t);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    setColour(cr, light, alpha);
    // Centring each stroke half of t inside the edge makes it cover whole pixel rows. The light
    // lines stop t short of the far corners, and the dark lines cover those corners.
    cairo_move_to(cr, p.x + t / 2, p.bottom() - t);
    cairo_line_to(cr, p.x + t / 2, p.y + t / 2);
    cairo_line_to(cr, p.right() - t, p.y + t / 2);
    cairo_stroke(cr);
    setColour(cr, dark, alpha);
    cairo_move_to(cr, p.right() - t / 2, p.y + t);
    cairo_line_to(cr, p.right() - t / 2, p.bottom() - t / 2);
    cairo_line_to(cr, p.x + t, p.bottom() - t / 2);
    cairo_stroke(cr);
}

} // namespace jrq::artwork::shapes
