#include "artwork/pieces/SlideSwitch.h"

#include "artwork/draw/Shapes.h"
#include "artwork/pieces/PilotLamp.h"

#include <algorithm>
#include <cmath>

namespace jrq::artwork {

void SlideSwitch::drawFrame(cairo_t* cr, double x, double y, double w, double h, int positions,
                            int position, Rgb lampColour)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const bool roomForLamps = w >= 24;
    const double slotWidth = std::max(4.0, std::round(w * (roomForLamps ? 0.22 : 0.36)));
    const double slotX = x + std::round((roomForLamps ? w * 0.40 : w / 2) - slotWidth / 2);
    const double slice = h / positions;
    const double travelTop = y + slice / 2;
    const double capHeight = std::max(6.0, std::round(std::min(slice * 0.62, w * 0.40)));
    const double slotTop = y + std::round(slice / 2 - capHeight / 2) + 1;
    const double slotBottom = y + std::round(h - slice / 2 + capHeight / 2) - 1;
    // The slot, a dark recess with its shadow at the top.
    const Box slot{slotX, slotTop, slotWidth, slotBottom - slotTop};
    shapes::roundedBox(cr, slot, slotWidth / 2);
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.05);
    cairo_fill(cr);
    shapes::bevel(cr, slot.inset(-1), rgb8(10, 10, 12), rgb8(120, 124, 130), 0.7);
    // Pilot dots beside each position.
    if (roomForLamps) {
        const double lampX = x + std::round(w * 0.80);
        for (int k = 0; k < positions; ++k)
            PilotLamp::draw(cr, lampX, std::round(travelTop + k * slice), std::max(2.2, w * 0.07),
                            k == position ? 1.0 : 0.0, lampColour);
    }
    // The slider cap.
    const double capWidth = std::round(std::min(w * (roomForLamps ? 0.55 : 0.86), slotWidth * 2.6));
    const double capX = std::round(slot.centreX() - capWidth / 2);
    const double capY = std::round(travelTop + position * slice - capHeight / 2);
    const Box cap{capX, capY, capWidth, capHeight};
    shapes::softShadow(cr, cap, 2, 1.5, 0.6);
    shapes::roundedBox(cr, cap, 2);
    shapes::setLitGradient(cr, cap, palette::kAluminiumLight, palette::kAluminiumDark);
    cairo_fill(cr);
    // Grip ridges.
    cairo_set_line_width(cr, 1);
    const int ridges = std::max(1, static_cast<int>(capHeight / 3) - 1);
    for (int k = 0; k < ridges; ++k) {
        const double ry = capY + std::round(capHeight / 2 + (k - (ridges - 1) / 2.0) * 3) + 0.5;
        cairo_move_to(cr, capX + 2, ry);
        cairo_line_to(cr, capX + capWidth - 2, ry);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_stroke(cr);
        cairo_move_to(cr, capX + 2, ry + 1);
        cairo_line_to(cr, capX + capWidth - 2, ry + 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_stroke(cr);
    }
    shapes::bevel(cr, cap, rgb8(255, 255, 255), rgb8(20, 20, 22), 0.5);
    cairo_restore(cr);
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
