#include "artwork/pages/orvalon/OrvalonMainFace.h"

#include "artwork/pages/ControlMarkings.h"
#include "artwork/pages/PageBackground.h"
#include "artwork/pages/PlatesAndWindows.h"
#include "artwork/pages/orvalon/OrvalonKnobScales.h"
#include "layout/orvalon/OrvalonLayoutTable.h"

#include <cmath>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
using namespace face;

struct MainPage {
    cairo_t* cr;
    const layout::EditorLayout& layout;
    const layout::OrvalonNumbering& n;
};

// The meter bridge: one recessed panel holding both meter windows, the switches between
// them and the over lamps under them.
void drawMeterBridge(const MainPage& page)
{
    std::vector<Box> parts;
    for (ControlKind kind : {ControlKind::CMovieMeter, ControlKind::CMovieLED})
        for (const ControlSpec* layoutEntry : controlsOf(page.layout, layout::Page::Main, kind))
            parts.push_back(boxOf(layoutEntry->rect));
    for (int32_t tag : {layout::orvalon::kMeters, layout::orvalon::kMeterType})
        if (const ControlSpec* layoutEntry = controlWithTag(page.layout, layout::Page::Main, tag))
            parts.push_back(boxOf(layoutEntry->rect));
    // Room above the switches for their name, and around the windows for the panel's lip.
    meterBridge(page.cr, parts, {10, 14, 10, 6});
}

// A meter's window: a black frame with a lit lower lip, the face itself is the strip. Two
// pixels wide (the shared plate's is three), so the legends of the switches between the
// meters stand clear of it.
void drawMeterWindow(cairo_t* cr, const Box& face)
{
    PlatesAndWindows::meterWindow(cr, face, 2);
    shapes::bevel(cr, face.inset(-1), rgb8(0, 0, 0), rgb8(40, 40, 42), 1.0);
}

// The over lamp's chrome bezel, and its name to the left.
void drawLampBezel(cairo_t* cr, const Box& lamp)
{
    const double cx = lamp.centreX();
    const double cy = lamp.centreY();
    const double radius = lamp.w / 2 + 1.5;
    cairo_save(cr);
    shapes::softDiscShadow(cr, cx, cy, radius, 1.5, 0.6);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    shapes::setLitGradient(cr, {cx - radius, cy - radius, 2 * radius, 2 * radius},
                           palette::kAluminiumLight, palette::kAluminiumDark);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius - 1.5, 0, 2 * M_PI);
    shapes::setColour(cr, rgb8(12, 8, 8));
    cairo_fill(cr);
    cairo_restore(cr);
    // In the names' style: the legends' small capitals would be too small to read.
    const LegendStyle name = nameStyle();
    Legend::drawSmallCaps(cr, "Over", lamp.x - 4, std::round(cy + name.capHeight / 2), Align::Right,
                          name);
}

// The meter switches: the name above, the position legends right of the pilot lamps.
void drawMeterSwitch(cairo_t* cr, const ControlSpec& layoutEntry,
                     std::initializer_list<const char*> legends)
{
    const Box box = boxOf(layoutEntry.rect);
    positionLegends(cr, box, legends, box.right() - 2, Align::Left, legendStyle());
    meterSwitchName(cr, layoutEntry);
}

void drawControl(const MainPage& page, const ControlSpec& layoutEntry)
{
    cairo_t* cr = page.cr;
    const Box box = boxOf(layoutEntry.rect);
    switch (layoutEntry.kind) {
    case ControlKind::CAnimKnob2:
    case ControlKind::CAnimKnob3:
        if (auto scale = OrvalonKnobScales::forTag(layoutEntry.tag, page.n))
            mainPageKnob(cr, layoutEntry, *scale, layoutEntry.kind == ControlKind::CAnimKnob3);
        break;
    case ControlKind::CMyOnOffButton:
    case ControlKind::CMyLRUDButton:
        if (layoutEntry.tag == layout::orvalon::kMeterType)
            drawMeterSwitch(cr, layoutEntry, {"VU", "PPM"});
        else
            drawCommonMainControl(cr, layoutEntry, palette::kAccentOrvalon);
        break;
    case ControlKind::CMyVerticalSwitch:
        drawMeterSwitch(cr, layoutEntry, {"IN", "GR", "OUT"});
        break;
    case ControlKind::CMovieMeter:
        drawMeterWindow(cr, box);
        break;
    case ControlKind::CMovieLED:
        drawLampBezel(cr, box);
        break;
    default:
        drawCommonMainControl(cr, layoutEntry, palette::kAccentOrvalon);
        break;
    }
}

} // namespace

void OrvalonMainFace::draw(Canvas& canvas, const layout::EditorLayout& layout,
                           const layout::OrvalonNumbering& numbering)
{
    PageBackground::draw(canvas, {Family::Orvalon, layout.presetBar.top});
    const MainPage page{canvas.cr(), layout, numbering};
    cairo_save(page.cr);
    drawMeterBridge(page);
    latencyPlateOf(page.cr, layout);
    for (const ControlSpec& layoutEntry : layout.controls)
        if (layoutEntry.page == layout::Page::Main)
            drawControl(page, layoutEntry);
    cairo_restore(page.cr);
}

} // namespace jrq::artwork
