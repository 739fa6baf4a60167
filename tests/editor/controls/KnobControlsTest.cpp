// CAnimKnob2 and CAnimKnob3 under the mouse and the wheel: Ctrl-click default, double-click
// entry, the circular drag pinned at its end stops, the linear drag with its two
// sensitivities and mid-drag Shift, Alt choosing the other drag, and the grid frames of
// CAnimKnob3.
#include "ControlsTestDoubles.h"
#include "editor/controls/CAnimKnob3.h"
#include "gui/core/CBitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace jrq {
namespace {

using testing::EntryEditor;
using testing::FrameFixture;

// A 101-frame knob at (100,100)-(200,200) of tag 7 with default 0.5, its value drawn.
struct Knob2Fixture : FrameFixture {
    EntryEditor entry;
    CAnimKnob2* knob = add(new CAnimKnob2(CRect(100, 100, 200, 200), &entry, 7, 101, 50, nullptr));

    explicit Knob2Fixture(float value = 0.3f, int32_t knobMode = kCircularMode)
    {
        editor.knobMode = knobMode;
        knob->setDefaultValue(0.5f);
        settle(value);
    }
    void settle(float value)
    {
        knob->setValue(value);
        knob->setDirty(false);
    }
    // The point 40 pixels from the centre at a mathematical angle (counter-clockwise from
    // 3 o'clock); the knob's sweep runs clockwise from 225 degrees (min) to -45 (max).
    void movedToAngle(double degrees)
    {
        const double radians = degrees * std::numbers::pi / 180.0;
        moved(150.0 + 40.0 * std::cos(radians), 150.0 - 40.0 * std::sin(radians));
    }
    void downAtAngle(double degrees, int32_t buttons = kLButton)
    {
        const double radians = degrees * std::numbers::pi / 180.0;
        down(150.0 + 40.0 * std::cos(radians), 150.0 - 40.0 * std::sin(radians), buttons);
    }
};

TEST(AnimKnob2, CtrlClickSetsTheDefaultAndReportsOnlyAChange)
{
    const struct {
        float before;
        bool reported;
    } cases[] = {{0.3f, true}, {0.5f, false}, {1.0f, true}};
    for (const auto& c : cases) {
        Knob2Fixture f(c.before);
        EXPECT_EQ(f.down(150, 120, kLButton | kControl),
                  kMouseDownEventHandledButDontNeedMovedOrUpEvents);
        EXPECT_FLOAT_EQ(f.knob->getValue(), 0.5f);
        EXPECT_EQ(f.entry.changes.size(), c.reported ? 1u : 0u) << c.before;
        EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
        // No drag follows: a move changes nothing.
        f.moved(190, 190, kLButton);
        EXPECT_FLOAT_EQ(f.knob->getValue(), 0.5f);
    }
}

TEST(AnimKnob2, CtrlClickReportsAValueSetElsewhereThatWasNotYetDrawn)
{
    // Automation moved the knob to 0.8 after it drew 0.5; Ctrl-click brings it back to 0.5,
    // which the effect must hear although the knob last drew 0.5.
    Knob2Fixture f(0.5f);
    f.knob->setValue(0.8f);
    f.down(150, 120, kLButton | kControl);
    ASSERT_EQ(f.entry.changes.size(), 1u);
    EXPECT_FLOAT_EQ(f.entry.changes[0].second, 0.5f);
}

TEST(AnimKnob2, DoubleClickAsksForTypedEntryAndKeepsTheValue)
{
    Knob2Fixture f(0.3f);
    EXPECT_EQ(f.down(150, 120, kLButton | kDoubleClick),
              kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(f.entry.entries, std::vector<std::string>{"open 7"});
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.3f);
    EXPECT_TRUE(f.entry.changes.empty());
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
}

TEST(AnimKnob2, IgnoresPressesWithoutTheLeftButtonOrWithoutAListener)
{
    Knob2Fixture f(0.3f);
    EXPECT_EQ(f.down(150, 120, kRButton), kMouseEventNotHandled);
    auto* orphan = f.add(new CAnimKnob2(CRect(0, 0, 50, 50), nullptr, 8, 101, 50, nullptr));
    orphan->setValue(0.3f);
    EXPECT_EQ(f.down(25, 5), kMouseEventNotHandled);
    EXPECT_FLOAT_EQ(orphan->getValue(), 0.3f);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.3f);
    EXPECT_TRUE(f.editor.edits.empty());
}

TEST(AnimKnob2, AButtonHeldOverTheKnobAfterAPressElsewhereMovesNothing)
{
    Knob2Fixture f(0.3f, kLinearMode);
    f.down(20, 20); // on the empty frame
    f.moved(150, 150);
    f.moved(150, 110);
    f.up(150, 110);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.3f);
    EXPECT_TRUE(f.entry.changes.empty());
    // Nor do moves after the knob's own drag has ended.
    f.down(150, 150);
    f.up(150, 150);
    f.moved(150, 100);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.3f);
}

TEST(AnimKnob2, CircularDragFollowsTheAngle)
{
    Knob2Fixture f(0.3f);
    f.downAtAngle(90.0); // top: the middle of the sweep
    EXPECT_NEAR(f.knob->getValue(), 0.5f, 1e-5);
    f.movedToAngle(0.0);
    EXPECT_NEAR(f.knob->getValue(), 225.0f / 270.0f, 1e-5);
    f.up(150, 110);
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
    EXPECT_EQ(f.entry.changes.size(), 2u);
}

TEST(AnimKnob2, CircularDragPastTheMaximumStaysThereAllTheWayRound)
{
    Knob2Fixture f(0.3f);
    f.downAtAngle(90.0);
    f.movedToAngle(-40.0); // just before the end stop
    EXPECT_NEAR(f.knob->getValue(), 265.0f / 270.0f, 1e-5);
    f.movedToAngle(-90.0); // the gap below the knob
    f.movedToAngle(-130.0);
    f.movedToAngle(220.0); // round to where the minimum is
    EXPECT_FLOAT_EQ(f.knob->getValue(), 1.0f);
    f.movedToAngle(180.0);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 1.0f) << "still pinned on the far side";
    f.movedToAngle(-10.0); // back into the sweep near the top end: follows again
    EXPECT_NEAR(f.knob->getValue(), 235.0f / 270.0f, 1e-5);
}

TEST(AnimKnob2, CircularDragPastTheMinimumStaysThere)
{
    Knob2Fixture f(0.3f);
    f.downAtAngle(200.0);
    f.movedToAngle(230.0);
    f.movedToAngle(270.0);
    f.movedToAngle(310.0); // round to where the maximum is
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.0f);
    f.movedToAngle(0.0);
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.0f);
}

TEST(AnimKnob2, LinearDragTakes300PixelsUpAnd600Right)
{
    Knob2Fixture f(0.2f, kLinearMode);
    f.down(150, 150);
    EXPECT_TRUE(f.knob->isLinearDrag());
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.2f);
    EXPECT_TRUE(f.entry.changes.empty()) << "a press without movement reports nothing";
    f.moved(150, 120); // 30 up
    EXPECT_NEAR(f.knob->getValue(), 0.3f, 1e-6);
    f.moved(210, 120); // and 60 right
    EXPECT_NEAR(f.knob->getValue(), 0.4f, 1e-6);
    f.moved(150, 400); // far down: clamped
    EXPECT_FLOAT_EQ(f.knob->getValue(), 0.0f);
    f.up(150, 400);
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
}

TEST(AnimKnob2, ShiftMidDragKeepsTheValueAndChangesOnlyTheSensitivity)
{
    Knob2Fixture f(0.2f, kLinearMode);
    f.down(150, 150);
    f.moved(150, 120);
    EXPECT_NEAR(f.knob->getValue(), 0.3f, 1e-6);
    f.moved(150, 120, kLButton | kShift); // Shift pressed where the pointer is
    EXPECT_NEAR(f.knob->getValue(), 0.3f, 1e-6) << "no jump when Shift goes down";
    f.moved(150, 90, kLButton | kShift); // 30 up at 1500 pixels per range
    EXPECT_NEAR(f.knob->getValue(), 0.32f, 1e-6);
    f.moved(150, 90); // Shift released
    EXPECT_NEAR(f.knob->getValue(), 0.32f, 1e-6) << "no jump when Shift goes up";
    f.moved(150, 60);
    EXPECT_NEAR(f.knob->getValue(), 0.42f, 1e-6);
}

TEST(AnimKnob2, ShiftAtThePressStartsAFineDrag)
{
    Knob2Fixture f(0.2f, kLinearMode);
    f.down(150, 150, kLButton | kShift);
    f.moved(150, 0, kLButton | kShift);
    EXPECT_NEAR(f.knob->getValue(), 0.3f, 1e-6);
}

TEST(AnimKnob2, AltChoosesTheDragTheKnobModeDoesNotGive)
{
    const struct {
        int32_t mode;
        int32_t modifiers;
        bool linear;
    } cases[] = {
        {kCircularMode, 0, false},
        {kCircularMode, kAlt, true},
        {kLinearMode, 0, true},
        {kLinearMode, kAlt, false},
    };
    for (const auto& c : cases) {
        Knob2Fixture f(0.2f, c.mode);
        f.down(150, 120, kLButton | c.modifiers);
        EXPECT_EQ(f.knob->isLinearDrag(), c.linear) << c.mode << " " << c.modifiers;
    }
}

TEST(AnimKnob2, KnobModeIsReadAtEachPress)
{
    Knob2Fixture f(0.2f, kCircularMode);
    f.down(150, 120);
    f.up(150, 120);
    f.editor.knobMode = kLinearMode;
    f.down(150, 120);
    EXPECT_TRUE(f.knob->isLinearDrag());
}

TEST(AnimKnob2, WheelStepsByAHundredthOrAThousandthWithShift)
{
    const struct {
        float before;
        float distance;
        int32_t buttons;
        float after;
    } cases[] = {
        {0.5f, 1.0f, 0, 0.51f},        {0.5f, -3.0f, 0, 0.47f}, {0.5f, 1.0f, kShift, 0.501f},
        {0.5f, -2.0f, kShift, 0.498f}, {0.995f, 1.0f, 0, 1.0f}, {0.002f, -1.0f, 0, 0.0f},
    };
    for (const auto& c : cases) {
        Knob2Fixture f(c.before);
        EXPECT_TRUE(f.wheel(150, 150, c.distance, c.buttons));
        EXPECT_NEAR(f.knob->getValue(), c.after, 1e-6) << c.before << " " << c.distance;
        ASSERT_EQ(f.entry.changes.size(), 1u);
        EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
    }
}

TEST(AnimKnob2, WheelAtTheEndStopReportsNothing)
{
    Knob2Fixture f(1.0f);
    EXPECT_TRUE(f.wheel(150, 150, 1.0f));
    EXPECT_FLOAT_EQ(f.knob->getValue(), 1.0f);
    EXPECT_TRUE(f.entry.changes.empty());
    EXPECT_TRUE(f.editor.edits.empty());
}

TEST(AnimKnob3, DrivesLikeTheStripKnob)
{
    FrameFixture f;
    EntryEditor entry;
    auto* knob = f.add(new CAnimKnob3(CRect(100, 100, 200, 200), &entry, 4, 101, 113, 93, nullptr));
    knob->setDefaultValue(0.5f);
    knob->setValue(0.2f);
    knob->setDirty(false);
    f.down(150, 120, kLButton | kDoubleClick);
    EXPECT_EQ(entry.entries, std::vector<std::string>{"open 4"});
    f.down(150, 120, kLButton | kControl);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f);
}

TEST(AnimKnob3, FramesRunDownColumnsOfTheGrid)
{
    // 101 frames of 113 x 93 in columns of 10 (a bitmap 930 high): frame k sits in column
    // k div 10, row k mod 10.
    CBitmap* grid = new CBitmap(testing::codedGrid(113, 93, 11, 10));
    CAnimKnob3 knob(CRect(0, 0, 113, 93), nullptr, 4, 101, 113, 93, grid);
    grid->forget();
    const struct {
        float value;
        double x, y;
    } cases[] = {
        {0.0f, 0, 0},    {-0.2f, 0, 0},     {0.01f, 0, 93}, {0.09f, 0, 837},
        {0.1f, 113, 0},  {0.37f, 339, 651}, {0.5f, 565, 0}, {0.999f, 1017, 837},
        {1.0f, 1130, 0}, {1.5f, 1130, 0}, // above the range: the last frame
    };
    for (const auto& c : cases) {
        knob.setValue(c.value);
        const CPoint source = knob.frameSource();
        EXPECT_EQ(source.x, c.x) << c.value;
        EXPECT_EQ(source.y, c.y) << c.value;
    }
}

} // namespace
} // namespace jrq
