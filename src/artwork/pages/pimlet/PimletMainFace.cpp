#include "artwork/pages/pimlet/PimletMainFace.h"

#include "artwork/pages/ControlMarkings.h"
#include "artwork/pages/PageBackground.h"
#include "artwork/pages/PlatesAndWindows.h"
#include "artwork/pages/pimlet/PimletKnobScales.h"
#include "engines/pimlet/PimletParam.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
// The family's shared type styles and placement helpers.
using namespace face;

struct MainPage {
    cairo_t* cr;
    const layout::EditorLayout& layout;
};

// One recessed panel holding both meters and the two meter switches between them.
void drawMeterBridge(const MainPage& page)
{
    std::vector<Box> parts;
    for (const ControlSpec* layoutEntry :
         controlsOf(page.layout, layout::Page::Main, ControlKind::COldVuMeter))
        parts.push_back(boxOf(layoutEntry->rect));
    for (int32_t tag : {jrq::pimlet::Meters, jrq::pimlet::MeterScale})
        if (const ControlSpec* layoutEntry = controlWithTag(page.layout, layout::Page::Main, tag))
            parts.push_back(boxOf(layoutEntry->rect));
    // Room above the switches for their name, and around the windows for the panel's lip.
    meterBridge(page.cr, parts, {12, 14, 12, 4});
}

// A meter switch: its name above it and the legends of its positions beside it. The gap
// between the left meter's window and the switch is too narrow for a legend set across it
// at a readable size, so each legend runs up the gap (read from below, as on a narrow
// hardware panel), centred on its position and clear of both rectangles.
void drawMeterSwitch(cairo_t* cr, const ControlSpec& layoutEntry,
                     std::initializer_list<const char*> legends)
{
    const Box box = boxOf(layoutEntry.rect);
    LegendStyle legend = legendStyle();
    legend.colour = palette::kLegend;
    // The baseline runs two pixels left of the switch; the capitals reach leftwards from it.
    const double baselineX = box.x - 2;
    const int positions = static_cast<int>(legends.size());
    int k = 0;
    for (const char* text : legends) {
        cairo_save(cr);
        cairo_translate(cr, baselineX, std::round(positionCentre(box, k++, positions)));
        cairo_rotate(cr, -M_PI / 2);
        Legend::drawText(cr, text, 0, 0, Align::Centre, legend);
        cairo_restore(cr);
    }
    meterSwitchName(cr, layoutEntry);
}

void drawControl(const MainPage& page, const ControlSpec& layoutEntry)
{
    cairo_t* cr = page.cr;
    const Box box = boxOf(layoutEntry.rect);
    switch (layoutEntry.kind) {
    case ControlKind::CAnimKnob2:
        if (auto scale = PimletKnobScales::forTag(layoutEntry.tag))
            mainPageKnob(cr, layoutEntry, *scale, layoutEntry.tag == jrq::pimlet::Drive);
        break;
    case ControlKind::CMyOnOffButton:
        if (layoutEntry.tag == jrq::pimlet::MeterScale)
            drawMeterSwitch(cr, layoutEntry, {"VU", "PPM"});
        else
            drawCommonMainControl(cr, layoutEntry, palette::kAccentPimlet);
        break;
    case ControlKind::CMyVerticalSwitch:
        drawMeterSwitch(cr, layoutEntry, {"IN", "GR", "OUT"});
        break;
    case ControlKind::COldVuMeter:
        PlatesAndWindows::meterWindow(cr, box);
        break;
    default:
        drawCommonMainControl(cr, layoutEntry, palette::kAccentPimlet);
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
    latencyPlateOf(page.cr, layout);
    for (const ControlSpec& layoutEntry : layout.controls)
        if (layoutEntry.page == layout::Page::Main)
            drawControl(page, layoutEntry);
    cairo_restore(page.cr);
}

} // namespace jrq::artwork
