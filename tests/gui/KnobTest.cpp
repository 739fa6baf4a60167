// Knobs driven by the mouse and the wheel: circular angles over the 270 degree sweep, the
// linear drag and its fine mode, Ctrl-click default, the edit brackets, filmstrip frames.
#include "GuiTestDoubles.h"
#include "gui/core/CAnimKnob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace jrq {
namespace {

using testing::FrameFixture;

// A knob at (100,100)-(200,200) whose value was last drawn, in a window-less frame.
struct KnobFixture : FrameFixture {
    // The knob has tag 7 and its centre at (150, 150). It is built in the member initializer,
    // after the FrameFixture base has created the frame and listener it needs.
    CKnob* knob = add(new CKnob(CRect(100, 100, 200, 200), &listener, 7, nullptr));

    explicit KnobFixture(float value = 0.0f)
    {
        knob->setValue(value);
        // Clearing the dirty flag makes the knob start as if its current value had just been
        // drawn.
        knob->setDirty(false);
    }
    // A point 40 pixels from the centre at a mathematical angle (counter-clockwise from 3 o'clock).
    static CPoint atAngle(double degrees)
    {
        const double radians = degrees * std::numbers::pi / 180.0;
        // Screen y grows downward, so the sine is subtracted. For example 90° gives (150, 110),
        // straight above the centre, and −45° gives about (178.3, 178.3).
        return {150.0 + 40.0 * std::cos(radians), 150.0 - 40.0 * std::sin(radians)};
    }
};

TEST(Knob, CircularValueFollowsTheAngleOverTheSweep)
{
    const struct {
        double degrees;
        float value;
    } cases[] = {
        {225.0, 0.0f},                       // lower left: min
        {180.0, 1.0f / 6.0f},                // 45 of 270 degrees
        {90.0, 0.5f},                        // top
        {0.0, 5.0f / 6.0f},   {-45.0, 1.0f}, // lower right: max
        {-80.0, 1.0f},                       // in the gap, nearer the max
        {260.0, 0.0f},                       // in the gap, nearer the min
    };
    for (const auto& c : cases) {
        KnobFixture f(0.3f);
        const CPoint p = KnobFixture::atAngle(c.degrees);
        // In circular mode the press alone sets the value from the angle and notifies the listener
        // once, with the knob's tag.
        EXPECT_EQ(f.down(p.x, p.y), kMouseEventHandled);
        EXPECT_NEAR(f.knob->getValue(), c.value, 1e-5) << c.degrees << " degrees";
        ASSERT_EQ(f.listener.changes.size(), 1u);
        EXPECT_EQ(f.listener.changes[0].first, 7);
    }
}

TEST(Knob, CircularDragPastTheEndStaysAtTheEnd)
{
    KnobFixture f;
    CPoint p = KnobFixture::atAngle(90.0);
    f.down(p.x, p.y);
    p = KnobFixture::atAngle(-40.0);
    f.moved(p.x, p.y);
    // −40° is 225 + 40 = 265° along the sweep, 5° short of the end.
    EXPECT_NEAR(f.knob->getValue(), 265.0f / 270.0f, 1e-5);
    p = KnobFixture::atAngle(-70.0);
    f.moved(p.x, p.y);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 1.0f) << "past the end";
    // Moves far outside the knob still steer it by their angle.
    f.moved(150.0, -500.0);
    // (150, −500) is straight above the centre, at 90°, so the value is 0.5 however far out the
    // pointer is.
    EXPECT_NEAR(f.knob->getValue(), 0.5f, 1e-5);
}

TEST(Knob, LinearDragCoversTheRangeIn200PixelsUpOrRight)
{
    KnobFixture f(0.2f);
    f.editor.knobMode = kLinearMode;
    f.down(150, 150);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.2f);
    EXPECT_TRUE(f.listener.changes.empty()) << "a press without movement changes nothing";
    f.moved(150, 110);
    // Values are measured from the press point as start + (right − down) / 200. Here 0.2 + 40 /
    // 200 = 0.4. At (170, 110) it is 0.2 + (20 + 40) / 200 = 0.5, and at (150, 200) it is 0.2 − 50
    // / 200 = −0.05, clamped to 0.
    EXPECT_NEAR(f.knob->getValue(), 0.4f, 1e-6);
    f.moved(170, 110);
    EXPECT_NEAR(f.knob->getValue(), 0.5f, 1e-6);
    f.moved(150, 200);
    EXPECT_NEAR(f.knob->getValue(), 0.0f, 1e-6);
    f.moved(150, -1000);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 1.0f);
    f.up(150, -1000);
    // Each of the four moves changed the value, and the release adds no notification.
    EXPECT_EQ(f.listener.changes.size(), 4u);
}

TEST(Knob, ShiftMakesTheLinearDragTenTimesFinerWithoutAJump)
{
    KnobFixture f(0.2f);
    f.editor.knobMode = kLinearMode;
    f.down(150, 150);
    f.moved(150, 130);
    EXPECT_NEAR(f.knob->getValue(), 0.3f, 1e-6);
    // Pressing Shift re-anchors the drag at the current point and value 0.3, so no jump occurs.
    f.moved(150, 130, kLButton | kShift);
    EXPECT_NEAR(f.knob->getValue(), 0.3f, 1e-6) << "pressing Shift must not move the knob";
    f.moved(150, -70, kLButton | kShift);
    // In fine mode the full range takes 2000 pixels: 200 pixels up adds 0.1.
    EXPECT_NEAR(f.knob->getValue(), 0.4f, 1e-6);
    // Releasing Shift re-anchors again at value 0.4. The next 20 pixels up then add the normal
    // 0.1, giving 0.5.
    f.moved(150, -70, kLButton);
    EXPECT_NEAR(f.knob->getValue(), 0.4f, 1e-6) << "releasing Shift must not move the knob";
    f.moved(150, -90, kLButton);
    EXPECT_NEAR(f.knob->getValue(), 0.5f, 1e-6);
}

TEST(Knob, ModeIsReadAtEachPress)
{
    KnobFixture f(0.5f);
    f.editor.knobMode = kLinearMode;
    f.down(150, 110); // at the top: circular would keep 0.5 too, so move
    f.moved(150, 90);
    // 20 pixels up in linear mode adds 20 / 200 = 0.1 to 0.5.
    EXPECT_NEAR(f.knob->getValue(), 0.6f, 1e-6);
    f.up(150, 90);
    f.editor.knobMode = kCircularMode;
    const CPoint p = KnobFixture::atAngle(225.0);
    f.down(p.x, p.y);
    // The mode is now circular, so a press at 225° jumps straight to the minimum.
    EXPECT_NEAR(f.knob->getValue(), 0.0f, 1e-6);
}

TEST(Knob, PressAndReleaseBracketTheEdit)
{
    KnobFixture f;
    f.down(150, 110);
    f.moved(160, 110);
    // The begin bracket has already reached the editor before the release.
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7"}));
    f.up(160, 110);
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
    // The listener sees the same brackets as the editor, in the same order.
    EXPECT_EQ(f.listener.edits, f.editor.edits);
}

TEST(Knob, OnlyTheLeftButtonTurnsIt)
{
    KnobFixture f(0.3f);
    // A right-button press is refused, leaving the value and the edit brackets untouched.
    EXPECT_EQ(f.down(150, 110, kRButton), kMouseEventNotHandled);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.3f);
    EXPECT_TRUE(f.editor.edits.empty());
}

TEST(Knob, CtrlClickSetsTheDefaultAndNotifiesOnlyOnChange)
{
    KnobFixture f(0.9f);
    f.knob->setDefaultValue(0.25f);
    // The return code tells the frame that no moves or release are wanted, so Ctrl-click is a
    // complete edit of its own, bracketed by begin and end.
    EXPECT_EQ(f.down(150, 110, kLButton | kControl),
              kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.25f);
    EXPECT_EQ(f.listener.changes.size(), 1u);
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));

    f.knob->setDirty(false);
    // The value already equals the default, so this second Ctrl-click adds no value change.
    f.down(150, 110, kLButton | kControl);
    EXPECT_EQ(f.listener.changes.size(), 1u) << "already at the default";
    // No drag follows: a later move does nothing.
    f.moved(150, 190);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.25f);
}

TEST(Knob, WheelStepsAndClamps)
{
    const struct {
        float start;
        float distance;
        int32_t buttons;
        float expected;
    } cases[] = {
        {0.5f, 1.0f, 0, 0.6f},  {0.5f, 1.0f, kShift, 0.51f}, {0.5f, -3.0f, 0, 0.2f},
        {0.95f, 1.0f, 0, 1.0f}, {0.05f, -1.0f, 0, 0.0f},
    };
    for (const auto& c : cases) {
        KnobFixture f(c.start);
        EXPECT_TRUE(f.wheel(150, 150, c.distance, c.buttons));
        EXPECT_NEAR(f.knob->getValue(), c.expected, 1e-6);
        EXPECT_EQ(f.listener.changes.size(), 1u);
        EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
    }
    KnobFixture atEnd(1.0f);
    // At 1.0 a step up clamps to the same value, and then neither a change nor an edit bracket is
    // sent.
    atEnd.wheel(150, 150, 1.0f);
    EXPECT_TRUE(atEnd.listener.changes.empty()) << "no change, no notification";
    EXPECT_TRUE(atEnd.editor.edits.empty());
}

TEST(AnimKnob, FrameIsTheFloorOfValueTimesLastFrame)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value;
        int32_t frame;
    } cases[] = {{0.0f, 0}, {0.24f, 0}, {0.25f, 1}, {0.74f, 2}, {0.99f, 3},
                 {1.0f, 4}, {-0.5f, 0}, {1.5f, 4},  {nan, 0}};
    CAnimKnob knob(CRect(0, 0, 10, 10), nullptr, 0, 5, 10.0, nullptr);
    for (const auto& c : cases) {
        knob.setValue(c.value);
        EXPECT_EQ(knob.getFrameIndex(), c.frame) << c.value;
    }
}

} // namespace
} // namespace jrq
