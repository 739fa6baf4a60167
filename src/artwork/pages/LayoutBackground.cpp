/*
 * Draws a page picture from the editor's layout table: the faceplate first through
 * PageBackground::draw, then for each control on the requested page the plate, well or scale its
 * kind calls for, and last the controls' captions. Captions go through a CaptionPlacer that holds
 * every drawn control's footprint (a knob's scale square, otherwise its rectangle) as an obstacle
 * and adds each placed caption as one more, so all controls must be drawn and registered before
 * any caption is placed. A knob's tick count comes from its width and its centre detent from its
 * tag's entry rule.
 */
#include "artwork/pages/LayoutBackground.h"

#include "artwork/draw/Legend.h"
#include "artwork/draw/Plate.h"
#include "artwork/draw/Shapes.h"
#include "artwork/pages/ControlMarkings.h"
#include "artwork/pieces/KnobCap.h"
#include "artwork/pieces/KnobScale.h"

#include <cmath>
#include <vector>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;

using face::boxOf;

// The family's name style, a size larger.
LegendStyle captionStyle()
{
    LegendStyle style = nameStyle();
    style.capHeight = 7;
    return style;
}

// The three knob kinds share one scale and one footprint; a further knob kind has to be listed
// here as well as in drawControl's switch.
bool isKnob(ControlKind kind)
{
    return kind == ControlKind::CAnimKnob || kind == ControlKind::CAnimKnob2 ||
           kind == ControlKind::CAnimKnob3;
}

// A value symmetric about its middle (a gain in dB typed as (x + offset) / scale) gets a
// centre detent mark on its scale.
bool symmetric(const layout::EditorLayout& editor, int32_t tag)
{
    // A tag with no rule gets no detent.
    const layout::TagRule* rule = editor.ruleFor(tag);
    return rule && rule->entry.curve == layout::EntryCurve::Linear && rule->entry.offset != 0;
}

KnobScaleStyle scaleFor(const layout::EditorLayout& editor, const ControlSpec& c)
{
    KnobScaleStyle scale;
    scale.centreDetent = symmetric(editor, c.tag);
    // Knobs 50 pixels wide or more get 11 ticks, narrower ones 7; a 48-wide knob gets 7.
    scale.ticks = c.rect.width() >= 50 ? 11 : 7;
    return scale;
}

// The room a control takes on the page: its rectangle, or for a knob the square its scale
// reaches.
Box footprint(const layout::EditorLayout& editor, const ControlSpec& c)
{
    const Box rect = boxOf(c.rect);
    if (!isKnob(c.kind))
        return rect;
    const KnobScaleStyle scale = scaleFor(editor, c);
    // Cap radius plus the scale's gap, one and a half tick lengths and one pixel of margin; the
    // returned square, centred on the rectangle, is twice this reach on a side, so captions stay
    // clear of the ticks.
    const double reach =
        KnobCap::radiusForCell(rect.w, rect.h) + scale.gap + scale.length * 1.5 + 1;
    return {rect.centreX() - reach, rect.centreY() - reach, 2 * reach, 2 * reach};
}

bool overlaps(const Box& a, const Box& b)
{
    // Strict comparisons: boxes that only share an edge do not overlap here, which is why fits
    // pads the candidate first.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Places captions where they collide with nothing already on the page: above the control,
// else a size smaller above it, else left of it, right of it or below it (then those a size
// smaller); failing all, above.
class CaptionPlacer {
public:
    // The page box is the area captions must stay inside; the caller ends it above the preset bar
    // on the main page.
    CaptionPlacer(cairo_t* cr, const Box& page) : cr_(cr), page_(page) {}

    void addObstacle(const Box& box) { taken_.push_back(box); }

    // Captions are placed in the order given, each drawn caption blocking the later ones, so an
    // earlier caption wins a contested spot.
    void place(const char* caption, const Box& around)
    {
        LegendStyle small = captionStyle();
        small.capHeight = 6;
        small.letterSpacing = 0.5;
        const std::pair<Side, LegendStyle> choices[] = {
            {Side::Above, captionStyle()}, {Side::Above, small},
            {Side::Left, captionStyle()},  {Side::Right, captionStyle()},
            {Side::Below, captionStyle()}, {Side::Left, small},
            {Side::Right, small},          {Side::Below, small}};
        for (const auto& [side, style] : choices) {
            const Placement p = placement(caption, around, style, side);
            if (fits(p.box)) {
                draw(caption, p, style);
                return;
            }
        }
        // When nothing fits, the caption is still drawn above at the normal size over whatever is
        // there, and its box still becomes an obstacle.
        draw(caption, placement(caption, around, captionStyle(), Side::Above), captionStyle());
    }

private:
    enum class Side { Above, Left, Right, Below };
    struct Placement {
        Box box;
        double x;
        double baseline;
        Align align;
    };

    Placement placement(const char* caption, const Box& around, const LegendStyle& style,
                        Side side) const
    {
        // The width is rounded up so the box covers all of the drawn text.
        const double w = std::ceil(Legend::smallCapsWidth(cr_, caption, style));
        const double h = style.capHeight;
        // Each box runs from the cap top to one pixel under the baseline; above a control at y 100
        // with cap height 7 the baseline is 96 and the box starts at 89, 8 high. The gaps are 4
        // pixels above, 5 left and right, 3 below.
        switch (side) {
        case Side::Above:
            return {{around.centreX() - w / 2, around.y - 4 - h, w, h + 1},
                    around.centreX(),
                    around.y - 4,
                    Align::Centre};
        case Side::Left:
            return {{around.x - 5 - w, around.centreY() - h / 2, w, h + 1},
                    around.x - 5,
                    around.centreY() + h / 2,
                    Align::Right};
        case Side::Right:
            return {{around.right() + 5, around.centreY() - h / 2, w, h + 1},
                    around.right() + 5,
                    around.centreY() + h / 2,
                    Align::Left};
        case Side::Below:
            return {{around.centreX() - w / 2, around.bottom() + 3, w, h + 1},
                    around.centreX(),
                    around.bottom() + 3 + h,
                    Align::Centre};
        }
        // Reached only for a value outside the four sides.
        return {};
    }

    bool fits(const Box& box) const
    {
        // A caption keeps 4 pixels from the left, top and right edges of the page box and 2 from
        // its bottom.
        if (box.x < page_.x + 4 || box.y < page_.y + 4 || box.right() > page_.right() - 4 ||
            box.bottom() > page_.bottom() - 2)
            return false;
        // Growing the box by a pixel on each side keeps one pixel of air between a caption and any
        // obstacle, touching edges included.
        const Box padded = box.inset(-1);
        for (const Box& taken : taken_)
            if (overlaps(padded, taken))
                return false;
        return true;
    }

    void draw(const char* caption, const Placement& p, const LegendStyle& style)
    {
        Legend::drawSmallCaps(cr_, caption, p.x, p.baseline, p.align, style);
        taken_.push_back(p.box);
    }

    cairo_t* cr_;
    Box page_;
    std::vector<Box> taken_;
};

// A raised light plate over the control's rectangle with the name 8 pixels in from its left, the
// family's accent bar at its right end, and an optional subtitle right-aligned left of the bar.
void drawNamePlate(cairo_t* cr, const ControlSpec& c, const char* name, const char* subtitle,
                   Family family)
{
    const Box plate = boxOf(c.rect);
    Plate::raised(cr, plate, palette::kLightPlate, 3);
    LegendStyle title;
    // Cap height is 45 % of the plate height rounded down, at most 9: a 16-high plate gives 7, a
    // 24-high one 9 instead of 10.
    title.capHeight = std::min(9.0, std::floor(plate.h * 0.45));
    title.letterSpacing = 2;
    title.colour = palette::kLightPlateText;
    // Half the cap height under the centre puts the capitals' middle on the plate's middle.
    const double baseline = plate.centreY() + title.capHeight / 2;
    Legend::drawSmallCaps(cr, name, plate.x + 8, baseline, Align::Left, title);
    // An accent bar at the plate's right end: the family's colour.
    cairo_rectangle(cr, std::round(plate.right() - 10), std::round(plate.y + 3), 5,
                    std::round(plate.h - 6));
    shapes::setColour(cr, PageBackground::accentColour(family));
    cairo_fill(cr);
    if (subtitle) {
        LegendStyle sub = title;
        sub.capHeight = title.capHeight * 0.8;
        sub.letterSpacing = 1;
        sub.bold = false;
        // The subtitle ends 16 pixels in from the right, 6 pixels short of the bar, which runs
        // from 10 to 5 pixels in.
        Legend::drawSmallCaps(cr, subtitle, plate.right() - 16, baseline, Align::Right, sub);
    }
}

void drawControl(cairo_t* cr, const layout::EditorLayout& editor, const ControlSpec& c,
                 layout::Page page, Family family)
{
    // Kinds not listed below draw nothing here but still get a footprint and their caption.
    const Box rect = boxOf(c.rect);
    switch (c.kind) {
    case ControlKind::CAnimKnob:
    case ControlKind::CAnimKnob2:
    case ControlKind::CAnimKnob3:
        KnobScale::draw(cr, rect, scaleFor(editor, c));
        break;
    case ControlKind::CBackDisplay:
        // Main-page displays draw dark text, settings-page displays light text.
        if (page == layout::Page::Main)
            Plate::raised(cr, rect.inset(-1), palette::kLightPlate, 2);
        else
            Plate::well(cr, rect, palette::kDisplayWell);
        break;
    case ControlKind::CCounter:
        // The well is sized from the control's frame size rather than its rectangle: six frame
        // widths plus 4 wide, one frame height plus 4 high, starting 2 pixels up and left of the
        // rectangle.
        Plate::well(cr, {rect.x - 2, rect.y - 2, 6.0 * c.frameWidth + 4, c.frameHeight + 4.0},
                    palette::kGlass);
        break;
    case ControlKind::CMovieMeter:
    case ControlKind::COldVuMeter:
        Plate::recessed(cr, rect.inset(-4), palette::kPanelRecess, 3);
        break;
    case ControlKind::CLabel2:
        Plate::raised(cr, rect.inset(-2), palette::kLightPlate, 2);
        break;
    case ControlKind::CViewContainerSwitch:
        if (page == layout::Page::Main)
            drawNamePlate(cr, c, editor.name ? editor.name : "", nullptr, family);
        else
            drawNamePlate(cr, c, editor.name ? editor.name : "", "Settings", family);
        break;
    default:
        break;
    }
}

} // namespace

void LayoutBackground::draw(Canvas& canvas, const layout::EditorLayout& editor, layout::Page page,
                            Family family)
{
    // On any page but the main one presetBarTop keeps its negative default, so PageBackground
    // draws no bar.
    PageSpec layoutEntry;
    layoutEntry.family = family;
    if (page == layout::Page::Main)
        layoutEntry.presetBarTop = editor.presetBar.top;
    PageBackground::draw(canvas, layoutEntry);
    cairo_t* cr = canvas.cr();
    // Plates, wells and scales first, then the captions, each where it collides with nothing.
    const double bottom = page == layout::Page::Main ? editor.presetBar.top - 2 : canvas.height();
    CaptionPlacer captions(cr, {0, 0, static_cast<double>(canvas.width()), bottom});
    for (const ControlSpec& c : editor.controls)
        if (c.page == page) {
            drawControl(cr, editor, c, page, family);
            // Click rectangles are not obstacles, so a caption may sit over one.
            if (c.kind != ControlKind::CClickRect)
                captions.addObstacle(footprint(editor, c));
        }
    for (const ControlSpec& c : editor.controls)
        if (c.page == page && c.caption)
            captions.place(c.caption, footprint(editor, c));
}

} // namespace jrq::artwork
