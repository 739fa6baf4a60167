// Small drawing helpers every piece uses: colours, rounded boxes, soft shadows and the one
// light direction (from the top left) expressed as a gradient across a box.
#pragma once

#include "artwork/draw/Palette.h"

#include <cairo.h>

namespace jrq::artwork {

struct Box {
    double x;
    double y;
    double w;
    double h;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double centreX() const { return x + w / 2; }
    double centreY() const { return y + h / 2; }
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Box offset(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

namespace shapes {

// The light falls from the top left: highlights face up-left, shadows fall down-right.
inline constexpr double kLightAngle = -2.356194490192345; // -135 degrees, screen coordinates
inline constexpr double kShadowDx = 1.0;
inline constexpr double kShadowDy = 1.5;

void setColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
void roundedBox(cairo_t* cr, const Box& box, double radius);
// A gradient from the lit top-left corner to the shaded bottom-right corner of the box.
void setLitGradient(cairo_t* cr, const Box& box, Rgb lit, Rgb shaded);
// A lit lens across a box: near white at its heart, the lamp's colour toward its edge.
void setGlow(cairo_t* cr, const Box& box, Rgb lamp);
// A blurred shadow of a rounded box, built from stacked translucent outlines.
void softShadow(cairo_t* cr, const Box& box, double radius, double spread, double opacity);
// A blurred shadow of a disc.
void softDiscShadow(cairo_t* cr, double cx, double cy, double radius, double spread,
                    double opacity);
// One-pixel bevel lines inside a pixel-aligned box: light top and left, dark bottom and right.
void bevel(cairo_t* cr, const Box& box, Rgb light, Rgb dark, double alpha = 1.0);

} // namespace shapes

} // namespace jrq::artwork
