#include "layout/NeedleLaws.h"

#include <gtest/gtest.h>

#include <limits>

namespace jrq::layout {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The strip's frames are drawn at movieFramePosition and picked by movieNeedleFrame: a frame
// the artwork drew for a position must be the frame the control shows for it, or the needle
// would stand one frame off its printed mark.
TEST(NeedleLaws, EveryStripFrameIsFoundAgainFromItsPosition)
{
    for (int frames : {2, 25, 41, 101}) {
        for (int frame = 0; frame < frames; ++frame) {
            const auto position = static_cast<float>(movieFramePosition(frame, frames));
            EXPECT_EQ(movieNeedleFrame(position, frames), frame) << frame << " of " << frames;
        }
    }
}

// The ends of the strip's travel, the same in the control's float and the artwork's double.
struct StripEnd {
    double level;
    bool wide;
    double position;
};
constexpr StripEnd kStripEnds[] = {
    {0.0, false, 0.018}, {-1.0, false, 0.018}, {kNaN, false, 0.018}, {0.0, true, 0.018},
    {1.0, false, 0.635}, {1.0, true, 0.635},   {kInf, false, 1.0},   {kInf, true, 1.0},
    {100.0, false, 1.0},
};

TEST(NeedleLaws, StripNeedleRestsAtTheBottomAndStopsAtTheTop)
{
    for (const StripEnd& c : kStripEnds) {
        EXPECT_NEAR(movieNeedlePosition(c.level, c.wide), c.position, 1e-12) << c.level;
        EXPECT_NEAR(movieNeedlePosition(static_cast<float>(c.level), c.wide), c.position, 1e-6)
            << c.level;
    }
}

// Below 0 dB the wide scale lifts the needle higher than the normal one, and both rise with
// the level.
TEST(NeedleLaws, StripNeedleRisesWithTheLevelAndTheWideScaleSpreadsLowLevels)
{
    double normal = movieNeedlePosition(0.0, false);
    for (double level = 0.05; level < 1.0; level += 0.05) {
        const double next = movieNeedlePosition(level, false);
        EXPECT_GT(next, normal) << level;
        EXPECT_GT(movieNeedlePosition(level, true), next) << level;
        normal = next;
    }
}

// The control computes the angle from a float value, the printed scale from a double: the
// two must agree to the float's precision everywhere on the dial.
TEST(NeedleLaws, VuAngleIsTheSameLawInBothPrecisions)
{
    for (double level = 0.0; level <= 1.6; level += 0.01)
        EXPECT_NEAR(vuNeedleAngle(static_cast<float>(level)), vuNeedleAngle(level), 1e-6)
            << level;
    EXPECT_DOUBLE_EQ(vuNeedleAngle(kNaN), vuNeedleAngle(0.0)) << "not a number rests";
    EXPECT_DOUBLE_EQ(vuNeedleAngle(std::numeric_limits<float>::quiet_NaN()),
                     vuNeedleAngle(0.0f));
}

} // namespace
} // namespace jrq::layout
