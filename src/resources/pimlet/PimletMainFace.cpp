#include "resources/pimlet/PimletMainFace.h"

#include "engines/pimlet/PimletParam.h"
#include "resources/PageBackground.h"
#include "resources/Plate.h"
#include "resources/orvalon/OrvalonFaceParts.h"
#include "resources/pimlet/PimletKnobScales.h"

#include <cmath>
#include <string_view>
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

// A meter's window: a black frame with a lit lower lip around face and bezel; the needle,
// bezel and lamp are the control's own.
void drawMeterWindow(cairo_t* cr, const Box& meter)
{
    const Box frame = meter.inset(-3);
    cairo_save(cr);
    shapes::roundedBox(cr, frame, 3);
    shapes::setColour(cr, rgb8(8, 8, 9));
    cairo_fill(cr);
    shapes::bevel(cr, frame, rgb8(0, 0, 0), rgb8(120, 124, 130), 0.9);
    cairo_restore(cr);
}

// A meter switch's name above it. The table leaves no room beside the switches for
// position legends (the meter windows flank them); the switches' own pilot lamps show the
// position.
void drawMeterSwitch(cairo_t* cr, const ControlSpec& spec)
{
    LegendStyle name = nameStyle();
    name.capHeight = 5;
    if (spec.caption)
        nameAbove(cr, boxOf(spec.rect), spec.caption, name, 3);
}

void drawReadoutGlass(cairo_t* cr, const Box& readout)
{
    Plate::recessed(cr, readout.inset(-5), palette::kPanelRecess, 3);
    Plate::well(cr, readout.inset(-2), palette::kGlass);
}

// The light plate under both latency displays (their text is dark), named to its left.
void drawLatencyPlate(cairo_t* cr, const Box& displays)
{
    const Box plate = displays.inset(-2);
    cairo_save(cr);
    shapes::roundedBox(cr, plate, 1.5);
    shapes::setLitGradient(cr, plate, scaled(palette::kLightPlate, 1.04),
                           scaled(palette::kLightPlate, 0.92));
    cairo_fill(cr);
    shapes::bevel(cr, plate.inset(-1), rgb8(12, 12, 14), rgb8(120, 124, 130), 0.9);
    cairo_restore(cr);
    LegendStyle name = nameStyle();
    name.capHeight = 5;
    Legend::drawSmallCaps(cr, "Latency", plate.x - 5, std::round(plate.centreY() + 2.5),
                          Align::Right, name);
}

// The logo plate: a raised black plate with the maker in Pimlet's accent colour and the
// product's name in light metal.
void drawLogoPlate(cairo_t* cr, const Box& area, std::string_view productName)
{
    Plate::raised(cr, area, rgb8(24, 25, 28), 2);
    const std::string_view maker = productName.substr(0, productName.find(' '));
    const std::string_view product =
        productName.substr(std::min(productName.size(), maker.size() + 1));
    LegendStyle makerStyle = nameStyle();
    makerStyle.capHeight = 9;
    makerStyle.letterSpacing = 1;
    makerStyle.colour = palette::kAccentPimlet;
    LegendStyle productStyle = makerStyle;
    productStyle.bold = false;
    productStyle.letterSpacing = 2;
    productStyle.colour = palette::kAluminiumLight;
    const double makerWidth = Legend::smallCapsWidth(cr, maker, makerStyle);
    const double productWidth = Legend::smallCapsWidth(cr, product, productStyle);
    const double gap = 7;
    const double left = std::round(area.centreX() - (makerWidth + gap + productWidth) / 2);
    const double baseline = std::round(area.centreY() + makerStyle.capHeight / 2);
    Legend::drawText(cr, maker, left, baseline, Align::Left, makerStyle);
    Legend::drawSmallCaps(cr, product, left + makerWidth + gap, baseline, Align::Left,
                          productStyle);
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
            drawMeterSwitch(cr, spec);
        else if (spec.caption)
            nameAbove(cr, box, spec.caption, nameStyle());
        break;
    case ControlKind::CMyVerticalSwitch:
        drawMeterSwitch(cr, spec);
        break;
    case ControlKind::COldVuMeter:
        drawMeterWindow(cr, box);
        break;
    case ControlKind::CCounter:
        drawReadoutGlass(cr, box);
        break;
    case ControlKind::CViewContainerSwitch:
        drawLogoPlate(cr, box, spec.caption ? spec.caption : "");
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
        drawLatencyPlate(page.cr, unionOf({latency[0], latency[1]}));
    for (const ControlSpec& spec : layout.controls)
        if (spec.page == layout::Page::Main)
            drawControl(page, spec);
    cairo_restore(page.cr);
}

} // namespace jrq::artwork
