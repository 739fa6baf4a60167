/*
 * Paints one indicator lamp in layers, back to front: an optional halo, a shadowed chrome ring,
 * the lens gradient and a white glint. Glow blends the lens from the unlit glass toward the lit
 * colour, so values between 0 and 1 give in-between states.
 */
#include "artwork/pieces/PilotLamp.h"

#include "artwork/draw/Shapes.h"

#include <numbers>

namespace jrq::artwork {

void PilotLamp::draw(cairo_t* cr, double cx, double cy, double radius, double glow,
                     const LampLook& look)
{
    constexpr double kFull = 2 * std::numbers::pi;
    const Rgb colour = look.lit;
    const double ring = radius + look.ringWidth;
    cairo_save(cr);
    // The halo is skipped when glow is zero or below. Its inner alpha scales with glow, reaching
    // 0.6 at full glow, and fades to nothing at haloReach times the lens radius.
    if (glow > 0) {
        const double reach = radius * look.haloReach;
        cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, radius * 0.8, cx, cy, reach);
        cairo_pattern_add_color_stop_rgba(halo, 0, colour.r, colour.g, colour.b, 0.6 * glow);
        cairo_pattern_add_color_stop_rgba(halo, 1, colour.r, colour.g, colour.b, 0);
        cairo_arc(cr, cx, cy, reach, 0, kFull);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    shapes::softDiscShadow(cr, cx, cy, ring, 1.0, 0.5);
    // The ring is a full disc ringWidth pixels wider than the lens. The lens is drawn over it
    // afterwards, so only a rim of chrome stays visible.
    cairo_arc(cr, cx, cy, ring, 0, kFull);
    shapes::setLitGradient(cr, {cx - ring, cy - ring, 2 * ring, 2 * ring},
                           palette::kAluminiumLight, rgb8(40, 41, 44));
    cairo_fill(cr);
    // Lens: unlit glass is dark, lit glass glows to near white at its heart.
    const Rgb body = mix(look.unlit, colour, glow);
    // At glow 1 the heart is the lit colour blended 0.65 toward a warm white. At glow 0 it is the
    // plain unlit glass. The edge stop is darkened to 78% at any glow.
    const Rgb heart = mix(look.unlit, mix(colour, rgb8(255, 250, 235), 0.65), glow);
    cairo_pattern_t* lens = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(lens, 0, heart.r, heart.g, heart.b);
    cairo_pattern_add_color_stop_rgb(lens, 1, body.r * 0.78, body.g * 0.78, body.b * 0.78);
    cairo_arc(cr, cx, cy, radius, 0, kFull);
    cairo_set_source(cr, lens);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    // Specular glint at the top left.
    cairo_arc(cr, cx - radius * 0.36, cy - radius * 0.39, radius * 0.31, 0, kFull);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace jrq::artwork
