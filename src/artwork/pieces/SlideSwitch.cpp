#include "artwork/pieces/SlideSwitch.h"

#include "artwork/draw/PixelGrid.h"
#include "artwork/draw/Shapes.h"
#include "artwork/pieces/PilotLamp.h"

#include <algorithm>
#include <cmath>

namespace jrq::artwork {

namespace {

bool roomForLamps(double w)
{
    return w >= 24;
}

double slotWidth(double w)
{
    return std::max(4.0, std::round(w * (roomForLamps(w) ? 0.22 : 0.36)));
}

double capHeight(double w, double h, int positions)
{
    return std::max(6.0, std::round(std::min(h / positions * 0.62, w * 0.40)));
}

// The cap snapped to the image's pixels. An edge exactly halfway between two pixels (a cap
// three layout pixels down lands on 4.5 at 150 %) would round down and right, leaving the
// cap half a pixel low in its slice above its shadow; nudged a hair toward the light, it
// goes up and left instead, and the cap keeps the balance of its 100 % frame.
Box snapCap(cairo_t* cr, const Box& cap)
{
    constexpr double kTowardLight = -1e-6; // far below a pixel, enough to tip a halfway edge
    return PixelGrid::snap(cr, cap.offset(kTowardLight, kTowardLight));
}

} // namespace

Box SlideSwitch::slot(double x, double y, double w, double h, int positions)
{
    const double width = slotWidth(w);
    const double slice = h / positions;
    const double cap = capHeight(w, h, positions);
    const double left = x + std::round((roomForLamps(w) ? w * 0.40 : w / 2) - width / 2);
    const double top = y + std::round(slice / 2 - cap / 2) + 1;
    const double bottom = y + std::round(h - slice / 2 + cap / 2) - 1;
    return {left, top, width, bottom - top};
}

Box SlideSwitch::cap(double x, double y, double w, double h, int positions, int position)
{
    const Box recess = slot(x, y, w, h, positions);
    const double slice = h / positions;
    const double height = capHeight(w, h, positions);
    const double width =
        std::round(std::min(w * (roomForLamps(w) ? 0.55 : 0.86), slotWidth(w) * 2.6));
    return {std::round(recess.centreX() - width / 2),
            std::round(y + slice / 2 + position * slice - height / 2), width, height};
}

void SlideSwitch::drawFrame(cairo_t* cr, double x, double y, double w, double h, int positions,
                            int position, Rgb lampColour)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const double slice = h / positions;
    const double travelTop = y + slice / 2;
    // The slot, a dark recess with its shadow at the top. Its box and the cap's are in
    // layout pixels; snapped to the image's pixels their straight sides stay crisp at
    // every scale (at 100 % they already are whole pixels and do not move).
    const Box slot = PixelGrid::snap(cr, SlideSwitch::slot(x, y, w, h, positions));
    shapes::roundedBox(cr, slot, slot.w / 2);
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.05);
    cairo_fill(cr);
    shapes::bevel(cr, slot.inset(-1), rgb8(10, 10, 12), rgb8(120, 124, 130), 0.7);
    // Pilot dots beside each position.
    if (roomForLamps(w)) {
        const double lampX = x + std::round(w * 0.80);
        for (int k = 0; k < positions; ++k)
            PilotLamp::draw(cr, lampX, std::round(travelTop + k * slice), std::max(2.2, w * 0.07),
                            k == position ? 1.0 : 0.0, lampColour);
    }
    // The slider cap.
    const Box cap = snapCap(cr, SlideSwitch::cap(x, y, w, h, positions, position));
    shapes::softShadow(cr, cap, 2, 1.5, 0.6);
    shapes::roundedBox(cr, cap, 2);
    shapes::setLitGradient(cr, cap, palette::kAluminiumLight, palette::kAluminiumDark);
    cairo_fill(cr);
    drawRidges(cr, cap);
    shapes::bevel(cr, cap, rgb8(255, 255, 255), rgb8(20, 20, 22), 0.5);
    cairo_restore(cr);
}

void SlideSwitch::drawRidges(cairo_t* cr, const Box& cap)
{
    // Grip ridges: a dark line over a light one, three layout pixels apart, each a crisp
    // line of whole image pixels.
    const double lineWidth = PixelGrid::lineWidth(cr);
    const int ridges = std::max(1, static_cast<int>(std::round(cap.h) / 3) - 1);
    for (int k = 0; k < ridges; ++k) {
        const double ry = cap.y + std::round(cap.h / 2 + (k - (ridges - 1) / 2.0) * 3);
        const Box dark = PixelGrid::snap(cr, {cap.x + 2, ry, cap.w - 4, 1});
        cairo_rectangle(cr, dark.x, dark.y, dark.w, lineWidth);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
        cairo_rectangle(cr, dark.x, dark.y + lineWidth, dark.w, lineWidth);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
}

void SlideSwitch::draw(Canvas& canvas, int frameWidth, int frameHeight, int positions,
                       Rgb lampColour)
{
    const int frames = canvas.height() / frameHeight;
    for (int frame = 0; frame < frames; ++frame)
        drawFrame(canvas.cr(), 0, frame * frameHeight, frameWidth, frameHeight, positions,
                  std::min(frame, positions - 1), lampColour);
}

} // namespace jrq::artwork
