/*
 * Paints the selector's four frames stacked vertically. Each has a round base plate, a metal
 * centre boss, then all four keys from kKeys, with only the key whose zone equals the frame number
 * lit. key() turns a zone's fractional centre into a rounded box relative to its frame. draw then
 * offsets that box into the frame and snaps it to image pixels before drawKey paints its shadow,
 * cap, bevel and letter.
 */
#include "artwork/pieces/StereoSelector.h"

#include "artwork/draw/Legend.h"
#include "artwork/draw/PixelGrid.h"
#include "artwork/draw/Shapes.h"

#include <cmath>
#include <numbers>

namespace jrq::artwork {

namespace {

// A key's centre, as fractions of the frame's width and height, and the letter printed on it.
struct Key {
    double cx; // fractions of the frame
    double cy;
    const char* letter;
};

// Zone order of the frames: up, left, right, down.
constexpr Key kKeys[4] = {{0.5, 0.19, "M"}, {0.17, 0.5, "L"}, {0.83, 0.5, "R"}, {0.5, 0.81, "S"}};

void drawKey(cairo_t* cr, const Box& key, bool lit, const char* letter, Rgb lampColour)
{
    shapes::softShadow(cr, key, 2.5, 1.2, 0.5);
    shapes::roundedBox(cr, key, 2.5);
    if (lit) {
        shapes::setGlow(cr, key, lampColour);
        cairo_fill(cr);
    } else {
        shapes::setLitGradient(cr, key, rgb8(78, 80, 86), rgb8(40, 41, 45));
        cairo_fill(cr);
    }
    shapes::bevel(cr, key, rgb8(255, 255, 255), rgb8(0, 0, 0), 0.35);
    LegendStyle style;
    style.capHeight = 6;
    style.letterSpacing = 0;
    // A lit key gets a dark letter so it reads against the glow.
    style.colour = lit ? rgb8(20, 24, 20) : palette::kLegend;
    Legend::drawText(cr, letter, key.centreX(), key.centreY() + 3, Align::Centre, style);
}

} // namespace

Box StereoSelector::key(int frameWidth, int frameHeight, int zone)
{
    // With frameWidth 48, keyW = round(13.92) = 14; zone 1 (cx 0.17) gives x = round(8.16 - 7) =
    // 1.
    const double keyW = std::round(frameWidth * 0.29);
    const double keyH = std::round(frameHeight * 0.29);
    return {std::round(kKeys[zone].cx * frameWidth - keyW / 2),
            std::round(kKeys[zone].cy * frameHeight - keyH / 2), keyW, keyH};
}

void StereoSelector::draw(Canvas& canvas, int frameWidth, int frameHeight, Rgb lampColour)
{
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < 4; ++frame) {
        const double top = frame * frameHeight;
        cairo_save(cr);
        cairo_rectangle(cr, 0, top, frameWidth, frameHeight);
        cairo_clip(cr);
        // The round base plate the keys stand on.
        const double cx = frameWidth / 2.0;
        const double cy = top + frameHeight / 2.0;
        // The disc fits the smaller side less 1.5, so it stays inside the clip; 48 x 48 gives r =
        // 22.5.
        const double r = std::min(frameWidth, frameHeight) / 2.0 - 1.5;
        cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
        shapes::setLitGradient(cr, {cx - r, cy - r, 2 * r, 2 * r}, rgb8(20, 21, 23),
                               rgb8(46, 48, 52));
        cairo_fill(cr);
        // Centre boss.
        cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * std::numbers::pi);
        shapes::setLitGradient(cr, {cx - r * 0.22, cy - r * 0.22, r * 0.44, r * 0.44},
                               palette::kAluminiumLight, palette::kAluminiumDark);
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {
            // Snapped to the image's pixels, the key's straight sides stay crisp at every
            // scale; at 100 % it already stands on whole pixels.
            const Box key =
                PixelGrid::snap(cr, StereoSelector::key(frameWidth, frameHeight, k).offset(0, top));
            // Every frame paints all four keys; only the key whose index matches the frame is lit.
            drawKey(cr, key, k == frame, kKeys[k].letter, lampColour);
        }
        cairo_restore(cr);
    }
}

} // namespace jrq::artwork
