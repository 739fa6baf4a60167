/*
 * Paints the Pimlet settings page from an editor layout. The backdrop goes down first, then a name
 * plate for each settings view switch, then a recessed, titled panel around each group of knobs,
 * and finally the version label's plate and the scale menu, so that later pieces lie over earlier
 * ones. Each group names its knobs by tag and maps to a fixed horizontal span. A group with none
 * of its tags in the layout is left out entirely.
 */
#include "artwork/pages/pimlet/PimletSettingsFace.h"

#include "artwork/draw/Plate.h"
#include "artwork/pages/ControlMarkings.h"
#include "artwork/pages/PageBackground.h"
#include "artwork/pages/PlatesAndWindows.h"
#include "artwork/pages/pimlet/PimletKnobScales.h"
#include "engines/pimlet/PimletParam.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
using namespace face;

// A panel per meter ballistics and one for the over lamp, in two columns.
struct Group {
    const char* title;
    std::vector<SettingsMember> members;
    // The panel's horizontal span in canvas units: the VU and over groups share 30–215, and the
    // PPM group uses 235–420.
    double left, right;
};

std::vector<Group> groups()
{
    using namespace jrq::pimlet;
    return {
        {"VU METER", {{VuIntegration, "Integration"}, {VuReference, "Reference"}}, 30, 215},
        {"PPM METER", {{PpmIntegration, "Integration"}, {PpmReturn, "Return"}}, 235, 420},
        {"OVER LAMP", {{OverIndicator, "Threshold", "SAMPLES"}}, 30, 215},
    };
}

void drawGroup(cairo_t* cr, const layout::EditorLayout& layout, const Group& group)
{
    const std::vector<SettingsKnob> knobs = settingsKnobs(
        layout, group.members, [](int32_t tag) { return PimletKnobScales::forTag(tag); });
    // With no knobs there is no extent to size a panel from, so neither the panel nor the title is
    // drawn.
    if (knobs.empty())
        return;
    const SettingsKnobsExtent extent = extentOf(knobs);
    // The panel spans its column, from above the knobs' scales to below the displays, with
    // the group's title printed on the panel's top edge.
    const double panelTop = extent.scalesTop - 14;
    // The panel runs from 14 above the scales to 6 below the displays: with scalesTop 100 and an
    // area bottom of 160, it spans y 86 and is 80 tall.
    const Box panel{group.left, panelTop, group.right - group.left,
                    extent.area.bottom() + 6 - panelTop};
    Plate::recessed(cr, panel, palette::kPanelRecess, 4);
    // The title is printed inside the panel, 10 in from its left edge and 11 below its top.
    drawName(cr, group.title, panel.x + 10, panel.y + 11, Align::Left,
             titleStyle(palette::kAccentPimlet));
    for (const SettingsKnob& knob : knobs)
        drawSettingsKnob(cr, knob, knob.display.w, true, 14);
}

} // namespace

void PimletSettingsFace::draw(Canvas& canvas, const layout::EditorLayout& layout)
{
    // Passes -1 where the main page passes the preset bar's top.
    PageBackground::draw(canvas, {Family::Pimlet, -1});
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // A missing caption is passed as an empty string.
    for (const ControlSpec& layoutEntry : layout.controls)
        if (layoutEntry.page == layout::Page::Settings &&
            layoutEntry.kind == ControlKind::CViewContainerSwitch)
            PlatesAndWindows::namePlate(cr, boxOf(layoutEntry.rect),
                                  layoutEntry.caption ? layoutEntry.caption : "",
                                  palette::kAccentPimlet);
    for (const Group& group : groups())
        drawGroup(cr, layout, group);
    for (const ControlSpec& layoutEntry : layout.controls) {
        if (layoutEntry.page != layout::Page::Settings)
            continue;
        if (layoutEntry.kind == ControlKind::CLabel2)
            PlatesAndWindows::versionPlate(cr, boxOf(layoutEntry.rect));
        else if (layoutEntry.kind == ControlKind::CScaleMenu)
            editorScaleMenu(cr, layoutEntry);
    }
    cairo_restore(cr);
}

} // namespace jrq::artwork
