// Buttons and switches driven by the mouse: values, listener calls and edit brackets.
#include "GuiTestDoubles.h"
#include "gui/core/CKickButton.h"
#include "gui/core/COnOffButton.h"
#include "gui/core/CRockerSwitch.h"
#include "gui/core/CVerticalSwitch.h"

#include <gtest/gtest.h>

namespace jrq {
namespace {

using testing::FrameFixture;
using Changes = std::vector<std::pair<int32_t, float>>;
using Edits = std::vector<std::string>;

// A left press is handled without asking for move or up events. Each press flips the value and
// gives one listener call inside its own begin/end pair. A right press is not handled and the
// value stays 0.
TEST(OnOffButton, LeftClickTogglesBetweenMinAndMax)
{
    FrameFixture f;
    auto* button = f.add(new COnOffButton(CRect(10, 10, 30, 30), &f.listener, 3, nullptr));
    EXPECT_EQ(f.down(20, 20), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_FLOAT_EQ(button->getValue(), 1.0f);
    f.down(20, 20);
    EXPECT_FLOAT_EQ(button->getValue(), 0.0f);
    EXPECT_EQ(f.listener.changes, (Changes{{3, 1.0f}, {3, 0.0f}}));
    EXPECT_EQ(f.editor.edits, (Edits{"begin 3", "end 3", "begin 3", "end 3"}));

    EXPECT_EQ(f.down(20, 20, kRButton), kMouseEventNotHandled);
    EXPECT_FLOAT_EQ(button->getValue(), 0.0f);
}

// At 0.7 the button counts as on, so one press turns it off.
TEST(OnOffButton, AValueInTheUpperHalfCountsAsOn)
{
    FrameFixture f;
    auto* button = f.add(new COnOffButton(CRect(10, 10, 30, 30), &f.listener, 3, nullptr));
    button->setValue(0.7f);
    f.down(20, 20);
    EXPECT_FLOAT_EQ(button->getValue(), 0.0f);
}

// The slices start at y 100, so slice k covers 100 + 20k up to 120 + 20k. The value is k / (3 -
// 1): slice 1 gives 0.5. Points above or below the switch clamp to the first or last slice, for
// example 400 gives 1.0 and -50 gives 0.0. The press at y 110 always moves the value from 0.5 to 0
// first.
TEST(VerticalSwitch, PressOrDragInSliceKSelectsPositionK)
{
    const struct {
        double y;
        float value;
    } cases[] = {{100, 0.0f}, {119.9, 0.0f}, {120, 0.5f}, {139.9, 0.5f},
                 {140, 1.0f}, {159, 1.0f},   {400, 1.0f}, {-50, 0.0f}};
    for (const auto& c : cases) {
        FrameFixture f;
        // Three positions over a height of 60: slices of 20 pixels.
        auto* sw =
            f.add(new CVerticalSwitch(CRect(0, 100, 20, 160), &f.listener, 4, 3, 20.0, 3, nullptr));
        sw->setValue(0.5f);
        sw->setDirty(false);
        f.down(10, 110);
        f.moved(10, c.y);
        EXPECT_FLOAT_EQ(sw->getValue(), c.value) << "y " << c.y;
        f.up(10, c.y);
        EXPECT_EQ(f.editor.edits, (Edits{"begin 4", "end 4"}));
        // The listener hears only real changes: from 0.5 to slice 0, then to the case's slice.
        const size_t expectedCalls = c.value == 0.0f ? 1u : 2u;
        EXPECT_EQ(f.listener.changes.size(), expectedCalls) << "y " << c.y;
    }
}

// Unlike the on/off button, the press asks for move and up events. The value is 1 while pressed
// and 0 after release, one listener call each, inside a single edit bracket.
TEST(KickButton, MaxWhilePressedMinAfterReleaseListenerToldBothTimes)
{
    FrameFixture f;
    auto* kick = f.add(new CKickButton(CRect(0, 0, 20, 20), &f.listener, 9, 20.0, nullptr));
    EXPECT_EQ(f.down(5, 5), kMouseEventHandled);
    EXPECT_FLOAT_EQ(kick->getValue(), 1.0f);
    f.up(5, 5);
    EXPECT_FLOAT_EQ(kick->getValue(), 0.0f);
    EXPECT_EQ(f.listener.changes, (Changes{{9, 1.0f}, {9, 0.0f}}));
    EXPECT_EQ(f.editor.edits, (Edits{"begin 9", "end 9"}));
}

// Leaving the rect releases the button and coming back presses it again. The release outside adds
// no call, because the value is already 0. That makes four calls in all.
TEST(KickButton, SlidingOffReleasesAndSlidingBackPresses)
{
    FrameFixture f;
    auto* kick = f.add(new CKickButton(CRect(0, 0, 20, 20), &f.listener, 9, 20.0, nullptr));
    f.down(5, 5);
    f.moved(50, 50);
    EXPECT_FLOAT_EQ(kick->getValue(), 0.0f);
    f.moved(10, 10);
    EXPECT_FLOAT_EQ(kick->getValue(), 1.0f);
    f.moved(50, 50);
    f.up(50, 50);
    EXPECT_EQ(f.listener.changes, (Changes{{9, 1.0f}, {9, 0.0f}, {9, 1.0f}, {9, 0.0f}}));
}

// The rocker is 40 x 10. Horizontal: x below 20 gives -1, the right half gives +1. Vertical: y
// below 5 gives -1, the lower half gives +1. Release always returns to 0.
TEST(RockerSwitch, HalvesGiveMinusOneAndPlusOneAndReleaseGivesZero)
{
    const struct {
        int32_t style;
        double x;
        double y;
        float pressed;
    } cases[] = {{kHorizontal, 10, 5, -1.0f},
                 {kHorizontal, 30, 5, 1.0f},
                 {kVertical, 30, 2, -1.0f},
                 {kVertical, 10, 8, 1.0f}};
    for (const auto& c : cases) {
        FrameFixture f;
        auto* rocker = f.add(
            new CRockerSwitch(CRect(0, 0, 40, 10), &f.listener, 2, 10.0, nullptr, {}, c.style));
        f.down(c.x, c.y);
        EXPECT_FLOAT_EQ(rocker->getValue(), c.pressed);
        f.up(c.x, c.y);
        EXPECT_FLOAT_EQ(rocker->getValue(), 0.0f);
        EXPECT_EQ(f.listener.changes, (Changes{{2, c.pressed}, {2, 0.0f}}));
        EXPECT_EQ(f.editor.edits, (Edits{"begin 2", "end 2"}));
    }
}

} // namespace
} // namespace jrq
