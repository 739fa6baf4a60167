/*
 * Prints a knob's scale around its rectangle. It draws ticks at the same angles the filmstrip
 * frames use, an optional detent triangle above the top tick, and end labels below the ends of the
 * sweep. Ticks start just outside the cap radius that KnobCap derives for the same rectangle, plus
 * the style's gap, so they clear the turning cap.
 */
#include "artwork/pieces/KnobScale.h"

#include "artwork/draw/Legend.h"
#include "artwork/pieces/KnobCap.h"
#include "artwork/pieces/KnobFilmstrip.h"

#include <cmath>
#include <numbers>

namespace jrq::artwork {

void KnobScale::draw(cairo_t* cr, const Box& knobRect, const KnobScaleStyle& style)
{
    const double cx = knobRect.centreX();
    const double cy = knobRect.centreY();
    const double inner = KnobCap::radiusForCell(knobRect.w, knobRect.h) + style.gap;
    cairo_save(cr);
    shapes::setColour(cr, style.colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int k = 0; k < style.ticks; ++k) {
        // Reusing the filmstrip's frame angles means tick k lines up with frame k when the tick
        // and frame counts are equal. The degrees are converted to radians here.
        const double sweep = KnobFilmstrip::sweepDegrees(k, style.ticks) * std::numbers::pi / 180;
        const bool end = k == 0 || k == style.ticks - 1;
        const double length = end ? style.length * 1.5 : style.length;
        // Angle 0 points up and positive angles turn clockwise on the y-down surface. For example,
        // a sweep of 90 degrees gives dx 1 and dy 0, pointing straight right.
        const double dx = std::sin(sweep);
        const double dy = -std::cos(sweep);
        cairo_set_line_width(cr, end ? 1.5 : 1.0);
        cairo_move_to(cr, cx + dx * inner, cy + dy * inner);
        cairo_line_to(cr, cx + dx * (inner + length), cy + dy * (inner + length));
        cairo_stroke(cr);
    }
    if (style.centreDetent) {
        // The triangle's point, at top + 3, lies 1.5 pixels inside the outer end of an ordinary
        // tick. Its base lies 2.5 pixels beyond that end, so it points down at the top tick.
        const double top = cy - inner - style.length - 1.5;
        cairo_move_to(cr, cx, top + 3);
        cairo_line_to(cr, cx - 2.5, top - 1);
        cairo_line_to(cr, cx + 2.5, top - 1);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    LegendStyle numbers;
    numbers.capHeight = 5;
    numbers.letterSpacing = 0;
    numbers.colour = style.colour;
    const double reach = inner + style.length;
    const double endDx = std::sin(135 * std::numbers::pi / 180) * reach;
    // The end ticks at ±135 degrees sit 0.707 (cos 45°) times the reach below the centre. The
    // labels go a cap height plus 2 pixels lower again, which keeps the text off the tick ends.
    const double endY = cy + reach * 0.707 + numbers.capHeight + 2;
    if (style.minLabel)
        Legend::drawText(cr, style.minLabel, cx - endDx, endY, Align::Centre, numbers);
    if (style.maxLabel)
        Legend::drawText(cr, style.maxLabel, cx + endDx, endY, Align::Centre, numbers);
    cairo_restore(cr);
}

} // namespace jrq::artwork
