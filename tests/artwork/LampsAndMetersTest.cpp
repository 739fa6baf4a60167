// Lamps brighten with their frame (Orvalon: dark to bright over six frames; Pimlet: lit, held,
// off), toggles and switches read their state by a lit lamp, the two meter scales differ,
// and the needle strips move their needle across the frames.
#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace jrq::artwork {
namespace {

// Mean luminance of a frame, transparent pixels counting as black.
double frameBrightness(const Canvas& canvas, const ArtworkPiece& piece, int frame)
{
    const test::Point o = test::frameOrigin(piece, frame);
    double sum = 0;
    for (int y = 0; y < piece.frameHeight(); ++y)
        for (int x = 0; x < piece.frameWidth(); ++x) {
            const Pixel p = canvas.pixel(static_cast<int>(o.x) + x, static_cast<int>(o.y) + y);
            sum += test::luminance(p) * p.a / 255.0;
        }
    return sum / (piece.frameWidth() * piece.frameHeight());
}

struct Rendered {
    std::vector<ArtworkPiece> pieces;
    const ArtworkPiece* piece;
    Canvas canvas;
};

Rendered render(Deliverable deliverable, const std::string& file)
{
    auto pieces = ArtworkCatalog::pieces(deliverable);
    const ArtworkPiece* piece = test::findPiece(pieces, file);
    if (!piece)
        throw std::runtime_error("no " + file);
    Canvas canvas = ArtworkCatalog::render(*piece);
    return {std::move(pieces), piece, std::move(canvas)};
}

TEST(OverLamps, OrvalonLampBrightensFrameByFrame)
{
    const Rendered lamp = render(Deliverable::Orvalon2, "19026.png");
    for (int frame = 1; frame < 6; ++frame)
        EXPECT_GT(frameBrightness(lamp.canvas, *lamp.piece, frame),
                  frameBrightness(lamp.canvas, *lamp.piece, frame - 1) * 1.15)
            << "frame " << frame;
}

TEST(OverLamps, PimletLampIsLitThenHeldThenOff)
{
    const Rendered lamp = render(Deliverable::Pimlet, "19026.png");
    const double lit = frameBrightness(lamp.canvas, *lamp.piece, 0);
    const double held = frameBrightness(lamp.canvas, *lamp.piece, 1);
    const double off = frameBrightness(lamp.canvas, *lamp.piece, 2);
    EXPECT_GT(lit, held * 1.3);
    EXPECT_GT(held, off * 1.3);
}

// A two-frame toggle's "on" frame is visibly brighter (its lamp is lit), not a subtle shade.
TEST(Toggles, OnFramesShowALitLamp)
{
    const std::pair<Deliverable, const char*> toggles[] = {
        {Deliverable::Orvalon2, "19014.png"}, {Deliverable::Orvalon2, "19015.png"},
        {Deliverable::Orvalon2, "19017.png"}, {Deliverable::Orvalon2, "19034.png"},
        {Deliverable::Orvalon2, "19035.png"}, {Deliverable::Orvalon1, "19114.png"},
        {Deliverable::Pimlet, "19014.png"},   {Deliverable::Pimlet, "19016.png"},
        {Deliverable::Pimlet, "19017.png"}};
    for (const auto& [deliverable, file] : toggles) {
        SCOPED_TRACE(file);
        const Rendered toggle = render(deliverable, file);
        int litPixels[2] = {0, 0};
        for (int frame = 0; frame < 2; ++frame) {
            const test::Point o = test::frameOrigin(*toggle.piece, frame);
            for (int y = 0; y < toggle.piece->frameHeight(); ++y)
                for (int x = 0; x < toggle.piece->frameWidth(); ++x) {
                    const Pixel p = toggle.canvas.pixel(x, static_cast<int>(o.y) + y);
                    const int chroma = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
                    litPixels[frame] += p.a > 128 && chroma > 90 && test::luminance(p) > 0.3;
                }
        }
        EXPECT_GE(litPixels[1], 8);
        EXPECT_GT(litPixels[1], 3 * litPixels[0]);
    }
}

TEST(MeterStrips, NormalAndWideScalesDiffer)
{
    const Rendered normal = render(Deliverable::Orvalon2, "19003.png");
    const Rendered wide = render(Deliverable::Orvalon2, "19004.png");
    int different = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 136; ++x) {
            const Pixel a = normal.canvas.pixel(x, y);
            const Pixel b = wide.canvas.pixel(x, y);
            different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    EXPECT_GT(different, 200);
}

TEST(MeterStrips, TheNeedleSweepsFromLeftToRight)
{
    // The needle is the only thing that changes between frames: find the column where each
    // frame differs most from the card of the first and last frames on one row.
    const Rendered strip = render(Deliverable::Orvalon2, "19003.png");
    constexpr int kRow = 40;
    auto needleColumn = [&](int frame) {
        int best = -1;
        int bestDarkness = 0;
        for (int x = 0; x < 136; ++x) {
            const Pixel p = strip.canvas.pixel(x, frame * 70 + kRow);
            const Pixel ref = strip.canvas.pixel(x, (frame < 50 ? 100 : 0) * 70 + kRow);
            const int darkness = (ref.r + ref.g + ref.b) - (p.r + p.g + p.b);
            if (darkness > bestDarkness) {
                bestDarkness = darkness;
                best = x;
            }
        }
        return best;
    };
    int previous = -1;
    for (int frame = 20; frame <= 80; frame += 10) {
        const int column = needleColumn(frame);
        EXPECT_GT(column, previous) << "frame " << frame;
        previous = column;
    }
}

TEST(MeterBezel, TheUpperBandIsClearGlassSoTheNeedleShows)
{
    const Rendered bezel = render(Deliverable::Pimlet, "bmp19029.png");
    // Across the band above the movement's housing, at most a light tint.
    for (int x = 10; x < 136; x += 7)
        for (int y = 2; y < 14; y += 3)
            EXPECT_LT(bezel.canvas.pixel(x, y).a, 100) << x << "," << y;
    // The housing at the bottom is solid.
    EXPECT_EQ(bezel.canvas.pixel(40, 38).a, 255);
}

} // namespace
} // namespace jrq::artwork
