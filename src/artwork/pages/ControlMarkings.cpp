/*
 * Paints the printed markings around the editor controls: knob scales with end values and names,
 * names above buttons and menus, legends beside switch positions, recessed panels and wells, and
 * the settings page's knob and display pairs. Positions come from the layout's ControlSpec
 * rectangles, which boxOf converts to Box, and entries are found by page together with kind or
 * tag. drawName sits on top of Legend and sets all-capital words as plain text and other words in
 * small capitals, measuring them first so the whole name can be aligned. For the settings page,
 * settingsKnobs gathers the pairs, extentOf gives their area, and drawSettingsKnob paints each
 * one.
 */
#include "artwork/pages/ControlMarkings.h"

#include "artwork/draw/LegendStyles.h"
#include "artwork/draw/Palette.h"
#include "artwork/draw/Plate.h"
#include "artwork/pages/PlatesAndWindows.h"
#include "artwork/pieces/KnobCap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace jrq::artwork::face {

Box boxOf(const layout::Box& rect)
{
    return {rect.left, rect.top, rect.width(), rect.height()};
}

Box unionOf(std::initializer_list<Box> boxes)
{
    // The first box replaces these extremes on every side.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Box& box : boxes) {
        left = std::min(left, box.x);
        top = std::min(top, box.y);
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
    }
    return {left, top, right - left, bottom - top};
}

Box unionOf(const std::vector<Box>& boxes)
{
    // The vector must not be empty. The first box is folded in twice, which does not change the
    // result.
    Box all = boxes.front();
    for (const Box& box : boxes)
        all = unionOf({all, box});
    return all;
}

std::vector<const layout::ControlSpec*> controlsOf(const layout::EditorLayout& layout,
                                                   layout::Page page, layout::ControlKind kind)
{
    std::vector<const layout::ControlSpec*> found;
    // The pointers refer into layout.controls and stay valid only while that vector is alive and
    // unchanged.
    for (const layout::ControlSpec& layoutEntry : layout.controls)
        if (layoutEntry.page == page && layoutEntry.kind == kind)
            found.push_back(&layoutEntry);
    return found;
}

const layout::ControlSpec* controlWithTag(const layout::EditorLayout& layout, layout::Page page,
                                          int32_t tag)
{
    // The first entry with the tag wins, and later duplicates are ignored.
    for (const layout::ControlSpec& layoutEntry : layout.controls)
        if (layoutEntry.page == page && layoutEntry.tag == tag)
            return &layoutEntry;
    return nullptr;
}

KnobScaleStyle scaleWithEnds(int ticks, const char* low, const char* high, bool detent)
{
    KnobScaleStyle style;
    style.ticks = ticks;
    style.minLabel = low;
    style.maxLabel = high;
    style.centreDetent = detent;
    return style;
}

KnobScaleStyle ticksOnly(int ticks, bool detent)
{
    KnobScaleStyle style = scaleWithEnds(ticks, nullptr, nullptr, detent);
    style.length = 2.5;
    return style;
}

double scaleTop(const Box& knob, const KnobScaleStyle& scale)
{
    // KnobScale's ticks start gap pixels off the cap; the detent mark rises above the ticks.
    const double inner = KnobCap::radiusForCell(knob.w, knob.h) + scale.gap;
    // Radius 10, gap 2, length 3 and a detent give a reach of 10 + 2 + 5.5 = 17.5. With a centre
    // at y 40, floor(22.5) gives 22, rounding upward on the page.
    const double reach = inner + (scale.centreDetent ? scale.length + 2.5 : scale.length);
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
    // Multiplying by sqrt(0.5) gives the x and y offsets of a point on a 45-degree diagonal, taken
    // 1.5 tick lengths beyond the tick start.
    const double reach =
        (KnobCap::radiusForCell(knob.w, knob.h) + scale.gap + scale.length * 1.5) * std::sqrt(0.5);
    // The baseline sits cap height plus 2 below that point, so the tops of the digits are 2 pixels
    // under it.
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
    // Any text without a lower-case letter counts, including digits and the empty string.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

} // namespace

void knobWithScale(cairo_t* cr, const Box& knob, const KnobScaleStyle& scale, std::string_view name,
                   const LegendStyle& style)
{
    KnobScaleStyle ticks = scale;
    // The labels are cleared so KnobScale draws only ticks; endValues then prints them in its own
    // smaller style.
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
    // The name is split on single spaces, and find's npos is clamped to the end. Two spaces in a
    // row give an empty word.
    for (size_t start = 0; start < name.size();) {
        const size_t end = std::min(name.find(' ', start), name.size());
        words.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    // "A A" is two A advances plus the space advance plus one letter spacing, so the difference is
    // the space advance plus one letter spacing, which is the gap between words.
    const double space =
        Legend::smallCapsWidth(cr, "A A", style) - 2 * Legend::smallCapsWidth(cr, "A", style);
    std::vector<double> widths;
    double total = space * static_cast<double>(words.size() - 1);
    for (std::string_view word : words) {
        double width = 0;
        // Capital letters are measured at full height one by one, with spacing between them. This
        // gives the same width that drawText produces for the word.
        if (isAcronym(word)) {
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
    // Rounding puts the first word on a whole layout pixel before each word is drawn left-aligned
    // at its measured offset.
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

void editorScaleMenu(cairo_t* cr, const layout::ControlSpec& layoutEntry)
{
    const Box box = boxOf(layoutEntry.rect);
    Plate::well(cr, box, palette::kDisplayWell);
    // A down-pointing arrow at the well's right end, as the preset bar's menu has.
    const double tip = box.bottom() - 4;
    const double right = box.right() - 4;
    cairo_save(cr);
    cairo_move_to(cr, right - 6, tip - 4);
    cairo_line_to(cr, right, tip - 4);
    cairo_line_to(cr, right - 3, tip);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, palette::kLegendDim.r, palette::kLegendDim.g, palette::kLegendDim.b);
    cairo_fill(cr);
    cairo_restore(cr);
    if (layoutEntry.caption)
        nameAbove(cr, box, layoutEntry.caption, nameStyle(), 5);
}

double positionCentre(const Box& control, int k, int positions)
{
    // The control's height is split into equal bands, and this is the centre of band k. With 3
    // positions in a height of 30 starting at 0, k = 0 gives 5.
    return control.y + (k + 0.5) * control.h / positions;
}

void positionLegends(cairo_t* cr, const Box& control, std::initializer_list<const char*> legends,
                     double x, Align align, const LegendStyle& style)
{
    const int positions = static_cast<int>(legends.size());
    int k = 0;
    for (const char* legend : legends) {
        // Placing the baseline half a cap height below the centre centres the capitals vertically
        // on their position.
        const double baseline =
            std::round(positionCentre(control, k++, positions) + style.capHeight / 2);
        Legend::drawText(cr, legend, x, baseline, align, style);
    }
}

void meterSwitchName(cairo_t* cr, const layout::ControlSpec& layoutEntry)
{
    // A knob's name size: at a legend's size the small capitals would be too small to read.
    const LegendStyle name = nameStyle();
    if (layoutEntry.caption)
        nameAbove(cr, boxOf(layoutEntry.rect), layoutEntry.caption, name, 3);
}

void meterBridge(cairo_t* cr, const std::vector<Box>& parts, const Margins& margins)
{
    // An empty list draws nothing, since unionOf needs at least one box.
    if (parts.empty())
        return;
    const Box bridge = unionOf(parts);
    const Box panel{bridge.x - margins.left, bridge.y - margins.top,
                    bridge.w + margins.left + margins.right,
                    bridge.h + margins.top + margins.bottom};
    Plate::recessed(cr, panel, palette::kPanelRecess, 5);
}

void mainPageKnob(cairo_t* cr, const layout::ControlSpec& layoutEntry, const KnobScaleStyle& scale,
                  bool hero)
{
    LegendStyle name = nameStyle();
    // Hero knobs keep the name style but raise its cap height from 6 to 8.
    if (hero)
        name.capHeight = 8;
    knobWithScale(cr, boxOf(layoutEntry.rect), scale,
                  layoutEntry.caption ? layoutEntry.caption : "", name);
}

void drawCommonMainControl(cairo_t* cr, const layout::ControlSpec& layoutEntry, Rgb accent)
{
    const Box box = boxOf(layoutEntry.rect);
    // Only these kinds get markings here, and every other kind is left untouched.
    switch (layoutEntry.kind) {
    case layout::ControlKind::CMyOnOffButton:
    case layout::ControlKind::CMyLRUDButton:
        if (layoutEntry.caption)
            nameAbove(cr, box, layoutEntry.caption, nameStyle());
        break;
    case layout::ControlKind::CCounter:
        PlatesAndWindows::readoutGlass(cr, box);
        break;
    case layout::ControlKind::CViewContainerSwitch:
        PlatesAndWindows::logoPlate(cr, box, layoutEntry.caption ? layoutEntry.caption : "", accent);
        break;
    default:
        break;
    }
}

void latencyPlateOf(cairo_t* cr, const layout::EditorLayout& layout)
{
    const auto displays = controlsOf(layout, layout::Page::Main, layout::ControlKind::CBackDisplay);
    // The plate is drawn only when the main page has exactly two back displays, and it spans both
    // of them.
    if (displays.size() == 2)
        PlatesAndWindows::latencyPlate(cr, unionOf({boxOf(displays[0]->rect), boxOf(displays[1]->rect)}));
}

std::vector<SettingsKnob> settingsKnobs(const layout::EditorLayout& layout,
                                        const std::vector<SettingsMember>& members,
                                        const ScaleForTag& scaleFor)
{
    // A knob and its display share the tag; the display is the CBackDisplay.
    const auto find = [&](int32_t tag, bool display) -> const layout::ControlSpec* {
        for (const layout::ControlSpec& layoutEntry : layout.controls)
            if (layoutEntry.page == layout::Page::Settings && layoutEntry.tag == tag &&
                (layoutEntry.kind == layout::ControlKind::CBackDisplay) == display)
                return &layoutEntry;
        return nullptr;
    };
    std::vector<SettingsKnob> knobs;
    for (const SettingsMember& member : members) {
        const layout::ControlSpec* knob = find(member.tag, false);
        const layout::ControlSpec* display = find(member.tag, true);
        const auto scale = scaleFor(member.tag);
        // A member without a knob, a display or a scale is silently left out.
        if (knob && display && scale)
            knobs.push_back(
                {boxOf(knob->rect), boxOf(display->rect), *scale, member.name, member.unit});
    }
    return knobs;
}

SettingsKnobsExtent extentOf(const std::vector<SettingsKnob>& knobs)
{
    // The list must not be empty.
    Box area = unionOf({knobs.front().knob, knobs.front().display});
    double top = 1e9;
    for (const SettingsKnob& k : knobs) {
        area = unionOf({area, k.knob, k.display});
        // A scale's top can lie above the knob's box, so it is tracked apart from the area.
        top = std::min(top, scaleTop(k.knob, k.scale));
    }
    return {area, top};
}

void drawSettingsKnob(cairo_t* cr, const SettingsKnob& knob, double wellWidth, bool namesRight,
                      double nameGap)
{
    // The well is centred on the display at the given width, with its left edge rounded to a whole
    // pixel.
    Plate::well(cr,
                {std::round(knob.display.centreX() - wellWidth / 2), knob.display.y, wellWidth,
                 knob.display.h},
                palette::kDisplayWell);
    const LegendStyle name = nameStyle();
    if (!namesRight)
        knobWithScale(cr, knob.knob, knob.scale, knob.name, name);
    else {
        knobWithScale(cr, knob.knob, knob.scale, "", name);
        // The name goes to the right of the knob, with its baseline half a cap height below the
        // knob's centre, so its capitals sit centred on the knob.
        drawName(cr, knob.name, knob.knob.right() + nameGap,
                 std::round(knob.knob.centreY() + name.capHeight / 2), Align::Left, name);
    }
    if (knob.unit) {
        const LegendStyle unit = legendStyle();
        // The unit is drawn 6 pixels right of the display, with its capitals centred vertically on
        // it.
        Legend::drawText(cr, knob.unit, knob.display.right() + 6,
                         std::round(knob.display.centreY() + unit.capHeight / 2), Align::Left,
                         unit);
    }
}

} // namespace jrq::artwork::face
