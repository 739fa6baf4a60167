#include "resources/orvalon/OrvalonSettingsFace.h"

#include "editor/orvalon/OrvalonLayoutTable.h"
#include "resources/FacePlates.h"
#include "resources/PageBackground.h"
#include "resources/Plate.h"
#include "resources/orvalon/OrvalonFaceParts.h"
#include "resources/orvalon/OrvalonKnobScales.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
using namespace orvalon_face;

// How a group names its knobs: above each knob (a row of three under a title), or to the
// right of each knob (a column of knobs whose names read like a list).
enum class Names { Above, Right };

struct Member {
    int32_t tag;
    const char* name;
    const char* unit = nullptr; // a dim legend right of the value display
};

// The page has two columns of panels; every panel spans its column.
struct Column {
    double left;
    double right;
};
constexpr Column kLeftColumn{47, 228};
constexpr Column kRightColumn{245, 438};

struct Group {
    const char* title; // printed above the group's panel (null: none)
    Names names;
    std::vector<Member> members;
    Column column;
};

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

std::vector<Group> groupsOf(const layout::OrvalonNumbering& n)
{
    using namespace layout::orvalon;
    return {
        {"BAND SATURATION",
         Names::Above,
         {{kLowSat, "Low"}, {kMidSat, "Mid"}, {kHighSat, "High"}},
         kLeftColumn},
        {"BAND RELEASE",
         Names::Above,
         {{kLowRel, "Low"}, {kMidRel, "Mid"}, {kHighRel, "High"}},
         kRightColumn},
        {nullptr,
         Names::Right,
         {{n.vuIntegration(), "VU Integration"}, {n.vuReference(), "VU Reference"}},
         kLeftColumn},
        {nullptr,
         Names::Right,
         {{n.ppmIntegration(), "PPM Integration"}, {n.ppmReturn(), "PPM Return"}},
         kRightColumn},
        {nullptr, Names::Right, {{n.overIndicator(), "Over Indicator", "SAMPLES"}}, kLeftColumn},
        {nullptr, Names::Right, {{n.fineTune, "Fine Tune"}}, kRightColumn},
    };
}

void drawGroup(cairo_t* cr, const layout::EditorLayout& layout, const layout::OrvalonNumbering& n,
               const Group& group)
{
    struct Placed {
        Box knob;
        Box display;
        KnobScaleStyle scale;
        const Member* member;
    };
    std::vector<Placed> placed;
    for (const Member& member : group.members) {
        const ControlSpec* knob = find(layout, member.tag, false);
        const ControlSpec* display = find(layout, member.tag, true);
        const auto scale = OrvalonKnobScales::forTag(member.tag, n);
        if (knob && display && scale)
            placed.push_back({boxOf(knob->rect), boxOf(display->rect), *scale, &member});
    }
    if (placed.empty())
        return;
    Box area = unionOf({placed.front().knob, placed.front().display});
    double top = 1e9;
    for (const Placed& p : placed) {
        area = unionOf({area, p.knob, p.display});
        top = std::min(top, scaleTop(p.knob, p.scale));
    }
    // The panel spans its column, from above the knobs' names (or scales) to below the
    // displays.
    const double panelTop = group.names == Names::Above ? top - 16 : top - 6;
    const Box panel{group.column.left, panelTop, group.column.right - group.column.left,
                    area.bottom() + 8 - panelTop};
    recessedPanel(cr, panel, palette::kPanelRecess, 4);
    if (group.title)
        drawName(cr, group.title, panel.centreX(), panel.y - 6, Align::Centre, titleStyle());

    const LegendStyle name = nameStyle();
    LegendStyle unit = legendStyle();
    for (const Placed& p : placed) {
        // In a row the displays overlap: each well is as wide as the longest value, so
        // neighbouring wells stay apart. A display on its own gets its whole rectangle.
        const double wellWidth =
            group.names == Names::Above ? std::min(p.display.w, 40.0) : p.display.w;
        Plate::well(
            cr,
            {std::round(p.display.centreX() - wellWidth / 2), p.display.y, wellWidth, p.display.h},
            palette::kDisplayWell);
        if (group.names == Names::Above)
            knobWithScale(cr, p.knob, p.scale, p.member->name, name);
        else {
            knobWithScale(cr, p.knob, p.scale, "", name);
            drawName(cr, p.member->name, p.knob.right() + 9,
                     std::round(p.knob.centreY() + name.capHeight / 2), Align::Left, name);
        }
        if (p.member->unit)
            Legend::drawText(cr, p.member->unit, p.display.right() + 6,
                             std::round(p.display.centreY() + unit.capHeight / 2), Align::Left,
                             unit);
    }
}

// The knob mode switch: its name above, the two modes beside their positions.
void drawKnobMode(cairo_t* cr, const ControlSpec& spec)
{
    const Box box = boxOf(spec.rect);
    const LegendStyle legend = legendStyle();
    const char* modes[] = {"CIRCULAR", "LINEAR"};
    for (int k = 0; k < 2; ++k)
        Legend::drawText(cr, modes[k], box.right() + 5,
                         std::round(positionCentre(box, k, 2) + legend.capHeight / 2), Align::Left,
                         legend);
    if (spec.caption)
        nameAbove(cr, box, spec.caption, nameStyle(), 5);
}

} // namespace

void OrvalonSettingsFace::draw(Canvas& canvas, const layout::EditorLayout& layout,
                               const layout::OrvalonNumbering& numbering)
{
    PageBackground::draw(canvas, {Family::Orvalon, -1});
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    for (const ControlSpec& spec : layout.controls) {
        if (spec.page != layout::Page::Settings)
            continue;
        if (spec.kind == ControlKind::CViewContainerSwitch)
            FacePlates::namePlate(cr, boxOf(spec.rect), spec.caption ? spec.caption : "",
                                  palette::kAccentOrvalon);
    }
    for (const Group& group : groupsOf(numbering))
        drawGroup(cr, layout, numbering, group);
    for (const ControlSpec& spec : layout.controls) {
        if (spec.page != layout::Page::Settings)
            continue;
        if (spec.kind == ControlKind::CLabel2)
            FacePlates::versionPlate(cr, boxOf(spec.rect));
        else if (spec.kind == ControlKind::CVerticalSwitch)
            drawKnobMode(cr, spec);
    }
    cairo_restore(cr);
}

} // namespace jrq::artwork
