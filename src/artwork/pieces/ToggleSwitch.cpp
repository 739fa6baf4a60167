/*
 * Paints the toggle's two frames, off above and on below, through drawFrame. drawFrame places
 * everything on the frame's centre column: a pilot lamp near the top, a hex-nut bushing below the
 * middle, and the lever running from the nut's centre to a tip above it when on or below it when
 * off. drawBushing and drawLever are self-contained path-and-fill helpers. The lever is painted
 * after the bushing, so it lies over the nut.
 */
#include "artwork/pieces/ToggleSwitch.h"

#include "artwork/draw/Shapes.h"
#include "artwork/pieces/PilotLamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jrq::artwork {

namespace {

constexpr double kPi = std::numbers::pi;

void drawBushing(cairo_t* cr, double cx, double cy, double r)
{
    shapes::softDiscShadow(cr, cx, cy, r, 1.5, 0.55);
    // Hex nut.
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        // Vertices at 30, 90, 150, 210, 270 and 330 degrees give points at top and bottom and flat
        // vertical sides left and right.
        const double a = kPi / 6 + k * kPi / 3;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    shapes::setLitGradient(cr, {cx - r, cy - r, 2 * r, 2 * r}, palette::kAluminiumLight,
                           palette::kAluminiumDark);
    cairo_fill(cr);
    // Threaded collar.
    const double collar = r * 0.62;
    cairo_arc(cr, cx, cy, collar, 0, 2 * kPi);
    // The collar's gradient runs opposite to the nut's, so it reads as a separate turned part.
    shapes::setLitGradient(cr, {cx - collar, cy - collar, 2 * collar, 2 * collar},
                           palette::kAluminiumDark, palette::kAluminiumLight);
    cairo_fill(cr);
    // A dark bore at 55 % of the collar radius, where the lever enters.
    cairo_arc(cr, cx, cy, collar * 0.55, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.09);
    cairo_fill(cr);
}

// The lever seen from above at an angle: a tapered chrome bat from the bushing to a ball.
void drawLever(cairo_t* cr, double cx, double cy, double tipY, double baseWidth)
{
    const double tipWidth = baseWidth * 0.7;
    // -1 when the tip is above the pivot (on), +1 when below; it pushes the ball past the tip.
    const double dir = tipY < cy ? -1.0 : 1.0;
    // Shadow cast down-right.
    cairo_move_to(cr, cx - baseWidth / 2 + 2, cy + 1.5);
    cairo_line_to(cr, cx - tipWidth / 2 + 2.5, tipY + 2);
    cairo_line_to(cr, cx + tipWidth / 2 + 2.5, tipY + 2);
    cairo_line_to(cr, cx + baseWidth / 2 + 2, cy + 1.5);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);

    cairo_move_to(cr, cx - baseWidth / 2, cy);
    cairo_line_to(cr, cx - tipWidth / 2, tipY);
    cairo_line_to(cr, cx + tipWidth / 2, tipY);
    cairo_line_to(cr, cx + baseWidth / 2, cy);
    cairo_close_path(cr);
    // The chrome gradient runs across the lever's base width, with the bright streak at 30 % from
    // the left.
    cairo_pattern_t* chrome = cairo_pattern_create_linear(cx - baseWidth / 2, 0, cx + baseWidth / 2, 0);
    cairo_pattern_add_color_stop_rgb(chrome, 0, 0.55, 0.56, 0.58);
    cairo_pattern_add_color_stop_rgb(chrome, 0.3, 0.97, 0.97, 0.98);
    cairo_pattern_add_color_stop_rgb(chrome, 0.65, 0.62, 0.63, 0.66);
    cairo_pattern_add_color_stop_rgb(chrome, 1, 0.30, 0.31, 0.33);
    cairo_set_source(cr, chrome);
    cairo_fill(cr);
    // Ball end.
    const double ball = tipWidth * 0.75;
    // The ball centre sits 20 % of its radius beyond the tip; baseWidth 8.8 gives tipWidth 6.16,
    // ball 4.62 and an offset of about 0.92.
    const double by = tipY + dir * ball * 0.2;
    cairo_arc(cr, cx, by, ball, 0, 2 * kPi);
    cairo_pattern_t* sphere =
        cairo_pattern_create_radial(cx - ball * 0.35, by - ball * 0.35, 0, cx, by, ball);
    cairo_pattern_add_color_stop_rgb(sphere, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(sphere, 0.5, 0.72, 0.73, 0.75);
    cairo_pattern_add_color_stop_rgb(sphere, 1, 0.32, 0.33, 0.35);
    cairo_set_source(cr, sphere);
    cairo_fill(cr);
    cairo_pattern_destroy(sphere);
    cairo_pattern_destroy(chrome);
}

} // namespace

void ToggleSwitch::drawFrame(cairo_t* cr, double x, double y, double w, double h, bool on,
                             Rgb lampColour)
{
    const double side = std::min(w, h);
    const double cx = x + std::round(w / 2);
    // The lamp sits above the lever's reach, so the thrown lever never hides it.
    const double lampY = y + std::round(h * 0.13);
    const double nutY = y + std::round(h * 0.64);
    // For a 40 x 60 frame: side 40, cx 20, lampY 8, nutY 38, nutR 10.8, reach 15.
    const double nutR = side * 0.27;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    PilotLamp::draw(cr, cx, lampY, std::max(2.5, side * 0.12), on ? 1.0 : 0.0, lampColour);
    drawBushing(cr, cx, nutY, nutR);
    const double reach = h * 0.25;
    // On puts the tip 15 above the nut (y 23); off puts it 72 % of that below (y 48.8).
    const double tipY = on ? nutY - reach : nutY + reach * 0.72;
    drawLever(cr, cx, nutY, tipY, side * 0.22);
    cairo_restore(cr);
}

void ToggleSwitch::draw(Canvas& canvas, int frameWidth, int frameHeight, Rgb lampColour)
{
    drawFrame(canvas.cr(), 0, 0, frameWidth, frameHeight, false, lampColour);
    drawFrame(canvas.cr(), 0, frameHeight, frameWidth, frameHeight, true, lampColour);
}

} // namespace jrq::artwork
