// The meters' logic: the filmstrip meter's frame per level and scale and its click, the
// over lamp's fade and after-glow, the needle meter's angle, line ends, level clamping and
// three-state lamp.
#include "ControlsTestDoubles.h"
#include "editor/controls/CMovieLED.h"
#include "editor/controls/CMovieMeter.h"
#include "editor/controls/COldVuMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace jrq {
namespace {

using testing::FrameFixture;

// Each case builds its own meter, so no level carries over from an earlier row. At scale 0, level
// 1.0 maps to frame 64 and 1.44 to frame 97. Zero and negative levels both stop at frame 2, and
// 100 saturates at frame 100. On scale 1 the same 1.44 reads lower, at frame 79.
TEST(MovieMeter, FramePerLevelOnBothScales)
{
    const struct {
        float level;
        int32_t scale;
        int32_t frame;
    } cases[] = {
        {1.0f, 0, 64},    {1.44f, 0, 97}, {0.0f, 0, 2}, {-0.5f, 0, 2},
        {100.0f, 0, 100}, {1.44f, 1, 79}, {0.0f, 1, 2},
    };
    for (const auto& c : cases) {
        CMovieMeter meter(CRect(54, 40, 190, 110), nullptr, 25, 101, 70, nullptr, nullptr, {},
                          c.scale);
        meter.setValue(c.level);
        EXPECT_EQ(meter.getFrameIndex(), c.frame) << c.level << " scale " << c.scale;
    }
}

// Drawing with no context still mends a negative level to zero, and it clears the dirty flag even
// though nothing is painted.
TEST(MovieMeter, ANegativeLevelIsReplacedByZeroWhenDrawn)
{
    CMovieMeter meter(CRect(54, 40, 190, 110), nullptr, 25, 101, 70, nullptr, nullptr, {});
    meter.setValue(-0.25f);
    meter.draw(nullptr); // no strip: nothing to draw, but the level is still mended
    EXPECT_FLOAT_EQ(meter.getValue(), 0.0f);
    EXPECT_FALSE(meter.isDirty());
}

// A left press flips the scale and reports the new scale as the value under the meter's tag, 25. A
// right press is refused.
TEST(MovieMeter, ClickFlipsTheScaleAndReportsIt)
{
    FrameFixture f;
    auto* meter = f.add(new CMovieMeter(CRect(54, 40, 190, 110), &f.listener, 25, 101, 70, nullptr,
                                        nullptr, {}, 0));
    meter->setValue(0.7f);
    // The point (100, 50) lies inside the meter's rectangle (54, 40, 190, 110). The release
    // between the two presses lets the second press count as a fresh click.
    f.down(100, 50);
    EXPECT_EQ(meter->getScale(), 1);
    f.up(100, 50);
    f.down(100, 50);
    EXPECT_EQ(meter->getScale(), 0);
    EXPECT_EQ(f.down(100, 50, kRButton), kMouseEventNotHandled);
    // Exactly two reports arrive, one per left press, so the refused right press added none.
    EXPECT_EQ(f.listener.changes, (std::vector<std::pair<int32_t, float>>{{25, 1.0f}, {25, 0.0f}}));
    // Setting the scale from code reports nothing, but it marks the meter for redraw.
    meter->setScale(1);
    EXPECT_TRUE(meter->isDirty());
}

// A redraw of a lamp without a bitmap (so without a context): its held value and frame move
// as when it is drawn.
void redraw(CMovieLED& lamp)
{
    lamp.draw(nullptr);
}

// An over (value 1.0) shows frame 5. Each quiet redraw then steps one frame down until frame 2,
// the after-glow. A press inside the lamp's rectangle (160, 109, 181, 130) clears the glow to
// frame 0 on the next redraw.
TEST(MovieLED, AnOverFadesToAnAfterGlowThatStaysUntilAClick)
{
    FrameFixture f;
    auto* lamp = f.add(new CMovieLED(CRect(160, 109, 181, 130), &f.listener, 54, 6, 21, nullptr));
    std::vector<int32_t> frames;
    lamp->setValue(1.0f);
    redraw(*lamp);
    frames.push_back(lamp->getShownFrame());
    // Six quiet redraws give 4, 3, 2 and then three more 2s, which shows the glow does not fade
    // below frame 2.
    for (int i = 0; i < 6; ++i) {
        lamp->setValue(0.0f);
        redraw(*lamp);
        frames.push_back(lamp->getShownFrame());
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{5, 4, 3, 2, 2, 2, 2}));
    EXPECT_EQ(f.down(170, 120), kMouseEventHandled);
    redraw(*lamp);
    EXPECT_EQ(lamp->getShownFrame(), 0);
    EXPECT_TRUE(f.listener.changes.empty()) << "a click tells nobody";
}

TEST(MovieLED, ANewOverRelightsAndResetHoldDarkens)
{
    // Lamp with no listener and no bitmap: only its frame logic is exercised.
    CMovieLED lamp(CRect(0, 0, 21, 21), nullptr, 54, 6, 21, nullptr);
    lamp.setValue(1.0f);
    redraw(lamp);
    lamp.setValue(0.0f);
    redraw(lamp);
    lamp.setValue(1.0f);
    redraw(lamp);
    EXPECT_EQ(lamp.getShownFrame(), 5);
    // resetHold darkens the lamp to frame 0 at once, even straight after a fresh over at frame 5.
    lamp.resetHold();
    EXPECT_TRUE(lamp.isDirty());
    redraw(lamp);
    EXPECT_EQ(lamp.getShownFrame(), 0);
    // After the reset, a level of 0.5 draws as frame 3, not as a step of the fade.
    lamp.setValue(0.5f); // a value in between shows its own frame
    redraw(lamp);
    EXPECT_EQ(lamp.getShownFrame(), 3);
    lamp.setValue(std::numeric_limits<float>::quiet_NaN());
    redraw(lamp);
    EXPECT_EQ(lamp.getShownFrame(), 2) << "a bad flag keeps the fading glow";
}

// The left meter of the small editor: pivot (121, 119), radii 3 and 68.
COldVuMeter* makeNeedleMeter(CControlListener* listener = nullptr)
{
    return new COldVuMeter(CRect(49, 34, 194, 127), listener, 17, nullptr, nullptr,
                           CPoint(160, 109), 49, 86, nullptr, 121, 119, 3, 68);
}

// Converts the needle angle so the cases can be written in degrees.
double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The needle sweeps 120 degrees, from 150 (left) down to 30 (right). Levels at or below zero, and
// tiny ones, rest at 150, level 1.0 sits at 72.5, and 1.44 or more pins at 30.
TEST(OldVuMeter, NeedleSweepsFrom150To30Degrees)
{
    const struct {
        float level;
        double degrees;
    } cases[] = {
        {0.0f, 150.0}, {-1.0f, 150.0}, {1e-6f, 150.0}, {1.0f, 72.5}, {1.44f, 30.0}, {3.0f, 30.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(degrees(COldVuMeter::needleAngle(c.level)), c.degrees, 0.05) << c.level;
}

// At 30 degrees, cos is about 0.866 and sin is 0.5. The inner end is then (121.5 + 3 × 0.866,
// 119.5 − 1.5) ≈ (124.1, 118.0) and the outer end ≈ (180.4, 85.5): y falls as the needle rises. At
// level 0 (150 degrees) only the sign of the x offset flips.
TEST(OldVuMeter, NeedleAndShadowEnds)
{
    COldVuMeter* meter = makeNeedleMeter();
    const double c30 = std::cos(std::numbers::pi / 6.0);
    meter->update(1.44f, 0.0f);
    COldVuMeter::Line needle = meter->needleLine();
    EXPECT_NEAR(needle.from.x, 121.5 + 3 * c30, 1e-3);
    EXPECT_NEAR(needle.from.y, 119.5 - 1.5, 1e-3);
    EXPECT_NEAR(needle.to.x, 121.5 + 68 * c30, 1e-3);
    EXPECT_NEAR(needle.to.y, 119.5 - 34, 1e-3);
    // The shadow is the needle line moved by (3, 2).
    const COldVuMeter::Line shadow = meter->shadowLine();
    EXPECT_NEAR(shadow.to.x - needle.to.x, 3.0, 1e-9) << "the shadow falls right";
    EXPECT_NEAR(shadow.to.y - needle.to.y, 2.0, 1e-9) << "and down";
    meter->update(0.0f, 0.0f);
    needle = meter->needleLine();
    EXPECT_NEAR(needle.to.x, 121.5 - 68 * c30, 1e-3);
    EXPECT_NEAR(needle.to.y, 119.5 - 34, 1e-3);
    // No frame owns this meter, so the test releases it itself.
    meter->forget();
}

// Updates clamp the level to the range [1e-9, 3]. Zero, negative values and NaN all land on the
// floor of 1e-9, and 5 is cut to 3.
TEST(OldVuMeter, LevelsAreKeptInRange)
{
    COldVuMeter* meter = makeNeedleMeter();
    // A new meter starts at 1e-8, above the floor that updates clamp to.
    EXPECT_FLOAT_EQ(meter->getValue(), 1e-8f);
    const struct {
        float level;
        float kept;
    } cases[] = {{0.5f, 0.5f},
                 {5.0f, 3.0f},
                 {0.0f, 1e-9f},
                 {-2.0f, 1e-9f},
                 {std::numeric_limits<float>::quiet_NaN(), 1e-9f}};
    for (const auto& c : cases) {
        meter->update(c.level, 0.0f);
        EXPECT_FLOAT_EQ(meter->getValue(), c.kept) << c.level;
    }
    meter->forget();
}

// The lamp has three frames: off, lit and held. An over lights it, and a quiet level after it
// holds rather than darkens it. The value 0.4 still only holds while 0.5 lights, so the lighting
// threshold lies above 0.4 and at or below 0.5. Only resetOver turns it off.
TEST(OldVuMeter, LampIsLitByAnOverHeldAfterItAndOffOnlyByAReset)
{
    COldVuMeter* meter = makeNeedleMeter();
    // Starting the over state at 0.001 leaves the lamp off before the first step.
    meter->setOverState(0.001f);
    const struct {
        const char* step;
        float over;
        COldVuMeter::LampFrame lamp;
    } steps[] = {
        {"quiet", 0.0f, COldVuMeter::kLampOff},  {"over", 1.0f, COldVuMeter::kLampLit},
        {"over", 1.0f, COldVuMeter::kLampLit},   {"gone", 0.0f, COldVuMeter::kLampHeld},
        {"quiet", 0.0f, COldVuMeter::kLampHeld}, {"small", 0.4f, COldVuMeter::kLampHeld},
        {"over", 1.0f, COldVuMeter::kLampLit},   {"reset", 0.0f, COldVuMeter::kLampOff},
        {"quiet", 0.0f, COldVuMeter::kLampOff},  {"half", 0.5f, COldVuMeter::kLampLit},
    };
    for (const auto& s : steps) {
        if (std::string(s.step) == "reset")
            meter->resetOver();
        else
            meter->update(0.5f, s.over);
        EXPECT_EQ(meter->getLampFrame(), s.lamp) << s.step;
        // Every step marks the meter dirty, even one whose lamp frame does not change. The flag is
        // cleared after each check so the next step is judged on its own.
        EXPECT_TRUE(meter->isDirty());
        meter->setDirty(false);
    }
    meter->forget();
}

// setOverState clamps to [1e-9, 3] and chooses the lamp frame at once: 5 is kept as 3 (lit), −1 as
// 1e-9 (off), 0.001 is off and 0.7 is lit.
TEST(OldVuMeter, OverStateIsKeptInRange)
{
    COldVuMeter* meter = makeNeedleMeter();
    const struct {
        float state;
        float kept;
        COldVuMeter::LampFrame lamp;
    } cases[] = {{5.0f, 3.0f, COldVuMeter::kLampLit},
                 {-1.0f, 1e-9f, COldVuMeter::kLampOff},
                 {0.001f, 0.001f, COldVuMeter::kLampOff},
                 {0.7f, 0.7f, COldVuMeter::kLampLit}};
    for (const auto& c : cases) {
        meter->setOverState(c.state);
        EXPECT_FLOAT_EQ(meter->getOverState(), c.kept) << c.state;
        EXPECT_EQ(meter->getLampFrame(), c.lamp) << c.state;
    }
    meter->forget();
}

TEST(OldVuMeter, LeftClickReports)
{
    FrameFixture f(CRect(0, 0, 450, 376));
    f.add(makeNeedleMeter(&f.listener));
    // The point (100, 60) lies inside the meter's rectangle (49, 34, 194, 127). The right press is
    // refused and reports nothing, so the single report counts only the left press.
    EXPECT_EQ(f.down(100, 60, kRButton), kMouseEventNotHandled);
    EXPECT_EQ(f.down(100, 60), kMouseEventHandled);
    EXPECT_EQ(f.listener.changes.size(), 1u);
}

} // namespace
} // namespace jrq
