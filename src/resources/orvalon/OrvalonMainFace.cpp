/*
 * Prints the Orvalon main page picture: the background, one recessed bridge panel holding both
 * meters with their over lamps and meter switches, a shared plate under the two latency displays,
 * then each main-page control's decoration chosen by its kind. MainPage carries the cairo context,
 * layout and numbering, and its lookups see only main-page controls.
 */
#include "resources/orvalon/OrvalonMainFace.h"

#include "editor/orvalon/OrvalonLayoutTable.h"
#include "resources/FacePlates.h"
#include "resources/PageBackground.h"
#include "resources/orvalon/OrvalonFaceParts.h"
#include "resources/orvalon/OrvalonKnobScales.h"

#include <cmath>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;
using namespace orvalon_face;

struct MainPage {
    cairo_t* cr;
    const layout::EditorLayout& layout;
    const layout::OrvalonNumbering& n;

    // Every main-page control of the kind, in layout order.
    std::vector<const ControlSpec*> all(ControlKind kind) const
    {
        std::vector<const ControlSpec*> found;
        for (const ControlSpec& spec : layout.controls)
            if (spec.page == layout::Page::Main && spec.kind == kind)
                found.push_back(&spec);
        return found;
    }
    // The first main-page control with the tag, or null when there is none.
    const ControlSpec* withTag(int32_t tag) const
    {
        for (const ControlSpec& spec : layout.controls)
            if (spec.page == layout::Page::Main && spec.tag == tag)
                return &spec;
        return nullptr;
    }
};

// The meter bridge: one recessed panel holding both meter windows, the switches between
// them and the over lamps under them.
void drawMeterBridge(const MainPage& page)
{
    std::vector<Box> parts;
    // The bridge covers every meter and every lamp, plus the two meter switches when the layout
    // has them.
    for (ControlKind kind : {ControlKind::CMovieMeter, ControlKind::CMovieLED})
        for (const ControlSpec* spec : page.all(kind))
            parts.push_back(boxOf(spec->rect));
    for (int32_t tag : {layout::orvalon::kMeters, layout::orvalon::kMeterType})
        if (const ControlSpec* spec = page.withTag(tag))
            parts.push_back(boxOf(spec->rect));
    if (parts.empty())
        return;
    // Seeding with the first part keeps the union clear of unionOf's sentinel bounds; joining that
    // part with itself again changes nothing.
    Box bridge = parts.front();
    for (const Box& part : parts)
        bridge = unionOf({bridge, part});
    // Room above the switches for their name, and around the windows for the panel's lip.
    const Box panel{bridge.x - 10, bridge.y - 14, bridge.w + 20, bridge.h + 20};
    recessedPanel(page.cr, panel, palette::kPanelRecess, 5);
}

// A meter's window: a black frame with a lit lower lip, the face itself is the strip. Two
// pixels wide (the shared plate's is three), so the legends of the switches between the
// meters stand clear of it.
void drawMeterWindow(cairo_t* cr, const Box& face)
{
    // A negative inset grows the face by 2 pixels each side to make the frame.
    const Box frame = face.inset(-2);
    cairo_save(cr);
    shapes::roundedBox(cr, frame, 2);
    shapes::setColour(cr, rgb8(8, 8, 9));
    cairo_fill(cr);
    shapes::bevel(cr, frame, rgb8(0, 0, 0), rgb8(120, 124, 130), 0.9);
    shapes::bevel(cr, face.inset(-1), rgb8(0, 0, 0), rgb8(40, 40, 42), 1.0);
    cairo_restore(cr);
}

// The over lamp's chrome bezel, and its name to the left.
void drawLampBezel(cairo_t* cr, const Box& lamp)
{
    const double cx = lamp.centreX();
    const double cy = lamp.centreY();
    // The bezel's outer edge is 1.5 pixels beyond the lamp; its dark centre, radius - 1.5, is
    // exactly the lamp's half width.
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
    // Right-aligned 4 pixels left of the lamp, with the baseline half a cap height below the
    // centre so the word is centred on it.
    Legend::drawSmallCaps(cr, "Over", lamp.x - 4, std::round(cy + legendStyle().capHeight / 2),
                          Align::Right, legendStyle());
}

// The meter switches: the name above, the position legends right of the pilot lamps.
void drawMeterSwitch(cairo_t* cr, const ControlSpec& spec,
                     std::initializer_list<const char*> legends)
{
    const Box box = boxOf(spec.rect);
    const int positions = static_cast<int>(legends.size());
    const LegendStyle style = legendStyle();
    int k = 0;
    for (const char* legend : legends) {
        // Legend k is centred on position k and starts 2 pixels inside the switch's right edge.
        const double y = std::round(positionCentre(box, k++, positions) + style.capHeight / 2);
        Legend::drawText(cr, legend, box.right() - 2, y, Align::Left, style);
    }
    LegendStyle name = nameStyle();
    // Switch names use 5-pixel caps, smaller than nameStyle's 6, and sit 3 pixels above the
    // switch.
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
    case ControlKind::CAnimKnob3:
        // A knob with no scale style gets no picture at all, not even its name.
        if (auto scale = OrvalonKnobScales::forTag(spec.tag, page.n)) {
            LegendStyle name = nameStyle();
            if (spec.kind == ControlKind::CAnimKnob3)
                name.capHeight = 8; // the hero knob
            knobWithScale(cr, box, *scale, spec.caption ? spec.caption : "", name);
        }
        break;
    case ControlKind::CMyOnOffButton:
    case ControlKind::CMyLRUDButton:
        // Only the meter type button gets position legends; other buttons get just their name when
        // they have one.
        if (spec.tag == layout::orvalon::kMeterType)
            drawMeterSwitch(cr, spec, {"VU", "PPM"});
        else if (spec.caption)
            nameAbove(cr, box, spec.caption, nameStyle());
        break;
    case ControlKind::CMyVerticalSwitch:
        // Every vertical switch on the main page is printed as the three-position meter source
        // switch.
        drawMeterSwitch(cr, spec, {"IN", "GR", "OUT"});
        break;
    case ControlKind::CMovieMeter:
        drawMeterWindow(cr, box);
        break;
    case ControlKind::CMovieLED:
        drawLampBezel(cr, box);
        break;
    case ControlKind::CCounter:
        FacePlates::readoutGlass(cr, box);
        break;
    case ControlKind::CViewContainerSwitch:
        FacePlates::logoPlate(cr, box, spec.caption ? spec.caption : "", palette::kAccentOrvalon);
        break;
    default:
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
    // The latency displays share one plate.
    std::vector<Box> latency;
    for (const ControlSpec* spec : page.all(ControlKind::CBackDisplay))
        latency.push_back(boxOf(spec->rect));
    // The shared plate is drawn only for exactly two latency displays; any other count gets none.
    if (latency.size() == 2)
        FacePlates::latencyPlate(page.cr, unionOf({latency[0], latency[1]}));
    // Controls are printed after the bridge and the plate, so their windows, bezels and names land
    // on top.
    for (const ControlSpec& spec : layout.controls)
        if (spec.page == layout::Page::Main)
            drawControl(page, spec);
    cairo_restore(page.cr);
}

} // namespace jrq::artwork
