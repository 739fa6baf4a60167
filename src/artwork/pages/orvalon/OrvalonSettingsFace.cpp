#include "artwork/pages/orvalon/OrvalonSettingsFace.h"

#include "artwork/draw/Plate.h"
#include "artwork/pages/ControlMarkings.h"
#include "artwork/pages/PageBackground.h"
#include "artwork/pages/PlatesAndWindows.h"
#include "artwork/pages/orvalon/OrvalonKnobScales.h"
#include "layout/orvalon/OrvalonLayoutTable.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
using namespace face;

// How a group names its knobs: above each knob (a row of three under a title), or to the
// right of each knob (a column of knobs whose names read like a list).
enum class Names { Above, Right };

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
    std::vector<SettingsMember> members;
    Column column;
};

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
    const std::vector<SettingsKnob> knobs = settingsKnobs(
        layout, group.members, [&](int32_t tag) { return OrvalonKnobScales::forTag(tag, n); });
    if (knobs.empty())
        return;
    const SettingsKnobsExtent extent = extentOf(knobs);
    // The panel spans its column, from above the knobs' names (or scales) to below the
    // displays.
    const double panelTop =
        group.names == Names::Above ? extent.scalesTop - 16 : extent.scalesTop - 6;
    const Box panel{group.column.left, panelTop, group.column.right - group.column.left,
                    extent.area.bottom() + 8 - panelTop};
    Plate::recessed(cr, panel, palette::kPanelRecess, 4);
    if (group.title)
        drawName(cr, group.title, panel.centreX(), panel.y - 6, Align::Centre,
                 titleStyle(palette::kAccentOrvalon));
    for (const SettingsKnob& knob : knobs) {
        // In a row the displays overlap: each well is as wide as the longest value, so
        // neighbouring wells stay apart. A display on its own gets its whole rectangle.
        const double wellWidth =
            group.names == Names::Above ? std::min(knob.display.w, 40.0) : knob.display.w;
        drawSettingsKnob(cr, knob, wellWidth, group.names == Names::Right, 9);
    }
}

// The knob mode switch: its name above, the two modes beside their positions.
void drawKnobMode(cairo_t* cr, const ControlSpec& layoutEntry)
{
    const Box box = boxOf(layoutEntry.rect);
    positionLegends(cr, box, {"CIRCULAR", "LINEAR"}, box.right() + 5, Align::Left, legendStyle());
    if (layoutEntry.caption)
        nameAbove(cr, box, layoutEntry.caption, nameStyle(), 5);
}

} // namespace

void OrvalonSettingsFace::draw(Canvas& canvas, const layout::EditorLayout& layout,
                               const layout::OrvalonNumbering& numbering)
{
    PageBackground::draw(canvas, {Family::Orvalon, -1});
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    for (const ControlSpec& layoutEntry : layout.controls) {
        if (layoutEntry.page != layout::Page::Settings)
            continue;
        if (layoutEntry.kind == ControlKind::CViewContainerSwitch)
            PlatesAndWindows::namePlate(cr, boxOf(layoutEntry.rect),
                                  layoutEntry.caption ? layoutEntry.caption : "",
                                  palette::kAccentOrvalon);
    }
    for (const Group& group : groupsOf(numbering))
        drawGroup(cr, layout, numbering, group);
    for (const ControlSpec& layoutEntry : layout.controls) {
        if (layoutEntry.page != layout::Page::Settings)
            continue;
        if (layoutEntry.kind == ControlKind::CLabel2)
            PlatesAndWindows::versionPlate(cr, boxOf(layoutEntry.rect));
        else if (layoutEntry.kind == ControlKind::CVerticalSwitch)
            drawKnobMode(cr, layoutEntry);
        else if (layoutEntry.kind == ControlKind::CScaleMenu)
            editorScaleMenu(cr, layoutEntry);
    }
    cairo_restore(cr);
}

} // namespace jrq::artwork
