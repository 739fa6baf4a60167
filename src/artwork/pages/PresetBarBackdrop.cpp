/*
 * Paints the preset bar's printed backdrop onto a canvas below a given top edge. The backdrop is a
 * gradient strip with a light line and a dark line at its upper edge, the name field's seat and
 * frame, the menu button's arrow, and the letters A and B between the memory buttons. Every
 * position comes from layout::kPresetBarControls, whose row rectangles are relative to the bar and
 * are moved down by top. A control missing from the table is simply not drawn. All drawing sits
 * inside one cairo_save/cairo_restore pair, so the caller's context state is left as it was.
 */
#include "artwork/pages/PresetBarBackdrop.h"

#include "artwork/draw/Legend.h"
#include "artwork/draw/Palette.h"
#include "artwork/draw/PixelGrid.h"
#include "artwork/draw/Shapes.h"
#include "layout/PresetBarLayout.h"

#include <cmath>

namespace jrq::artwork {

namespace {

// Moves a row rectangle from bar coordinates onto the canvas: a row.top of 4 with top 500 gives y
// 504, while x and size are kept.
Box rowBox(const layout::PresetControlSpec& layoutEntry, double top)
{
    return {layoutEntry.row.left, top + layoutEntry.row.top, layoutEntry.row.width(),
            layoutEntry.row.height()};
}

// Linear scan that returns the first entry of this kind, or nullptr, which makes the caller skip
// that piece.
const layout::PresetControlSpec* find(layout::PresetControlKind kind)
{
    for (const auto& layoutEntry : layout::kPresetBarControls)
        if (layoutEntry.kind == kind)
            return &layoutEntry;
    return nullptr;
}

void drawNameField(cairo_t* cr, const Box& field)
{
    // Drawn in image pixels, so the seat and the frame stay whole-pixel lines at every scale
    // (t pixels wide: one at 100 %).
    const Box p = PixelGrid::toPixels(cr, field);
    const double t = PixelGrid::linePixels(cr);
    // A negative inset grows the box by t on every side, so the dark seat shows as a t-wide rim
    // around the field.
    const Box seat = p.inset(-t);
    const PixelGrid::ImageSpace pixels(cr);
    // Seat: a dark recess a pixel larger than the field.
    cairo_rectangle(cr, seat.x, seat.y, seat.w, seat.h);
    shapes::setColour(cr, rgb8(10, 10, 12));
    cairo_fill(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    shapes::setColour(cr, palette::kNameField);
    cairo_fill(cr);
    // The field's own frame colour, then a soft inner shade at its top.
    cairo_set_line_width(cr, t);
    // The path is inset by half the line width, so the t-wide stroke covers exactly the field's
    // outer t pixels and never spills onto the seat.
    cairo_rectangle(cr, p.x + t / 2, p.y + t / 2, p.w - t, p.h - t);
    shapes::setColour(cr, palette::kNameFieldText);
    cairo_stroke(cr);
    // A t-high band just inside the frame's top line.
    cairo_rectangle(cr, p.x + t, p.y + t, p.w - 2 * t, t);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.10);
    cairo_fill(cr);
}

void drawMenuArrow(cairo_t* cr, const Box& button)
{
    shapes::roundedBox(cr, button, 2);
    shapes::setLitGradient(cr, button, rgb8(86, 89, 95), rgb8(44, 46, 50));
    cairo_fill(cr);
    shapes::bevel(cr, button, rgb8(150, 154, 160), rgb8(10, 10, 12), 0.8);
    // Rounding the centre puts the triangle's corners on whole or half pixels, so its edges render
    // the same wherever the button lands.
    const double cx = std::round(button.centreX());
    const double cy = std::round(button.centreY());
    // The triangle is 7 wide and 4.5 tall, from cy - 2 down to cy + 2.5.
    cairo_move_to(cr, cx - 3.5, cy - 2);
    cairo_line_to(cr, cx + 3.5, cy - 2);
    cairo_line_to(cr, cx, cy + 2.5);
    cairo_close_path(cr);
    shapes::setColour(cr, palette::kLegend);
    cairo_fill(cr);
}

} // namespace

void PresetBarBackdrop::draw(Canvas& canvas, double top)
{
    cairo_t* cr = canvas.cr();
    // The strip starts one pixel above the bar so that its dark edge line sits directly over the
    // bar's top edge.
    const double stripTop = top - 1;
    const double width = canvas.width();
    cairo_save(cr);
    cairo_rectangle(cr, 0, stripTop, width, canvas.height() - stripTop);
    cairo_pattern_t* strip = cairo_pattern_create_linear(0, stripTop, 0, canvas.height());
    cairo_pattern_add_color_stop_rgb(strip, 0, 0.15, 0.155, 0.17);
    cairo_pattern_add_color_stop_rgb(strip, 1, 0.09, 0.095, 0.105);
    cairo_set_source(cr, strip);
    cairo_fill(cr);
    cairo_pattern_destroy(strip);
    // The faceplate's lower edge catches the light; the strip lies below it.
    PixelGrid::rectangle(cr, {0, stripTop, width, 1});
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_fill(cr);
    PixelGrid::rectangle(cr, {0, stripTop - 1, width, 1});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    if (const auto* field = find(layout::PresetControlKind::CTextEdit))
        drawNameField(cr, rowBox(*field, top));
    if (const auto* menu = find(layout::PresetControlKind::COptionMenu))
        drawMenuArrow(cr, rowBox(*menu, top));
    // A and B between each memory's store and recall buttons.
    LegendStyle letters;
    letters.capHeight = 7;
    letters.colour = palette::kLegend;
    // The tags are matched against every entry; if one appears more than once, the last match is
    // used.
    auto between = [&](int32_t storeTag, int32_t recallTag, const char* letter) {
        const layout::PresetControlSpec* store = nullptr;
        const layout::PresetControlSpec* recall = nullptr;
        for (const auto& layoutEntry : layout::kPresetBarControls) {
            if (layoutEntry.tagOffset == storeTag)
                store = &layoutEntry;
            if (layoutEntry.tagOffset == recallTag)
                recall = &layoutEntry;
        }
        // The letter is drawn only when both buttons exist, centred midway between the store
        // button's right edge and the recall button's left edge, at y = top + 10.5 for a cap
        // height of 7.
        if (store && recall)
            Legend::drawText(cr, letter, (store->row.right + recall->row.left) / 2,
                             top + 7 + letters.capHeight / 2, Align::Centre, letters);
    };
    between(layout::kStoreMemoATag, layout::kRecallMemoATag, "A");
    between(layout::kStoreMemoBTag, layout::kRecallMemoBTag, "B");
    cairo_restore(cr);
}

} // namespace jrq::artwork
