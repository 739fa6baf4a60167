#include "resources/pimlet/PimletSettingsFace.h"

#include "engines/pimlet/PimletParam.h"
#include "resources/PageBackground.h"
#include "resources/Plate.h"
#include "resources/orvalon/OrvalonFaceParts.h"
#include "resources/pimlet/PimletKnobScales.h"

#include <algorithm>
#include <cmath>
#include <string_view>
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
    LegendStyle style = titleStyle();
    style.colour = palette::kAccentPimlet;
    return style;
}

struct Member {
    int32_t tag;
    const char* name;
    const char* unit = nullptr; // a dim legend right of the value display
};

// A panel per meter ballistics and one for the over lamp, in two columns.
struct Group {
    const char* title;
    std::vector<Member> members;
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

void drawGroup(cairo_t* cr, const layout::EditorLayout& layout, const Group& group)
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
        const auto scale = PimletKnobScales::forTag(member.tag);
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
    // The panel spans its column, from above the knobs' scales to below the displays, with
    // the group's title printed on the panel's top edge.
    const double panelTop = top - 14;
    const Box panel{group.left, panelTop, group.right - group.left,
                    area.bottom() + 6 - panelTop};
    Plate::recessed(cr, panel, palette::kPanelRecess, 4);
    drawName(cr, group.title, panel.x + 10, panel.y + 11, Align::Left, pimletTitleStyle());

    const LegendStyle name = nameStyle();
    const LegendStyle unit = legendStyle();
    for (const Placed& p : placed) {
        const double wellWidth = p.display.w;
        Plate::well(cr, {std::round(p.display.centreX() - wellWidth / 2), p.display.y, wellWidth,
                         p.display.h},
                    palette::kDisplayWell);
        knobWithScale(cr, p.knob, p.scale, "", name);
        drawName(cr, p.member->name, p.knob.right() + 14,
                 std::round(p.knob.centreY() + name.capHeight / 2), Align::Left, name);
        if (p.member->unit)
            Legend::drawText(cr, p.member->unit, p.display.right() + 6,
                             std::round(p.display.centreY() + unit.capHeight / 2), Align::Left,
                             unit);
    }
}

// The name plate: the product's name, what the page is, and how to leave it.
void drawNamePlate(cairo_t* cr, const Box& area, std::string_view product)
{
    Plate::raised(cr, area, rgb8(24, 25, 28), 3);
    const std::string_view maker = product.substr(0, product.find(' '));
    const std::string_view model = product.substr(std::min(product.size(), maker.size() + 1));
    LegendStyle makerStyle = nameStyle();
    makerStyle.capHeight = 13;
    makerStyle.colour = palette::kAccentPimlet;
    LegendStyle modelStyle = makerStyle;
    modelStyle.bold = false;
    modelStyle.letterSpacing = 3;
    modelStyle.colour = palette::kAluminiumLight;
    const double gap = 10;
    const double makerWidth = Legend::smallCapsWidth(cr, maker, makerStyle);
    const double width = makerWidth + gap + Legend::smallCapsWidth(cr, model, modelStyle);
    const double left = std::round(area.centreX() - width / 2);
    const double baseline = std::round(area.y + area.h * 0.52);
    Legend::drawText(cr, maker, left, baseline, Align::Left, makerStyle);
    Legend::drawSmallCaps(cr, model, left + makerWidth + gap, baseline, Align::Left, modelStyle);
    LegendStyle page = pimletTitleStyle();
    page.capHeight = 6;
    page.letterSpacing = 4;
    Legend::drawText(cr, "SETTINGS", area.centreX(), baseline + 18, Align::Centre, page);
    Legend::drawSmallCaps(cr, "Click the plate to return", area.centreX(), area.bottom() - 8,
                          Align::Centre, legendStyle());
}

// The light plate under the version label (the label prints black).
void drawVersionPlate(cairo_t* cr, const Box& label)
{
    const Box plate{label.x - 3, label.y - 2, label.w + 6, label.h + 4};
    cairo_save(cr);
    shapes::roundedBox(cr, plate, 1.5);
    shapes::setLitGradient(cr, plate, scaled(palette::kLightPlate, 1.05),
                           scaled(palette::kLightPlate, 0.92));
    cairo_fill(cr);
    shapes::bevel(cr, plate.inset(-1), rgb8(8, 8, 10), rgb8(90, 92, 96), 0.9);
    cairo_restore(cr);
}

} // namespace

void PimletSettingsFace::draw(Canvas& canvas, const layout::EditorLayout& layout)
{
    PageBackground::draw(canvas, {Family::Pimlet, -1});
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    for (const ControlSpec& spec : layout.controls)
        if (spec.page == layout::Page::Settings && spec.kind == ControlKind::CViewContainerSwitch)
            drawNamePlate(cr, boxOf(spec.rect), spec.caption ? spec.caption : "");
    for (const Group& group : groups())
        drawGroup(cr, layout, group);
    for (const ControlSpec& spec : layout.controls)
        if (spec.page == layout::Page::Settings && spec.kind == ControlKind::CLabel2)
            drawVersionPlate(cr, boxOf(spec.rect));
    cairo_restore(cr);
}

} // namespace jrq::artwork
