// Pieces both Orvalon page pictures print at the rectangles of the layout table: the type
// styles of names and legends, a knob's scale with its name above it, names over switches,
// and the geometry those need (a control's box, the union of boxes, where a switch's
// positions sit).
#pragma once

#include "editor/EditorLayout.h"
#include "resources/KnobScale.h"
#include "resources/Legend.h"
#include "resources/Shapes.h"

#include <cairo.h>

#include <initializer_list>
#include <string_view>

namespace jrq::artwork::orvalon_face {

// Names of controls, section titles, and the small legends beside switch positions.
LegendStyle nameStyle();
LegendStyle titleStyle();
LegendStyle legendStyle();

Box boxOf(const layout::Box& rect);
Box unionOf(std::initializer_list<Box> boxes);

// A recessed panel whose lip is shaded by the light from the top left along its whole
// length: dark along the top and left edges, lit along the bottom and right, turning at the
// top-right and bottom-left corners (so a wide panel shows no change of shade half way
// along its top edge).
void recessedPanel(cairo_t* cr, const Box& panel, Rgb floor, double radius);

// The scale around a knob's rectangle with its end values, and the knob's name centred
// above the scale.
void knobWithScale(cairo_t* cr, const Box& knob, const KnobScaleStyle& scale, std::string_view name,
                   const LegendStyle& style);
// The highest pixel row the scale of a knob reaches.
double scaleTop(const Box& knob, const KnobScaleStyle& scale);

// A control's name in small capitals (one written in capitals, such as FAT, as it is).
void drawName(cairo_t* cr, std::string_view name, double x, double baseline, Align align,
              const LegendStyle& style);

// A name centred above a rectangle, its baseline gap pixels above the top edge.
void nameAbove(cairo_t* cr, const Box& control, std::string_view name, const LegendStyle& style,
               double gap = 4);

// The vertical centre of position k of a switch of n positions stacked in its rectangle.
double positionCentre(const Box& control, int k, int positions);

} // namespace jrq::artwork::orvalon_face
