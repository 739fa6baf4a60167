/*
 * Prints a meter's scale on a card: a red band past 0 dB, the black arc, a tick and optional
 * number for each mark, minus and plus signs inside the arc's ends, and a title. Every angle comes
 * from the geometry's angleOf applied to a linear level, so the marks, given in decibels, are
 * converted first.
 */
#include "artwork/pieces/MeterScale.h"

#include "artwork/draw/Legend.h"
#include "artwork/draw/Shapes.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace jrq::artwork {

// Converts decibels to linear amplitude. For example, 0 dB gives 1, -20 dB gives 0.1 and +3 dB
// gives about 1.41.
double MeterScale::levelOfDecibels(double decibels) { return std::pow(10.0, decibels / 20.0); }

void MeterScale::draw(cairo_t* cr, const MeterGeometry& meter, const std::vector<ScaleMark>& marks,
                      const char* legend, double legendX, double legendY)
{
    // With no marks there is no front mark to read the start angle from, so nothing is drawn.
    if (marks.empty())
        return;
    const double px = meter.pivotX;
    const double py = meter.pivotY;
    const double r = meter.arcRadius;
    // The arc starts at the first mark, so marks are expected in rising order. It ends at
    // maxLevel, not at the last mark.
    const double start = meter.angleOf(levelOfDecibels(marks.front().decibels));
    const double zero = meter.angleOf(1.0);
    const double end = meter.angleOf(meter.maxLevel);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Red zone: a band outside the arc from 0 dB to the end.
    cairo_set_line_width(cr, 3.5);
    shapes::setColour(cr, palette::kMeterRed);
    // The band sits 2 pixels outside the arc and runs from level 1.0 to the end. cairo_arc runs
    // toward increasing angles, so angleOf must grow with level for the band and arc to span the
    // scale.
    cairo_arc(cr, px, py, r + 2.0, zero, end);
    cairo_stroke(cr);
    // The arc.
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, palette::kMeterInk);
    cairo_arc(cr, px, py, r, start, end);
    cairo_stroke(cr);
    LegendStyle numbers;
    numbers.capHeight = 5;
    numbers.letterSpacing = 0;
    for (const ScaleMark& mark : marks) {
        const double a = meter.angleOf(levelOfDecibels(mark.decibels));
        const double c = std::cos(a);
        const double s = std::sin(a);
        const bool major = mark.label != nullptr;
        // Only marks above 0 dB are red. The 0 mark itself stays black even though the red band
        // starts there.
        const bool red = mark.decibels > 0;
        cairo_set_line_width(cr, major ? 1.3 : 1.0);
        shapes::setColour(cr, red ? palette::kMeterRed : palette::kMeterInk);
        // Major ticks start one pixel inside the arc and reach 5.5 pixels out. Minor ticks start
        // on the arc and reach 3.5 pixels out.
        cairo_move_to(cr, px + c * (r - (major ? 1 : 0)), py + s * (r - (major ? 1 : 0)));
        cairo_line_to(cr, px + c * (r + (major ? 5.5 : 3.5)), py + s * (r + (major ? 5.5 : 3.5)));
        cairo_stroke(cr);
        if (major) {
            numbers.colour = red ? palette::kMeterRed : palette::kMeterInk;
            Legend::drawText(cr, mark.label, px + c * meter.labelRadius,
                             py + s * meter.labelRadius + numbers.capHeight / 2, Align::Centre,
                             numbers);
        }
    }
    // Minus and plus at the ends of the arc.
    LegendStyle signs = numbers;
    signs.capHeight = 6;
    signs.colour = palette::kMeterInk;
    // The signs sit 8 pixels inside the arc at its start and end angles, nudged 3 pixels down.
    Legend::drawText(cr, "-", px + std::cos(start) * (r - 8), py + std::sin(start) * (r - 8) + 3,
                     Align::Centre, signs);
    signs.colour = palette::kMeterRed;
    Legend::drawText(cr, "+", px + std::cos(end) * (r - 8), py + std::sin(end) * (r - 8) + 3,
                     Align::Centre, signs);
    LegendStyle title;
    title.capHeight = 7;
    title.letterSpacing = 1;
    title.colour = palette::kMeterInk;
    Legend::drawText(cr, legend, legendX, legendY, Align::Centre, title);
    cairo_restore(cr);
}

} // namespace jrq::artwork
