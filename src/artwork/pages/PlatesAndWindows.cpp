/*
 * Draws the fixed plates and windows the page layouts put at control rectangles: a meter's dark
 * frame, the read-out's recess and glass, the latency plate with its legend, the logo and name
 * plates, and the version plate. The light plates share lightPlate. The logo and name plates split
 * the product name into its first word and the rest, measure both, and centre them as one line
 * with a gap between before drawing.
 */
#include "artwork/pages/PlatesAndWindows.h"

#include "artwork/draw/Legend.h"
#include "artwork/draw/LegendStyles.h"
#include "artwork/draw/Plate.h"

#include <algorithm>
#include <cmath>

namespace jrq::artwork {

namespace {

// The maker's name (the first word) and the product's (the rest).
std::pair<std::string_view, std::string_view> splitName(std::string_view productName)
{
    // "Foo Bar Baz" splits into "Foo" and "Bar Baz"; a name with no space is all maker, and the
    // min keeps the rest's start at the end, so the rest is empty.
    const std::string_view maker = productName.substr(0, productName.find(' '));
    return {maker, productName.substr(std::min(productName.size(), maker.size() + 1))};
}

// A light plate (under dark text), lit from the top left, with a bevel around it.
void lightPlate(cairo_t* cr, const Box& plate, double topShade, Rgb bevelDark, Rgb bevelLight)
{
    // Save and restore keep this plate's path and gradient source from reaching later drawing.
    cairo_save(cr);
    shapes::roundedBox(cr, plate, 1.5);
    shapes::setLitGradient(cr, plate, scaled(palette::kLightPlate, topShade),
                           scaled(palette::kLightPlate, 0.92));
    cairo_fill(cr);
    // The bevel sits one pixel outside the plate.
    shapes::bevel(cr, plate.inset(-1), bevelDark, bevelLight, 0.9);
    cairo_restore(cr);
}

} // namespace

void PlatesAndWindows::meterWindow(cairo_t* cr, const Box& meter, double frameWidth)
{
    // The frame grows the meter by frameWidth on every side and uses the same value as its corner
    // radius.
    const Box frame = meter.inset(-frameWidth);
    cairo_save(cr);
    shapes::roundedBox(cr, frame, frameWidth);
    shapes::setColour(cr, rgb8(8, 8, 9));
    cairo_fill(cr);
    shapes::bevel(cr, frame, rgb8(0, 0, 0), rgb8(120, 124, 130), 0.9);
    cairo_restore(cr);
}

void PlatesAndWindows::readoutGlass(cairo_t* cr, const Box& readout)
{
    // The recess reaches 5 pixels out and is drawn first, so the glass well, 2 pixels out, sits
    // inside it.
    Plate::recessed(cr, readout.inset(-5), palette::kPanelRecess, 3);
    Plate::well(cr, readout.inset(-2), palette::kGlass);
}

void PlatesAndWindows::latencyPlate(cairo_t* cr, const Box& displays)
{
    const Box plate = displays.inset(-2);
    lightPlate(cr, plate, 1.04, rgb8(12, 12, 14), rgb8(120, 124, 130));
    // Full capitals at the legends' size: small capitals of that size are too small to read,
    // and a larger name would reach the Process switch left of it.
    LegendStyle name = nameStyle();
    name.capHeight = 5;
    name.letterSpacing = 0;
    // Right-aligned 4 pixels left of the plate, its baseline rounded to a whole pixel with the
    // capitals centred on the plate's middle.
    Legend::drawText(cr, "LATENCY", plate.x - 4, std::round(plate.centreY() + name.capHeight / 2),
                     Align::Right, name);
}

void PlatesAndWindows::logoPlate(cairo_t* cr, const Box& area, std::string_view productName, Rgb accent)
{
    Plate::raised(cr, area, rgb8(24, 25, 28), 2);
    const auto [maker, product] = splitName(productName);
    LegendStyle makerStyle = nameStyle();
    makerStyle.capHeight = 9;
    makerStyle.letterSpacing = 1;
    makerStyle.colour = accent;
    LegendStyle productStyle = makerStyle;
    productStyle.bold = false;
    productStyle.letterSpacing = 2;
    productStyle.colour = palette::kAluminiumLight;
    const double makerWidth = Legend::smallCapsWidth(cr, maker, makerStyle);
    const double productWidth = Legend::smallCapsWidth(cr, product, productStyle);
    const double gap = 7;
    // Widths 30 and 50 with the 7-pixel gap make an 87-wide line; in a plate centred at 100 it
    // starts at round(100 - 43.5) = 57.
    const double left = std::round(area.centreX() - (makerWidth + gap + productWidth) / 2);
    const double baseline = std::round(area.centreY() + makerStyle.capHeight / 2);
    // Both words share one baseline; the maker is drawn as written, the rest in small capitals.
    Legend::drawText(cr, maker, left, baseline, Align::Left, makerStyle);
    Legend::drawSmallCaps(cr, product, left + makerWidth + gap, baseline, Align::Left,
                          productStyle);
}

void PlatesAndWindows::namePlate(cairo_t* cr, const Box& area, std::string_view productName, Rgb accent)
{
    Plate::raised(cr, area, rgb8(24, 25, 28), 3);
    const auto [maker, model] = splitName(productName);
    LegendStyle makerStyle = nameStyle();
    makerStyle.capHeight = 13;
    makerStyle.colour = accent;
    LegendStyle modelStyle = makerStyle;
    modelStyle.bold = false;
    modelStyle.letterSpacing = 3;
    modelStyle.colour = palette::kAluminiumLight;
    const double gap = 10;
    const double makerWidth = Legend::smallCapsWidth(cr, maker, makerStyle);
    const double width = makerWidth + gap + Legend::smallCapsWidth(cr, model, modelStyle);
    const double left = std::round(area.centreX() - width / 2);
    // The name's baseline sits at 52 % of the plate's height; the page title goes 18 pixels under
    // it and the hint 8 pixels above the plate's bottom.
    const double baseline = std::round(area.y + area.h * 0.52);
    Legend::drawText(cr, maker, left, baseline, Align::Left, makerStyle);
    Legend::drawSmallCaps(cr, model, left + makerWidth + gap, baseline, Align::Left, modelStyle);
    LegendStyle page = titleStyle(accent);
    page.capHeight = 6;
    page.letterSpacing = 4;
    Legend::drawText(cr, "SETTINGS", area.centreX(), baseline + 18, Align::Centre, page);
    // The hint in full capitals: small capitals of a legend's size would be too small to read.
    LegendStyle hint = legendStyle();
    hint.letterSpacing = 1;
    Legend::drawText(cr, "CLICK THE PLATE TO RETURN", area.centreX(), area.bottom() - 8,
                     Align::Centre, hint);
}

void PlatesAndWindows::versionPlate(cairo_t* cr, const Box& label)
{
    // The plate reaches 3 pixels past the label on the left and right and 2 pixels above and
    // below.
    const Box plate{label.x - 3, label.y - 2, label.w + 6, label.h + 4};
    lightPlate(cr, plate, 1.05, rgb8(8, 8, 10), rgb8(90, 92, 96));
}

} // namespace jrq::artwork
