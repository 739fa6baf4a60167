/*
 * Paints the over lamp as a filmstrip of square frames stacked top to bottom, one per glow value,
 * each a chrome ring round a red lens that warms toward white as glow rises from 0 to 1.
 */
#include "resources/OverLamp.h"

#include "resources/Palette.h"
#include "resources/Shapes.h"

#include <numbers>

namespace jrq::artwork {

void OverLamp::drawFrame(cairo_t* cr, double x, double y, double size, double glow)
{
    constexpr double kFull = 2 * std::numbers::pi;
    const double cx = x + size / 2;
    const double cy = y + size / 2;
    const double ring = size * 0.36;
    const double lensR = size * 0.27;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, size, size);
    // The clip keeps halo and shadow inside this frame's square so neighbouring frames of the
    // strip stay untouched; the final restore lifts it.
    cairo_clip(cr);
    // Halo on the plate around the lamp.
    if (glow > 0) {
        cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, ring * 0.8, cx, cy, size / 2);
        const Rgb c = palette::kLampRedBright;
        cairo_pattern_add_color_stop_rgba(halo, 0, c.r, c.g, c.b, 0.65 * glow);
        cairo_pattern_add_color_stop_rgba(halo, 1, c.r, c.g, c.b, 0);
        cairo_arc(cr, cx, cy, size / 2, 0, kFull);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    shapes::softDiscShadow(cr, cx, cy, ring, 1.2, 0.55);
    cairo_arc(cr, cx, cy, ring, 0, kFull);
    shapes::setLitGradient(cr, {cx - ring, cy - ring, 2 * ring, 2 * ring},
                           palette::kAluminiumLight, rgb8(44, 45, 48));
    cairo_fill(cr);
    // A near-black disc slightly larger than the lens leaves a thin dark seat between the ring and
    // the glass.
    cairo_arc(cr, cx, cy, lensR + 0.8, 0, kFull);
    cairo_set_source_rgb(cr, 0.05, 0.02, 0.02);
    cairo_fill(cr);
    // The lens: dark red glass warming through to a white-hot heart.
    const Rgb body = mix(palette::kLampRedDark, palette::kLampRedBright, glow);
    // The heart follows glow squared, so it brightens late: at glow 0.5 it has gone a quarter of
    // the way from dark red toward its hot colour while the body is half way.
    const Rgb heart = mix(palette::kLampRedDark, mix(palette::kLampRedBright, rgb8(255, 236, 200), 0.7),
                          glow * glow);
    cairo_pattern_t* lens = cairo_pattern_create_radial(cx, cy, 0, cx, cy, lensR);
    cairo_pattern_add_color_stop_rgb(lens, 0, heart.r, heart.g, heart.b);
    cairo_pattern_add_color_stop_rgb(lens, 1, body.r * 0.75, body.g * 0.75, body.b * 0.75);
    cairo_arc(cr, cx, cy, lensR, 0, kFull);
    cairo_set_source(cr, lens);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    // Glint.
    cairo_arc(cr, cx - lensR * 0.38, cy - lensR * 0.4, lensR * 0.3, 0, kFull);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

void OverLamp::draw(Canvas& canvas, int frameSize, const std::vector<double>& glowPerFrame)
{
    // Frame i is drawn at y = i * frameSize, so all frames fit only on a canvas at least
    // glowPerFrame.size() * frameSize tall.
    for (size_t frame = 0; frame < glowPerFrame.size(); ++frame)
        drawFrame(canvas.cr(), 0, static_cast<double>(frame) * frameSize, frameSize,
                  glowPerFrame[frame]);
}

} // namespace jrq::artwork
