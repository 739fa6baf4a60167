/*
 * Paints the rocker's five frames stacked vertically, each split at leftWidth into a left and a
 * right half. A table gives each frame's hovered and pressed half, and drawHalf paints one half: a
 * snapped gradient plate, a bevel whose edges swap when pressed, and a triangle pointing away from
 * the seam. draw takes the split from the same leftWidth the header offers callers.
 */
#include "artwork/pieces/PresetRocker.h"

#include "artwork/draw/Palette.h"
#include "artwork/draw/PixelGrid.h"
#include "artwork/draw/Shapes.h"

#include <cmath>

namespace jrq::artwork {

namespace {

enum class Half { None, Left, Right };

void drawHalf(cairo_t* cr, const Box& half, bool left, bool hovered, bool pressed)
{
    const Rgb face = pressed ? rgb8(26, 27, 30) : (hovered ? rgb8(76, 79, 84) : rgb8(54, 56, 60));
    // Snapped like its bevel, so the seam between the halves is crisp at every scale.
    PixelGrid::rectangle(cr, half);
    shapes::setLitGradient(cr, half, scaled(face, 1.15), scaled(face, 0.85));
    cairo_fill(cr);
    if (pressed)
        shapes::bevel(cr, half, rgb8(0, 0, 0), rgb8(100, 104, 110), 0.9);
    else
        shapes::bevel(cr, half, rgb8(140, 144, 150), rgb8(12, 12, 14), 0.9);
    // The arrow, a small solid triangle.
    // Centred on an image pixel corner, as at 100 %, so its tip sits the same at every scale.
    double cx = half.centreX(), cy = half.centreY();
    PixelGrid::snapPoint(cr, cx, cy);
    // When pressed the arrow moves half a pixel right and one down, with the sunk plate.
    cx += pressed ? 0.5 : 0;
    cy += pressed ? 1 : 0;
    // With half.h = 20, size = 5: the triangle spans cy - 5.5 to cy + 5.5, its tip 5.5 from centre
    // and its base 4.5 behind it.
    const double size = std::floor(half.h * 0.28);
    // -1 puts the tip on the left for the left half; +1 puts it on the right.
    const double dir = left ? -1 : 1;
    cairo_move_to(cr, cx + dir * (size + 0.5), cy);
    cairo_line_to(cr, cx - dir * (size - 0.5), cy - size - 0.5);
    cairo_line_to(cr, cx - dir * (size - 0.5), cy + size + 0.5);
    cairo_close_path(cr);
    const Rgb arrow =
        pressed ? palette::kLedAmber : (hovered ? rgb8(255, 255, 255) : palette::kLegend);
    shapes::setColour(cr, arrow);
    cairo_fill(cr);
}

} // namespace

double PresetRocker::leftWidth(int frameWidth)
{
    // Rounds down, so an odd width gives the spare pixel to the right half: 41 gives left 20,
    // right 21.
    return std::floor(frameWidth / 2.0);
}

void PresetRocker::draw(Canvas& canvas, int frameWidth, int frameHeight)
{
    struct State {
        Half hovered;
        Half pressed;
    };
    // One row per frame, in frame order; in each row at most one half is hovered or pressed.
    constexpr State kStates[5] = {{Half::None, Half::None},
                                  {Half::Left, Half::None},
                                  {Half::Right, Half::None},
                                  {Half::None, Half::Left},
                                  {Half::None, Half::Right}};
    cairo_t* cr = canvas.cr();
    const double leftWidth = PresetRocker::leftWidth(frameWidth);
    for (int frame = 0; frame < 5; ++frame) {
        const double top = frame * frameHeight;
        cairo_save(cr);
        // The clip keeps each half's bevel out of the neighbouring frames.
        cairo_rectangle(cr, 0, top, frameWidth, frameHeight);
        cairo_clip(cr);
        drawHalf(cr, {0, top, leftWidth, static_cast<double>(frameHeight)}, true,
                 kStates[frame].hovered == Half::Left, kStates[frame].pressed == Half::Left);
        drawHalf(cr, {leftWidth, top, frameWidth - leftWidth, static_cast<double>(frameHeight)},
                 false, kStates[frame].hovered == Half::Right,
                 kStates[frame].pressed == Half::Right);
        cairo_restore(cr);
    }
}

} // namespace jrq::artwork
