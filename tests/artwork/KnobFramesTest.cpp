// Knob filmstrips: every frame's cap sits at the same place (the knob does not wobble as it
// turns) and the pointer turns clockwise from the lower left (-135 degrees) over the top to
// the lower right (+135 degrees), one step per frame.
#include "PixelProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace jrq::artwork {
namespace {

struct KnobCase {
    Deliverable deliverable;
    const char* file;
};

const KnobCase kKnobs[] = {
    {Deliverable::Orvalon2, "19008.png"}, {Deliverable::Orvalon2, "19009.png"},
    {Deliverable::Orvalon2, "19010.png"}, {Deliverable::Orvalon2, "19012.png"},
    {Deliverable::Orvalon2, "19013.png"}, {Deliverable::Orvalon2, "19024.png"},
    {Deliverable::Orvalon2, "19032.png"}, {Deliverable::Pimlet, "19007.png"},
    {Deliverable::Pimlet, "19008.png"},   {Deliverable::Pimlet, "19009.png"},
    {Deliverable::Pimlet, "19011.png"},   {Deliverable::Pimlet, "19013.png"},
    {Deliverable::Pimlet, "19022.png"},   {Deliverable::Pimlet, "19024.png"},
    {Deliverable::Pimlet, "19032.png"},
};

// The pointer's direction in degrees clockwise from twelve o'clock: the mean direction of
// the dark engraving on the light aluminium top, seen from the frame's centre.
double pointerAngle(const Canvas& canvas, const ArtworkPiece& piece, int frame)
{
    const test::Point o = test::frameOrigin(piece, frame);
    const double cx = piece.frameWidth() / 2.0;
    const double cy = piece.frameHeight() / 2.0;
    const double top = std::min(piece.frameWidth(), piece.frameHeight()) * 0.30;
    double sx = 0, sy = 0;
    for (int y = 0; y < piece.frameHeight(); ++y)
        for (int x = 0; x < piece.frameWidth(); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double r = std::hypot(dx, dy);
            if (r < top * 0.3 || r > top * 0.85)
                continue;
            // Weighted by how dark the pixel is, so a pointer only partly covering a pixel
            // still pulls the mean by its share.
            const Pixel p = canvas.pixel(static_cast<int>(o.x) + x, static_cast<int>(o.y) + y);
            const double weight = std::max(0.0, 0.06 - test::luminance(p));
            sx += weight * dx / r;
            sy += weight * dy / r;
        }
    return std::atan2(sx, -sy) * 180 / std::numbers::pi;
}

class KnobFrames : public ::testing::TestWithParam<KnobCase> {
protected:
    void SetUp() override
    {
        pieces_ = ArtworkCatalog::pieces(GetParam().deliverable);
        piece_ = test::findPiece(pieces_, GetParam().file);
        ASSERT_NE(piece_, nullptr);
    }
    std::vector<ArtworkPiece> pieces_;
    const ArtworkPiece* piece_ = nullptr;
};

TEST_P(KnobFrames, TheCapDoesNotMoveBetweenFrames)
{
    const Canvas canvas = ArtworkCatalog::render(*piece_);
    const test::Point first = test::alphaCentroid(canvas, *piece_, 0);
    EXPECT_NEAR(first.x, piece_->frameWidth() / 2.0, 1.5);
    EXPECT_NEAR(first.y, piece_->frameHeight() / 2.0, 1.5);
    for (int frame = 1; frame < piece_->frames; ++frame) {
        const test::Point c = test::alphaCentroid(canvas, *piece_, frame);
        EXPECT_NEAR(c.x, first.x, 0.05) << "frame " << frame;
        EXPECT_NEAR(c.y, first.y, 0.05) << "frame " << frame;
    }
}

TEST_P(KnobFrames, ThePointerTurnsClockwiseOverTheWholeSweep)
{
    const Canvas canvas = ArtworkCatalog::render(*piece_);
    const int last = piece_->frames - 1;
    EXPECT_NEAR(pointerAngle(canvas, *piece_, 0), -135, 4);
    EXPECT_NEAR(pointerAngle(canvas, *piece_, last / 2), 0, 4);
    EXPECT_NEAR(pointerAngle(canvas, *piece_, last), 135, 4);
    double previous = pointerAngle(canvas, *piece_, 0);
    for (int frame = 1; frame <= last; ++frame) {
        const double angle = pointerAngle(canvas, *piece_, frame);
        EXPECT_GT(angle, previous) << "frame " << frame;
        previous = angle;
    }
}

INSTANTIATE_TEST_SUITE_P(Knobs, KnobFrames, ::testing::ValuesIn(kKnobs), [](const auto& info) {
    std::string name = std::string(ArtworkCatalog::name(info.param.deliverable)) + "_" +
                       info.param.file;
    return name.substr(0, name.size() - 4);
});

} // namespace
} // namespace jrq::artwork
