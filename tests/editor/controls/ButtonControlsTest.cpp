// The switches and buttons under the mouse: the four-zone selector's zones, the toggle and
// the page switch, the click area, and the preset bar's kick button, rocker and file
// button (what each reports, and which frame its hover and press states choose).
#include "ControlsTestDoubles.h"
#include "editor/controls/CClickRect.h"
#include "editor/controls/CMyLRUDButton.h"
#include "editor/controls/CMyOnOffButton.h"
#include "editor/controls/CMyVerticalSwitch.h"
#include "editor/controls/CPSKickButton.h"
#include "editor/controls/CPSRockerSwitch.h"
#include "editor/controls/CSaveLoadButton.h"
#include "editor/controls/CViewContainerSwitch.h"

#include <gtest/gtest.h>

#include <optional>

namespace jrq {
namespace {

using testing::FrameFixture;

using Changes = std::vector<std::pair<int32_t, float>>;

// The stereo selector's place in the editor: 51 x 48, so the side zones are 12.75 wide and
// run from y 400 to 424, the lower zone from y 412 down, the upper one to y 412.
struct SelectorFixture : FrameFixture {
    // Tag 57. The rectangle is 51 wide, so the left zone spans x 326 to 338.75 and the right zone
    // spans x 364.25 to 377.
    CMyLRUDButton* selector =
        add(new CMyLRUDButton(CRect(326, 388, 377, 436), &listener, 57, nullptr));

    // A 450 by 460 frame, so the selector's rectangle, which reaches (377,436), lies wholly inside
    // it and receives the mouse.
    SelectorFixture() : FrameFixture(CRect(0, 0, 450, 460))
    {
        // Starts at 1.0 with nothing marked dirty. The drag test relies on 1.0 being the value put
        // back when the pointer leaves.
        selector->setValue(1.0f);
        selector->setDirty(false);
    }
};

TEST(LRUDButton, ZonesSelectTheirValues)
{
    const struct {
        double x, y;
        float value;
    } cases[] = {
        {330, 412, CMyLRUDButton::kLeft},
        {326, 400, CMyLRUDButton::kLeft},
        {338.75, 424, CMyLRUDButton::kLeft}, // corner shared with the lower zone: left first
        {373, 412, CMyLRUDButton::kRight},
        {376.5, 424, CMyLRUDButton::kRight},
        {351, 430, CMyLRUDButton::kDown},
        {351, 412, CMyLRUDButton::kDown}, // lower tried first
        {351, 392, CMyLRUDButton::kUp},
        {340, 388, CMyLRUDButton::kUp},
        {330, 392, 0.5f}, // top-left corner: no zone, the value at the press stays
        {373, 432, 0.5f}, // bottom-right corner
    };
    // Each case gets a fresh fixture preset to 0.5. A case expecting 0.5 is a press that hits no
    // zone, and then nothing reaches the listener. Where zones meet, the order of the checks
    // decides: the side zones are tried before the lower zone, and the lower before the upper. So
    // (351,412), on the middle line, counts as down.
    for (const auto& c : cases) {
        SelectorFixture f;
        f.selector->setValue(0.5f);
        f.selector->setDirty(false);
        EXPECT_EQ(f.down(c.x, c.y), kMouseEventHandled);
        EXPECT_FLOAT_EQ(f.selector->getValue(), c.value) << c.x << "," << c.y;
        // A zone hit reports exactly once, at the press; these cases send no release.
        EXPECT_EQ(f.listener.changes.size(), c.value != 0.5f ? 1u : 0u) << c.x << "," << c.y;
    }
}

// The right button is refused. A left press in the left zone reports kLeft. Dragging to x 300,
// outside the control, puts back the value at the press (1.0) and reports it. Returning into the
// right zone reports kRight. The whole gesture is a single begin and end pair for the host.
TEST(LRUDButton, DraggingOutOfTheControlRestoresTheValueAtThePress)
{
    SelectorFixture f;
    EXPECT_EQ(f.down(330, 412, kRButton), kMouseEventNotHandled);
    f.down(330, 412); // left
    f.moved(300, 412);
    EXPECT_FLOAT_EQ(f.selector->getValue(), 1.0f);
    f.moved(373, 412);
    EXPECT_FLOAT_EQ(f.selector->getValue(), CMyLRUDButton::kRight);
    f.up(373, 412);
    EXPECT_EQ(f.listener.changes,
              (Changes{{57, CMyLRUDButton::kLeft}, {57, 1.0f}, {57, CMyLRUDButton::kRight}}));
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 57", "end 57"}));
}

TEST(LRUDButton, FrameFollowsTheValueInQuarters)
{
    const struct {
        float value;
        int32_t frame;
    } cases[] = {{0.0f, 0},  {0.2499f, 0}, {0.25f, 1}, {0.33f, 1}, {0.5f, 2},
                 {0.67f, 2}, {0.75f, 3},   {1.0f, 3},  {-1.0f, 0}};
    CMyLRUDButton selector(CRect(0, 0, 51, 48), nullptr, 57, nullptr);
    for (const auto& c : cases) {
        selector.setValue(c.value);
        EXPECT_EQ(selector.getFrameIndex(), c.frame) << c.value;
    }
}

// The cases fit floor(positions times value) held to 0..positions-1. With 3 positions, 0.33 gives
// 0.99 and so frame 0, 0.66 gives 1.98 and so frame 1, and 1.0 gives 3, capped to 2. With 2
// positions, 1.0 gives frame 1.
TEST(VerticalSwitch, FrameIsPositionsTimesValueUpToTheThird)
{
    const struct {
        int32_t positions;
        float value;
        int32_t frame;
    } cases[] = {
        {3, 0.0f, 0},        {3, 0.33f, 0}, {3, 1.0f / 3.0f, 1}, {3, 0.5f, 1},  {3, 0.66f, 1},
        {3, 2.0f / 3.0f, 2}, {3, 0.9f, 2},  {3, 1.0f, 2},        {3, -0.5f, 0}, {2, 1.0f, 1},
    };
    for (const auto& c : cases) {
        CMyVerticalSwitch sw(CRect(0, 0, 40, 150), nullptr, 21, c.positions, 50, c.positions,
                             nullptr);
        sw.setValue(c.value);
        EXPECT_EQ(sw.getFrameIndex(), c.frame) << c.positions << " " << c.value;
    }
}

// The switch is 150 tall with three slices of 50. y 150 lies 140 into it, in the lowest slice, and
// gives value 1.0. Dragging to y 80, which is 70 in, lands in the middle slice and gives 0.5. The
// value is the slice index over positions - 1.
TEST(VerticalSwitch, PressInTheLowestSliceSelectsTheLastPosition)
{
    FrameFixture f;
    auto* sw =
        f.add(new CMyVerticalSwitch(CRect(10, 10, 50, 160), &f.listener, 21, 3, 50, 3, nullptr));
    f.down(30, 150);
    EXPECT_FLOAT_EQ(sw->getValue(), 1.0f);
    EXPECT_EQ(sw->getFrameIndex(), 2);
    f.moved(30, 80);
    EXPECT_FLOAT_EQ(sw->getValue(), 0.5f);
    EXPECT_EQ(sw->getFrameIndex(), 1);
}

// The press toggles, not the release: down, up, down yields on and then off. A right press is
// refused and leaves the value at 0.
TEST(OnOffButton, ClickTogglesAndReports)
{
    FrameFixture f;
    auto* button = f.add(new CMyOnOffButton(CRect(10, 10, 46, 50), &f.listener, 0, nullptr));
    f.down(20, 20);
    f.up(20, 20);
    f.down(20, 20);
    EXPECT_EQ(f.listener.changes, (Changes{{0, 1.0f}, {0, 0.0f}}));
    EXPECT_EQ(f.down(20, 20, kRButton), kMouseEventNotHandled);
    EXPECT_FLOAT_EQ(button->getValue(), 0.0f);
}

// Each left press flips the value and reports it, with or without a release in between; a right
// press is refused. Since 0.7 counts as on, the next press flips it to 0.
TEST(ViewContainerSwitch, EveryLeftClickFlipsTheValueAndReports)
{
    FrameFixture f;
    auto* sw = f.add(new CViewContainerSwitch(CRect(78, 4, 247, 22), &f.listener, 52));
    EXPECT_EQ(f.down(100, 10), kMouseEventHandled);
    f.up(100, 10);
    EXPECT_EQ(f.down(100, 10), kMouseEventHandled);
    f.up(100, 10);
    EXPECT_EQ(f.down(100, 10, kRButton), kMouseEventNotHandled);
    EXPECT_EQ(f.listener.changes, (Changes{{52, 1.0f}, {52, 0.0f}}));
    sw->setValue(0.7f); // any value but 0 counts as on
    f.down(100, 10);
    EXPECT_FLOAT_EQ(sw->getValue(), 0.0f);
}

// The area reports its current value unchanged, 0.25 here. With no listener it still takes the
// press, and its value stays at 0.
TEST(ClickRect, LeftClickReportsWithoutChangingTheValue)
{
    FrameFixture f;
    auto* area = f.add(new CClickRect(CRect(120, 126, 220, 140), &f.listener, 56));
    area->setValue(0.25f);
    EXPECT_EQ(f.down(150, 130), kMouseEventHandled);
    EXPECT_EQ(f.down(150, 130, kRButton), kMouseEventNotHandled);
    EXPECT_EQ(f.listener.changes, (Changes{{56, 0.25f}}));
    auto* silent = f.add(new CClickRect(CRect(0, 0, 20, 20), nullptr, 1));
    EXPECT_EQ(f.down(5, 5), kMouseEventHandled);
    EXPECT_FLOAT_EQ(silent->getValue(), 0.0f);
}

// The preset bar's kick button: which presses it takes and what it reports.
TEST(PSKickButton, ReportsOnPressAsItsModeAndModifiersSay)
{
    const struct {
        bool doubleClickOnly;
        int32_t buttons;
        CMouseEventResult result;
        std::optional<float> reported;
    } cases[] = {
        {false, kLButton, kMouseEventHandled, 1.0f},
        {false, kLButton | kControl, kMouseEventHandled, 1.0f},
        {false, kLButton | kDoubleClick, kMouseEventHandled, 1.0f},
        {false, kRButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, std::nullopt},
        {true, kLButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, std::nullopt},
        {true, kLButton | kControl, kMouseDownEventHandledButDontNeedMovedOrUpEvents, std::nullopt},
        {true, kLButton | kDoubleClick, kMouseEventHandled, 1.0f},
        {true, kLButton | kDoubleClick | kControl, kMouseEventHandled, 0.5f},
        {true, kRButton | kDoubleClick, kMouseDownEventHandledButDontNeedMovedOrUpEvents,
         std::nullopt},
    };
    // Each case builds a fresh button with tag 72 and the case's double-click-only flag. In that
    // mode a plain or control-held left press is taken but reports nothing. A double click reports
    // 1.0, and a double click with control held reports 0.5. A right press never reports. When a
    // press does report, the button shows frame 2, and the release resets its value to 0 without a
    // second report.
    for (const auto& c : cases) {
        FrameFixture f;
        auto* button = f.add(new CPSKickButton(CRect(32, 100, 69, 110), &f.listener, 72, 10,
                                               nullptr, {}, c.doubleClickOnly));
        EXPECT_EQ(f.down(40, 105, c.buttons), c.result) << c.doubleClickOnly << " " << c.buttons;
        if (c.reported) {
            EXPECT_EQ(f.listener.changes, (Changes{{72, *c.reported}}));
            EXPECT_EQ(button->getFrameIndex(), 2);
            f.up(40, 105, 0);
            EXPECT_FLOAT_EQ(button->getValue(), 0.0f);
            EXPECT_EQ(f.listener.changes.size(), 1u) << "the release is not reported";
        } else {
            EXPECT_TRUE(f.listener.changes.empty());
            EXPECT_FALSE(button->isPressed());
        }
    }
}

// Frames are 0 at rest, 1 hovered and 2 pressed. Dragging off while held keeps frame 2. A release
// over the button goes back to hovered, and leaving returns to rest. Only the press reaches the
// listener.
TEST(PSKickButton, HoverAndPressChooseTheFrame)
{
    FrameFixture f;
    auto* button =
        f.add(new CPSKickButton(CRect(352, 100, 364, 114), &f.listener, 74, 14, nullptr));
    EXPECT_EQ(button->getFrameIndex(), 0);
    f.moved(358, 105, 0); // enters
    EXPECT_EQ(button->getFrameIndex(), 1);
    f.down(358, 105);
    EXPECT_EQ(button->getFrameIndex(), 2);
    f.moved(200, 105); // dragged off while pressed: still pressed
    EXPECT_EQ(button->getFrameIndex(), 2);
    f.up(358, 105, 0);
    EXPECT_EQ(button->getFrameIndex(), 1) << "released over the button: hovered";
    f.moved(200, 105, 0); // leaves
    EXPECT_EQ(button->getFrameIndex(), 0);
    EXPECT_EQ(f.listener.changes.size(), 1u);
}

// The rocker spans x 313 to 344, with its centre at 328.5. A press in the left half reports -1,
// one in the right half reports +1, and each release returns to 0 without a report.
TEST(PSRockerSwitch, PressReportsTheSideAndTheReleaseReturnsToRest)
{
    FrameFixture f;
    auto* rocker =
        f.add(new CPSRockerSwitch(CRect(313, 100, 344, 114), &f.listener, 60, 14, nullptr));
    EXPECT_EQ(f.down(320, 105), kMouseEventHandled);
    EXPECT_FLOAT_EQ(rocker->getValue(), -1.0f);
    f.up(320, 105, 0);
    EXPECT_FLOAT_EQ(rocker->getValue(), 0.0f);
    f.down(328.5, 105); // the centre belongs to the right half
    f.up(328.5, 105, 0);
    EXPECT_EQ(f.down(320, 105, kRButton), kMouseEventNotHandled);
    EXPECT_EQ(f.listener.changes, (Changes{{60, -1.0f}, {60, 1.0f}}));
    EXPECT_TRUE(f.editor.edits.empty()) << "preset controls tell the host nothing";
}

// Five frames: 0 at rest, 1 and 2 hovering the left and right arrows, 3 and 4 pressing them. The
// hover side is reread only on a move, so the release at x 320 after pressing the right arrow
// still shows 2.
TEST(PSRockerSwitch, HoverAndPressChooseAmongFiveFrames)
{
    FrameFixture f;
    auto* rocker =
        f.add(new CPSRockerSwitch(CRect(313, 100, 344, 114), &f.listener, 60, 14, nullptr));
    const struct {
        const char* event;
        double x;
        int32_t buttons;
        int32_t frame;
    } steps[] = {
        {"move", 320, 0, 1},        // hovering the left arrow
        {"move", 340, 0, 2},        // hovering the right arrow
        {"down", 340, kLButton, 4}, // pressing the right arrow while hovering it
        {"move", 320, kLButton, 4}, // dragging with the button held changes nothing
        {"up", 320, 0, 2},          // released: the hover side changes with the next move
        {"move", 321, 0, 1},        {"down", 320, kLButton, 3}, // pressing the left arrow
        {"up", 320, 0, 1},          {"move", 200, 0, 0},        // left the rocker
    };
    // Dispatches each step by its event name, then checks the frame straight after it.
    for (const auto& s : steps) {
        const std::string event = s.event;
        if (event == "move")
            f.moved(s.x, 105, s.buttons);
        else if (event == "down")
            f.down(s.x, 105, s.buttons);
        else
            f.up(s.x, 105, s.buttons);
        EXPECT_EQ(rocker->getFrameIndex(), s.frame) << s.event << " at " << s.x;
    }
}

// Every press that is taken is down-only, and the button never stays pressed. The right button
// alone reports 0.5. Adding shift, a double click or the left button, or pressing left with
// control held, reports 1.0. A middle press, or a press with no button, is refused.
TEST(SaveLoadButton, RightButtonAloneReportsHalfAnythingElseOne)
{
    const struct {
        int32_t buttons;
        CMouseEventResult result;
        std::optional<float> reported;
    } cases[] = {
        {kLButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 1.0f},
        {kRButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 0.5f},
        {kRButton | kShift, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 1.0f},
        {kRButton | kDoubleClick, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 1.0f},
        {kLButton | kRButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 1.0f},
        {kLButton | kControl, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 1.0f},
        {kMButton, kMouseEventNotHandled, std::nullopt},
        {0, kMouseEventNotHandled, std::nullopt},
    };
    for (const auto& c : cases) {
        FrameFixture f;
        auto* button =
            f.add(new CSaveLoadButton(CRect(70, 100, 82, 114), &f.listener, 61, 14, nullptr));
        EXPECT_EQ(f.down(75, 105, c.buttons), c.result) << c.buttons;
        if (c.reported)
            EXPECT_EQ(f.listener.changes, (Changes{{61, *c.reported}})) << c.buttons;
        else
            EXPECT_TRUE(f.listener.changes.empty()) << c.buttons;
        EXPECT_FLOAT_EQ(button->getValue(), 0.0f) << "never stays pressed";
    }
}

// Without a listener the press is refused, yet the pointer left at (75,105) still counts as
// hovering, giving frame 1. A value of 1.0 shows frame 2 either way. Back at 0, with the pointer
// moved away, the button shows frame 0.
TEST(SaveLoadButton, WithoutAListenerTakesNoClickAndHoverLightsIt)
{
    FrameFixture f;
    auto* button = f.add(new CSaveLoadButton(CRect(70, 100, 82, 114), nullptr, 61, 14, nullptr));
    EXPECT_EQ(f.down(75, 105), kMouseEventNotHandled);
    f.up(75, 105, 0);
    EXPECT_EQ(button->getFrameIndex(), 1) << "hovered";
    button->setValue(1.0f); // a value not yet taken back shows pressed, hovered or not
    EXPECT_EQ(button->getFrameIndex(), 2);
    button->setValue(0.0f);
    f.moved(10, 10, 0);
    EXPECT_EQ(button->getFrameIndex(), 0);
}

} // namespace
} // namespace jrq
