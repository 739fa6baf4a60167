/*
 * Implements the Orvalon face helpers: type styles, box union, a recessed panel with a diagonally
 * shaded lip, a knob scale with end values and name, and names set word by word. knobWithScale
 * ties them together: ticks from KnobScale, end values from endValues, and the name placed just
 * above scaleTop's highest row.
 */
#include "resources/orvalon/OrvalonFaceParts.h"

#include "resources/KnobCap.h"
#include "resources/Palette.h"
#include "resources/Plate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace jrq::artwork::orvalon_face {

LegendStyle nameStyle()
{
    LegendStyle style;
    style.capHeight = 6;
    style.letterSpacing = 1;
    style.colour = palette::kLegend;
    return style;
}

LegendStyle titleStyle()
{
    LegendStyle style = nameStyle();
    style.capHeight = 6;
    style.letterSpacing = 2;
    style.colour = palette::kAccentOrvalon;
    return style;
}

LegendStyle legendStyle()
{
    LegendStyle style;
    style.capHeight = 5;
    style.letterSpacing = 0;
    style.colour = palette::kLegendDim;
    return style;
}

Box boxOf(const layout::Box& rect)
{
    return {rect.left, rect.top, rect.width(), rect.height()};
}

Box unionOf(std::initializer_list<Box> boxes)
{
    // With these sentinel bounds an empty list yields a box of negative width and height.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Box& box : boxes) {
        left = std::min(left, box.x);
        top = std::min(top, box.y);
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
    }
    return {left, top, right - left, bottom - top};
}

void recessedPanel(cairo_t* cr, const Box& panel, Rgb floor, double radius)
{
    Plate::recessed(cr, panel, floor, radius);
    // Edges are rounded one by one rather than position and size, so the lip's half-pixel inset
    // falls on pixel centres and the 1-pixel stroke stays crisp.
    const Box box{std::round(panel.x), std::round(panel.y),
                  std::round(panel.right()) - std::round(panel.x),
                  std::round(panel.bottom()) - std::round(panel.y)};
    cairo_save(cr);
    cairo_set_line_width(cr, 1);
    const auto lip = [&] { shapes::roundedBox(cr, box.inset(0.5), radius - 0.5); };
    // The two halves either side of the line from the top-right to the bottom-left corner.
    const auto half = [&](bool upperLeft) {
        cairo_new_path(cr);
        cairo_move_to(cr, box.right(), box.y);
        cairo_line_to(cr, box.x, box.bottom());
        cairo_line_to(cr, upperLeft ? box.x : box.right(), upperLeft ? box.y : box.bottom());
        cairo_close_path(cr);
        cairo_clip(cr);
    };
    // The whole lip is first stroked in the floor colour, then darkened on the upper-left triangle
    // and lightened on the lower-right. The inner save and restore drop the first clip before the
    // second, since clips intersect and the two triangles share only their diagonal.
    lip();
    shapes::setColour(cr, floor);
    cairo_stroke(cr);
    cairo_save(cr);
    half(true);
    lip();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    half(false);
    lip();
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
}

double scaleTop(const Box& knob, const KnobScaleStyle& scale)
{
    // KnobScale's ticks start gap pixels off the cap; the detent mark rises above the ticks.
    const double inner = KnobCap::radiusForCell(knob.w, knob.h) + scale.gap;
    const double reach = inner + (scale.centreDetent ? scale.length + 2.5 : scale.length);
    // Floor rounds upward on the page, so the row returned is never below the true top of the
    // scale.
    return std::floor(knob.centreY() - reach);
}

namespace {

// The end values sit just outside the end ticks, below them, clear of the ticks' ends.
void endValues(cairo_t* cr, const Box& knob, const KnobScaleStyle& scale)
{
    LegendStyle numbers;
    numbers.capHeight = 5;
    numbers.letterSpacing = 0;
    numbers.colour = scale.colour;
    // The labels sit on the 45° diagonals below the centre, at the ticks' inner radius plus one
    // and a half tick lengths; sqrt(0.5) splits that distance into equal x and y offsets.
    const double reach =
        (KnobCap::radiusForCell(knob.w, knob.h) + scale.gap + scale.length * 1.5) * std::sqrt(0.5);
    // The baseline lies a cap height plus 2 pixels below that point, so the label's top clears it.
    const double baseline = knob.centreY() + reach + 2 + numbers.capHeight;
    if (scale.minLabel)
        Legend::drawText(cr, scale.minLabel, knob.centreX() - reach - 1, baseline, Align::Centre,
                         numbers);
    if (scale.maxLabel)
        Legend::drawText(cr, scale.maxLabel, knob.centreX() + reach + 1, baseline, Align::Centre,
                         numbers);
}

bool isAcronym(std::string_view text)
{
    // True when the word holds no lower-case letter, so a word of digits also counts as written in
    // capitals.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

} // namespace

void knobWithScale(cairo_t* cr, const Box& knob, const KnobScaleStyle& scale, std::string_view name,
                   const LegendStyle& style)
{
    KnobScaleStyle ticks = scale;
    // KnobScale gets a copy without labels; endValues prints them at its own positions.
    ticks.minLabel = ticks.maxLabel = nullptr;
    KnobScale::draw(cr, knob, ticks);
    endValues(cr, knob, scale);
    if (!name.empty())
        drawName(cr, name, knob.centreX(), scaleTop(knob, scale) - 3, Align::Centre, style);
}

void drawName(cairo_t* cr, std::string_view name, double x, double baseline, Align align,
              const LegendStyle& style)
{
    // Word by word: a word written in capitals (VU, FAT) keeps its capitals, the others
    // are set in small capitals. The words are measured first so the name can be aligned.
    std::vector<std::string_view> words;
    for (size_t start = 0; start < name.size();) {
        // find gives npos after the last space, capped here at the size. Two spaces in a row give
        // an empty word, which still adds a space's width.
        const size_t end = std::min(name.find(' ', start), name.size());
        words.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    // A space's width is the gap in "A A" beyond its two letters, so it includes the style's
    // letter spacing.
    const double space =
        Legend::smallCapsWidth(cr, "A A", style) - 2 * Legend::smallCapsWidth(cr, "A", style);
    std::vector<double> widths;
    double total = space * static_cast<double>(words.size() - 1);
    for (std::string_view word : words) {
        double width = 0;
        if (isAcronym(word)) {
            // A word in capitals is measured letter by letter, with letterSpacing between letters
            // but none after the last.
            for (const char& c : word)
                width += Legend::smallCapsWidth(cr, std::string_view(&c, 1), style) +
                         style.letterSpacing;
            width -= style.letterSpacing;
        } else {
            width = Legend::smallCapsWidth(cr, word, style);
        }
        widths.push_back(width);
        total += width;
    }
    double left = x;
    if (align == Align::Centre)
        left = x - total / 2;
    else if (align == Align::Right)
        left = x - total;
    left = std::round(left);
    for (size_t i = 0; i < words.size(); ++i) {
        if (isAcronym(words[i]))
            Legend::drawText(cr, words[i], left, baseline, Align::Left, style);
        else
            Legend::drawSmallCaps(cr, words[i], left, baseline, Align::Left, style);
        left += widths[i] + space;
    }
}

void nameAbove(cairo_t* cr, const Box& control, std::string_view name, const LegendStyle& style,
               double gap)
{
    drawName(cr, name, control.centreX(), control.y - gap, Align::Centre, style);
}

double positionCentre(const Box& control, int k, int positions)
{
    // Positions split the height evenly: a 30-pixel switch of 3 positions has position 1 centred
    // at y + 15.
    return control.y + (k + 0.5) * control.h / positions;
}

} // namespace jrq::artwork::orvalon_face
