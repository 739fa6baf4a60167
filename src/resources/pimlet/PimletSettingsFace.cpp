/*
 * Paints the artwork of Pimlet's settings page: the background, a name plate under each settings
 * view-switch control, one recessed panel per group of settings knobs, and a version plate under
 * each settings label. groups() gives each panel its title, its column and its members by tag.
 * drawGroup looks up each member's knob, value display and scale style, then sizes a panel around
 * what it found. Everything is drawn between one cairo_save and cairo_restore, in the order
 * plates, groups, version plates, so later items paint over earlier ones.
 */
#include "resources/pimlet/PimletSettingsFace.h"

#include "engines/pimlet/PimletParam.h"
#include "resources/FacePlates.h"
#include "resources/PageBackground.h"
#include "resources/Plate.h"
#include "resources/orvalon/OrvalonFaceParts.h"
#include "resources/pimlet/PimletKnobScales.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
// The family's shared type styles and placement helpers.
using namespace orvalon_face;

// Titles in Pimlet's own accent colour.
LegendStyle pimletTitleStyle()
{
    // Starts from the family's title style and changes only the colour.
    LegendStyle style = titleStyle();
    style.colour = palette::kAccentPimlet;
    return style;
}

// One knob of a group: its knob and its value display share this tag, and name is printed to the
// right of the knob.
struct Member {
    int32_t tag;
    const char* name;
    const char* unit = nullptr; // a dim legend right of the value display
};

// A panel per meter ballistics and one for the over lamp, in two columns.
struct Group {
    const char* title;
    std::vector<Member> members;
    // The column's x bounds; the panel takes its width from these, not from its controls.
    double left, right;
};

// Built on each call. VU and over lamp share the left column (30 to 215) and PPM takes the right
// (235 to 420); the controls' own rects set the vertical placement.
std::vector<Group> groups()
{
    using namespace jrq::pimlet;
    return {
        {"VU METER", {{VuIntegration, "Integration"}, {VuReference, "Reference"}}, 30, 215},
        {"PPM METER", {{PpmIntegration, "Integration"}, {PpmReturn, "Return"}}, 235, 420},
        {"OVER LAMP", {{OverIndicator, "Threshold", "SAMPLES"}}, 30, 215},
    };
}

// Returns the first settings-page control with this tag that is a CBackDisplay when display is
// true, or of any other kind when false, so a knob and its display can share one tag; null when
// nothing matches.
const ControlSpec* find(const layout::EditorLayout& layout, int32_t tag, bool display)
{
    for (const ControlSpec& spec : layout.controls) {
        if (spec.page != layout::Page::Settings || spec.tag != tag)
            continue;
        if ((spec.kind == ControlKind::CBackDisplay) == display)
            return &spec;
    }
    return nullptr;
}

// Skips any member whose knob, display or scale style is missing; when none is left the group
// draws nothing, not even its title.
void drawGroup(cairo_t* cr, const layout::EditorLayout& layout, const Group& group)
{
    struct Placed {
        Box knob;
        Box display;
        KnobScaleStyle scale;
        // Points into group.members, which outlives placed.
        const Member* member;
    };
    std::vector<Placed> placed;
    for (const Member& member : group.members) {
        const ControlSpec* knob = find(layout, member.tag, false);
        const ControlSpec* display = find(layout, member.tag, true);
        const auto scale = PimletKnobScales::forTag(member.tag);
        if (knob && display && scale)
            placed.push_back({boxOf(knob->rect), boxOf(display->rect), *scale, &member});
    }
    if (placed.empty())
        return;
    // Seeded from the first member so the union never starts from an empty box.
    Box area = unionOf({placed.front().knob, placed.front().display});
    // Above any real scale top, so the first min replaces it; the smallest y is the highest point
    // because cairo's y grows downward.
    double top = 1e9;
    for (const Placed& p : placed) {
        area = unionOf({area, p.knob, p.display});
        top = std::min(top, scaleTop(p.knob, p.scale));
    }
    // The panel spans its column, from above the knobs' scales to below the displays, with
    // the group's title printed on the panel's top edge.
    const double panelTop = top - 14;
    // Example: with scales topping out at y 100, panelTop is 86; with the lowest display ending at
    // 160, the panel is 160 + 6 - 86 = 80 high.
    const Box panel{group.left, panelTop, group.right - group.left, area.bottom() + 6 - panelTop};
    Plate::recessed(cr, panel, palette::kPanelRecess, 4);
    drawName(cr, group.title, panel.x + 10, panel.y + 11, Align::Left, pimletTitleStyle());

    const LegendStyle name = nameStyle();
    const LegendStyle unit = legendStyle();
    for (const Placed& p : placed) {
        const double wellWidth = p.display.w;
        // The well is as wide as its display and centred on it, with x rounded to a whole pixel.
        Plate::well(
            cr,
            {std::round(p.display.centreX() - wellWidth / 2), p.display.y, wellWidth, p.display.h},
            palette::kDisplayWell);
        // An empty caption, because the member's name is drawn beside the knob just below.
        knobWithScale(cr, p.knob, p.scale, "", name);
        // The baseline sits half a cap height below the knob's centre, so the capitals are centred
        // on it vertically.
        drawName(cr, p.member->name, p.knob.right() + 14,
                 std::round(p.knob.centreY() + name.capHeight / 2), Align::Left, name);
        // Of the groups listed above, only the over lamp's Threshold has a unit.
        if (p.member->unit)
            Legend::drawText(cr, p.member->unit, p.display.right() + 6,
                             std::round(p.display.centreY() + unit.capHeight / 2), Align::Left,
                             unit);
    }
}

} // namespace

void PimletSettingsFace::draw(Canvas& canvas, const layout::EditorLayout& layout)
{
    PageBackground::draw(canvas, {Family::Pimlet, -1});
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    for (const ControlSpec& spec : layout.controls)
        if (spec.page == layout::Page::Settings && spec.kind == ControlKind::CViewContainerSwitch)
            FacePlates::namePlate(cr, boxOf(spec.rect), spec.caption ? spec.caption : "",
                                  palette::kAccentPimlet);
    for (const Group& group : groups())
        drawGroup(cr, layout, group);
    for (const ControlSpec& spec : layout.controls)
        if (spec.page == layout::Page::Settings && spec.kind == ControlKind::CLabel2)
            FacePlates::versionPlate(cr, boxOf(spec.rect));
    cairo_restore(cr);
}

} // namespace jrq::artwork
