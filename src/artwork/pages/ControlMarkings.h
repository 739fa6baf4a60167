// The markings every page picture of the family prints around its controls, at the
// rectangles of the layout table: a knob's scale with its name above it, names and position
// legends of switches, the recessed panel of a meter bridge, the plates a control asks for
// (from PlatesAndWindows), the knobs of a settings panel with their displays, and the
// geometry those need (a control's box, the union of boxes, where a switch's positions sit,
// which control of a page has a tag).
#pragma once

#include "artwork/draw/Legend.h"
#include "artwork/draw/LegendStyles.h"
#include "artwork/draw/Shapes.h"
#include "artwork/pieces/KnobScale.h"
#include "layout/EditorLayout.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace jrq::artwork::face {

Box boxOf(const layout::Box& rect);
Box unionOf(std::initializer_list<Box> boxes);
// The union of one or more boxes.
Box unionOf(const std::vector<Box>& boxes);

// The controls of a page of this kind, in the layout's order, and the first one with a tag.
std::vector<const layout::ControlSpec*> controlsOf(const layout::EditorLayout& layout,
                                                   layout::Page page, layout::ControlKind kind);
const layout::ControlSpec* controlWithTag(const layout::EditorLayout& layout, layout::Page page,
                                          int32_t tag);

// A knob scale with the given end values, and one of short ticks only (for the small
// settings knobs, whose value displays sit right under them).
KnobScaleStyle scaleWithEnds(int ticks, const char* low, const char* high, bool detent = false);
KnobScaleStyle ticksOnly(int ticks, bool detent = false);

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

// The legends of a switch's stacked positions, top to bottom, each level with its position
// and aligned at x.
void positionLegends(cairo_t* cr, const Box& control, std::initializer_list<const char*> legends,
                     double x, Align align, const LegendStyle& style);

// A meter switch's name, in a knob's name style, just above it.
void meterSwitchName(cairo_t* cr, const layout::ControlSpec& layoutEntry);

// The margins of a panel around what it holds.
struct Margins {
    double left, top, right, bottom;
};
// The meter bridge: one recessed panel around the given parts (nothing when there are none).
void meterBridge(cairo_t* cr, const std::vector<Box>& parts, const Margins& margins);

// A main-page knob's scale and its name above it (larger for the hero knob).
void mainPageKnob(cairo_t* cr, const layout::ControlSpec& layoutEntry, const KnobScaleStyle& scale,
                  bool hero);

// What every main page prints for a control that needs only the product's accent: a
// button's name above it, the read-out's glass, the logo plate. Nothing for other controls.
void drawCommonMainControl(cairo_t* cr, const layout::ControlSpec& layoutEntry, Rgb accent);

// The latency plate under the main page's two latency displays, when the page has both.
void latencyPlateOf(cairo_t* cr, const layout::EditorLayout& layout);

// The settings page's editor-size menu: a display well with a small arrow that says it
// opens a list, and its name above.
void editorScaleMenu(cairo_t* cr, const layout::ControlSpec& layoutEntry);

// A knob of a settings panel with its value display, found by tag on the settings page.
struct SettingsKnob {
    Box knob;
    Box display;
    KnobScaleStyle scale;
    const char* name;
    const char* unit; // a dim legend right of the value display (null: none)
};
struct SettingsMember {
    int32_t tag;
    const char* name;
    const char* unit = nullptr;
};
using ScaleForTag = std::function<std::optional<KnobScaleStyle>(int32_t tag)>;
// The members that have a knob, a display and a scale on the settings page.
std::vector<SettingsKnob> settingsKnobs(const layout::EditorLayout& layout,
                                        const std::vector<SettingsMember>& members,
                                        const ScaleForTag& scaleFor);
// The union of the knobs and displays, and the highest row their scales reach.
struct SettingsKnobsExtent {
    Box area;
    double scalesTop;
};
SettingsKnobsExtent extentOf(const std::vector<SettingsKnob>& knobs);
// A settings knob's display well (wellWidth wide, centred on the display), its scale, and
// its name: above the scale, or (namesRight) nameGap pixels right of the knob; its unit
// right of the display.
void drawSettingsKnob(cairo_t* cr, const SettingsKnob& knob, double wellWidth, bool namesRight,
                      double nameGap);

} // namespace jrq::artwork::face
