#include "artwork/pieces/NeedleMeterStrip.h"

#include "artwork/pieces/MeterFace.h"
#include "artwork/pieces/MeterScale.h"
#include "layout/NeedleLaws.h"

#include <numbers>

namespace jrq::artwork {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSwing = kPi / 2; // 90 degrees, symmetric about vertical

double angleOfPosition(double position)
{
    return -kPi / 2 - kSwing / 2 + kSwing * position;
}

std::vector<ScaleMark> marksFor(MeterScaleKind scale)
{
    if (scale == MeterScaleKind::Normal)
        return {{-20, "20"},   {-15, nullptr}, {-10, "10"}, {-7, "7"}, {-5, "5"},
                {-4, nullptr}, {-3, "3"},      {-2, "2"},   {-1, "1"}, {0, "0"},
                {1, "1"},      {2, "2"},       {3, "3"}};
    return {{-40, "40"},   {-30, nullptr}, {-20, "20"},   {-15, nullptr}, {-10, "10"},
            {-8, nullptr}, {-6, "6"},      {-4, nullptr}, {-3, "3"},      {-2, nullptr},
            {-1, nullptr}, {0, "0"},       {1, nullptr},  {2, nullptr},   {3, "3"}};
}

// The movement's hood over the pivot at the bottom edge of the window: a low dome of dark
// metal with a lit rim.
void drawHood(cairo_t* cr, double cx, double bottom, double radius)
{
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    cairo_scale(cr, 1, 0.32);
    cairo_arc(cr, 0, 0, radius, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, bottom - radius * 0.32, 0, bottom);
    cairo_pattern_add_color_stop_rgb(metal, 0, 0.42, 0.42, 0.44);
    cairo_pattern_add_color_stop_rgb(metal, 0.35, 0.20, 0.20, 0.21);
    cairo_pattern_add_color_stop_rgb(metal, 1, 0.10, 0.10, 0.11);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
}

} // namespace

double NeedleMeterStrip::needlePosition(double level, MeterScaleKind scale)
{
    return layout::movieNeedlePosition(level, scale == MeterScaleKind::Wide);
}

void NeedleMeterStrip::draw(Canvas& canvas, int frameWidth, int frameHeight, int frames,
                            MeterScaleKind scale)
{
    // Pivot below the window, so the needle sweeps a flat arc across the card.
    const double px = frameWidth / 2.0;
    const double py = frameHeight * 1.49;
    const double arc = frameHeight * 1.08;
    MeterGeometry geometry{
        px,   py,
        arc,  arc + 9,
        1.44, [scale](double level) {
                               return angleOfPosition(needlePosition(level, scale)); }};
    // One card, then each frame is the card plus its needle. The card has the strip's scale
    // (its frame's image pixels), so it is copied pixel for pixel, not resampled.
    Canvas card(frameWidth, frameHeight, canvas.pixelWidth(), canvas.pixelHeight() / frames);
    MeterFace::drawCard(card.cr(),
                        {0, 0, static_cast<double>(frameWidth), static_cast<double>(frameHeight)});
    MeterScale::draw(card.cr(), geometry, marksFor(scale),
                     scale == MeterScaleKind::Normal ? "VU" : "dB", px, frameHeight * 0.80);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < frames; ++frame) {
        const double top = static_cast<double>(frame) * frameHeight;
        cairo_save(cr);
        cairo_rectangle(cr, 0, top, frameWidth, frameHeight);
        cairo_clip(cr);
        cairo_set_source_surface(cr, card.surface(), 0, top);
        cairo_paint(cr);
        const double position = layout::movieFramePosition(frame, frames);
        MeterFace::drawNeedle(cr, px, py + top, py - frameHeight + 1, arc + 5,
                              angleOfPosition(position));
        drawHood(cr, px, top + frameHeight, frameWidth * 0.15);
        cairo_restore(cr);
    }
}

} // namespace jrq::artwork
