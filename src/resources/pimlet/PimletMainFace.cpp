#include "resources/pimlet/PimletMainFace.h"

#include "engines/pimlet/PimletParam.h"
#include "resources/FacePlates.h"
#include "resources/PageBackground.h"
#include "resources/Plate.h"
#include "resources/orvalon/OrvalonFaceParts.h"
#include "resources/pimlet/PimletKnobScales.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
// The family's shared type styles and placement helpers.
using namespace orvalon_face;

struct MainPage {
    cairo_t* cr;
    const layout::EditorLayout& layout;

    std::vector<const ControlSpec*> all(ControlKind kind) const
    {
        std::vector<const ControlSpec*> found;
        for (const ControlSpec& spec : layout.controls)
            if (spec.page == layout::Page::Main && spec.kind == kind)
                found.push_back(&spec);
        return found;
    }
    const ControlSpec* withTag(int32_t tag) const
    {
        for (const ControlSpec& spec : layout.controls)
            if (spec.page == layout::Page::Main && spec.tag == tag)
                return &spec;
        return nullptr;
    }
};

// One recessed panel holding both meters and the two meter switches between them.
void drawMeterBridge(const MainPage& page)
{
    std::vector<Box> parts;
    for (const ControlSpec* spec : page.all(ControlKind::COldVuMeter))
        parts.push_back(boxOf(spec->rect));
    for (int32_t tag : {jrq::pimlet::Meters, jrq::pimlet::MeterScale})
        if (const ControlSpec* spec = page.withTag(tag))
            parts.push_back(boxOf(spec->rect));
    if (parts.empty())
        return;
    Box bridge = parts.front();
    for (const Box& part : parts)
        bridge = unionOf({bridge, part});
    // Room above the switches for their name, and around the windows for the panel's lip.
    const Box panel{bridge.x - 12, bridge.y - 14, bridge.w + 24, bridge.h + 18};
    Plate::recessed(page.cr, panel, palette::kPanelRecess, 5);
}

// A meter switch: its name above it and the legends of its positions, top to bottom, in
// the narrow room between the left meter's window and the switch's slot (the switch's
// picture is clear there), beside the pilot lamp of each position.
void drawMeterSwitch(cairo_t* cr, const ControlSpec& spec,
                     std::initializer_list<const char*> legends)
{
    const Box box = boxOf(spec.rect);
    LegendStyle legend = legendStyle();
    legend.capHeight = 4;
    legend.colour = palette::kLegend;
    const int positions = static_cast<int>(legends.size());
    int k = 0;
    for (const char* text : legends) {
        const double baseline = std::round(positionCentre(box, k++, positions) + 2);
        Legend::drawText(cr, text, box.x + 4, baseline, Align::Right, legend);
    }
    LegendStyle name = nameStyle();
    name.capHeight = 5;
    if (spec.caption)
        nameAbove(cr, box, spec.caption, name, 3);
}

void drawControl(const MainPage& page, const ControlSpec& spec)
{
    cairo_t* cr = page.cr;
    const Box box = boxOf(spec.rect);
    switch (spec.kind) {
    case ControlKind::CAnimKnob2:
        if (auto scale = PimletKnobScales::forTag(spec.tag)) {
            LegendStyle name = nameStyle();
            if (spec.tag == jrq::pimlet::Drive)
                name.capHeight = 8; // the hero knob
            knobWithScale(cr, box, *scale, spec.caption ? spec.caption : "", name);
        }
        break;
    case ControlKind::CMyOnOffButton:
        if (spec.tag == jrq::pimlet::MeterScale)
            drawMeterSwitch(cr, spec, {"VU", "PPM"});
        else if (spec.caption)
            nameAbove(cr, box, spec.caption, nameStyle());
        break;
    case ControlKind::CMyVerticalSwitch:
        drawMeterSwitch(cr, spec, {"IN", "GR", "OUT"});
        break;
    case ControlKind::COldVuMeter:
        FacePlates::meterWindow(cr, box);
        break;
    case ControlKind::CCounter:
        FacePlates::readoutGlass(cr, box);
        break;
    case ControlKind::CViewContainerSwitch:
        FacePlates::logoPlate(cr, box, spec.caption ? spec.caption : "", palette::kAccentPimlet);
        break;
    default:
        break;
    }
}

} // namespace

void PimletMainFace::draw(Canvas& canvas, const layout::EditorLayout& layout)
{
    PageBackground::draw(canvas, {Family::Pimlet, layout.presetBar.top});
    const MainPage page{canvas.cr(), layout};
    cairo_save(page.cr);
    drawMeterBridge(page);
    // The latency displays share one plate.
    std::vector<Box> latency;
    for (const ControlSpec* spec : page.all(ControlKind::CBackDisplay))
        latency.push_back(boxOf(spec->rect));
    if (latency.size() == 2)
        FacePlates::latencyPlate(page.cr, unionOf({latency[0], latency[1]}));
    for (const ControlSpec& spec : layout.controls)
        if (spec.page == layout::Page::Main)
            drawControl(page, spec);
    cairo_restore(page.cr);
}

} // namespace jrq::artwork
