// Mouse and key routing through containers and the frame, child lookup, removal and
// ownership, and the frame's repaint requests to its window.
#include "GuiTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace jrq {
namespace {

using testing::FrameFixture;
using Log = std::vector<std::string>;

// Records every event as "<name> <event> <x>,<y>" in a shared log.
class ProbeView : public CView {
public:
    // downAnswer lets a test choose what the press handler returns; the other mouse handlers
    // always report handled.
    ProbeView(const CRect& rect, std::string probeName, Log& eventLog,
              CMouseEventResult downAnswer = kMouseEventHandled)
        : CView(rect), name(std::move(probeName)), log(eventLog), answer(downAnswer)
    {
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState&) override
    {
        record("down", where);
        return answer;
    }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState&) override
    {
        record("moved", where);
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState&) override
    {
        record("up", where);
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState&) override
    {
        record("entered", where);
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState&) override
    {
        record("exited", where);
        return kMouseEventHandled;
    }
    bool onKeyDown(VstKeyCode& key) override
    {
        // Logs the key's character as a number, so 'x' appears as 120.
        log.push_back(name + " key " + std::to_string(key.character));
        return true;
    }

private:
    void record(const char* event, const CPoint& where)
    {
        // Coordinates are cast to int so the log compares as exact strings, in whatever
        // coordinates the view was handed.
        log.push_back(name + " " + event + " " + std::to_string(static_cast<int>(where.x)) + "," +
                      std::to_string(static_cast<int>(where.y)));
    }

    std::string name;
    // A reference into the fixture's log, so every probe in one test appends to the same sequence.
    Log& log;
    CMouseEventResult answer;
};

struct RoutingFixture : FrameFixture {
    Log log;
};

// Both probes contain (60, 60), and "over" was added later, so it is topmost and gets the press.
// Its moves and release follow it even outside it; only after the release does the hover move to
// "under".
TEST(ContainerRouting, PressGoesToTheTopmostChildAndItsMovesAndReleaseFollowIt)
{
    RoutingFixture f;
    f.add(new ProbeView(CRect(0, 0, 100, 100), "under", f.log));
    f.add(new ProbeView(CRect(50, 50, 150, 150), "over", f.log));
    f.down(60, 60);
    f.moved(200, 200); // outside both: still the pressed child
    f.up(10, 10);      // over "under": still the pressed child
    EXPECT_EQ(f.log, (Log{"over entered 60,60", "over down 60,60", "over moved 200,200",
                          "over up 10,10", "over exited 10,10", "under entered 10,10"}));
}

// After this press answer, neither the drag nor the release reaches the view. The later hover logs
// a move without an "entered", because the pointer never left the view after the press.
TEST(ContainerRouting, DontNeedMovedOrUpMeansNoMovedOrUpFollow)
{
    RoutingFixture f;
    f.add(new ProbeView(CRect(0, 0, 100, 100), "button", f.log,
                        kMouseDownEventHandledButDontNeedMovedOrUpEvents));
    f.down(10, 10);
    f.log.clear();
    f.moved(20, 20);
    f.up(20, 20);
    EXPECT_TRUE(f.log.empty());
    f.moved(30, 30, 0); // after the release, hovering reaches the view again
    EXPECT_EQ(f.log, (Log{"button moved 30,30"}));
}

// A not-handled answer from the topmost view is returned as is; the press is not offered to
// "under", which is never even entered.
TEST(ContainerRouting, NotHandledPressStopsAtTheViewUnderThePointer)
{
    RoutingFixture f;
    f.add(new ProbeView(CRect(0, 0, 100, 100), "under", f.log));
    f.add(new ProbeView(CRect(0, 0, 100, 100), "over", f.log, kMouseEventNotHandled));
    EXPECT_EQ(f.down(10, 10), kMouseEventNotHandled);
    EXPECT_EQ(f.log, (Log{"over entered 10,10", "over down 10,10"}));
}

// The press at (115, 120) becomes (15, 20) inside the group. The press at (190, 190) is
// group-local (90, 90), where the group has no child, so "inner" exits with local coordinates and
// the page below takes the press in frame coordinates.
TEST(ContainerRouting, NestedContainersPassChildCoordinatesAndFallThroughEmptySpots)
{
    RoutingFixture f;
    f.add(new ProbeView(CRect(0, 0, 300, 300), "page", f.log));
    auto* group = f.add(new CViewContainer(CRect(100, 100, 200, 200)));
    group->addView(new ProbeView(CRect(10, 10, 30, 30), "inner", f.log));
    f.down(115, 120);
    f.up(115, 120);
    f.down(190, 190); // inside the group but on no child: the page below takes it
    EXPECT_EQ(f.log, (Log{"inner entered 15,20", "inner down 15,20", "inner up 15,20",
                          "inner exited 90,90", "page down 190,190"}));
}

// Crossing from "a" to "b" logs the exit from the old view before the entry to the new one. The
// gap at x 55 belongs to neither view, so it only produces an exit.
TEST(ContainerRouting, EnteredAndExitedAsThePointerCrossesChildren)
{
    RoutingFixture f;
    f.add(new ProbeView(CRect(0, 0, 50, 50), "a", f.log));
    f.add(new ProbeView(CRect(60, 0, 110, 50), "b", f.log));
    f.moved(10, 10, 0);
    f.moved(20, 10, 0);
    f.moved(70, 10, 0);
    f.moved(55, 10, 0);
    EXPECT_EQ(f.log, (Log{"a entered 10,10", "a moved 10,10", "a moved 20,10", "a exited 70,10",
                          "b entered 70,10", "b moved 70,10", "b exited 55,10"}));
}

// Press routing skips both the hidden and the mouse-disabled probe, but getViewAt still returns
// "deaf", the topmost visible view.
TEST(ContainerRouting, HiddenAndMouseDisabledViewsAreSkipped)
{
    RoutingFixture f;
    f.add(new ProbeView(CRect(0, 0, 100, 100), "under", f.log));
    auto* hidden = f.add(new ProbeView(CRect(0, 0, 100, 100), "hidden", f.log));
    auto* deaf = f.add(new ProbeView(CRect(0, 0, 100, 100), "deaf", f.log));
    hidden->setVisible(false);
    deaf->setMouseEnabled(false);
    f.down(10, 10, kLButton);
    EXPECT_EQ(f.log, (Log{"under entered 10,10", "under down 10,10"}));
    EXPECT_EQ(f.frame->getViewAt(CPoint(10, 10)), deaf) << "lookup ignores mouse-enabled";
}

// The page sits at the frame's origin, so frame and page coordinates coincide here. The lookup
// returns the direct child unless asked to go deep, and rectangles exclude their right and bottom
// edges: 20..40 does not hold 40.
TEST(ContainerRouting, GetViewAtFindsDirectChildrenUnlessDeep)
{
    RoutingFixture f;
    auto* page = f.add(new CViewContainer(CRect(0, 0, 200, 200)));
    auto* knob = new ProbeView(CRect(20, 20, 40, 40), "knob", f.log);
    page->addView(knob);
    EXPECT_EQ(page->getViewAt(CPoint(25, 25)), knob);
    EXPECT_EQ(f.frame->getViewAt(CPoint(25, 25)), page);
    EXPECT_EQ(f.frame->getViewAt(CPoint(25, 25), true), knob);
    EXPECT_EQ(page->getViewAt(CPoint(100, 100)), nullptr);
    EXPECT_EQ(page->getViewAt(CPoint(40, 40)), nullptr) << "right and bottom edges are outside";
}

// Adding adopts the reference handed over, so the count is 2 with the test's own reference.
// Removing with false keeps it, and removing with true releases it, leaving 1.
TEST(ContainerRouting, RemoveViewReleasesOrHandsBackTheReference)
{
    RoutingFixture f;
    auto* kept = f.add(new ProbeView(CRect(0, 0, 10, 10), "kept", f.log));
    kept->remember(); // the test's own reference, to watch the count
    EXPECT_EQ(kept->getNbReference(), 2);
    EXPECT_TRUE(f.frame->removeView(kept, false));
    EXPECT_EQ(kept->getNbReference(), 2);
    EXPECT_FALSE(kept->isAttached());
    EXPECT_TRUE(f.frame->addView(kept));
    EXPECT_FALSE(f.frame->addView(kept)) << "a view has one parent";
    EXPECT_TRUE(f.frame->removeView(kept, true));
    EXPECT_EQ(kept->getNbReference(), 1);
    EXPECT_FALSE(f.frame->removeView(kept)) << "no longer a child";
    // Drops the last reference, so the view is destroyed here.
    kept->forget();
}

// The log is cleared after the removal so only the later move and release are checked; neither
// reaches the removed view.
TEST(ContainerRouting, RemovingThePressedChildEndsItsPress)
{
    RoutingFixture f;
    auto* view = f.add(new ProbeView(CRect(0, 0, 50, 50), "gone", f.log));
    f.down(10, 10);
    f.frame->removeView(view);
    f.log.clear();
    f.moved(10, 10);
    f.up(10, 10);
    EXPECT_TRUE(f.log.empty());
}

TEST(Frame, KeysGoToTheFocusViewAndTheMouseLocationIsKept)
{
    RoutingFixture f;
    auto* a = f.add(new ProbeView(CRect(0, 0, 50, 50), "a", f.log));
    EXPECT_FALSE(f.key(0, 'x')) << "no focus view";
    f.frame->setFocusView(a);
    EXPECT_TRUE(f.key(0, 'x'));
    // 'x' is logged as its character code, 120.
    EXPECT_EQ(f.log.back(), "a key 120");
    f.moved(77, 88, 0);
    CPoint where;
    f.frame->getCurrentMouseLocation(where);
    EXPECT_EQ(where, CPoint(77, 88));
    f.frame->removeView(a);
    EXPECT_EQ(f.frame->getFocusView(), nullptr) << "a removed view loses the focus";
}

// A window that records the repaints the frame asks for.
struct RecordingWindow : IPlatformFrame {
    // The factory builds windows without arguments, so the test points this static at its local
    // vector before the frame is created.
    static inline std::vector<CRect>* invalidated = nullptr;
    void invalidRect(const CRect& rect) override { invalidated->push_back(rect); }
};

TEST(Frame, IdleAsksTheWindowToRepaintDirtyViewsInFrameCoordinates)
{
    std::vector<CRect> invalidated;
    RecordingWindow::invalidated = &invalidated;
    // Set before the CFrame is constructed so the frame opens with a recording window, and reset
    // right after so later frames are unaffected.
    CFrame::setPlatformFrameFactory([](CFrame&, void*) -> std::unique_ptr<IPlatformFrame> {
        return std::make_unique<RecordingWindow>();
    });
    int parentWindow = 0;
    testing::FakeEditor editor;
    auto* frame = new CFrame(CRect(0, 0, 200, 200), &parentWindow, &editor);
    CFrame::setPlatformFrameFactory(nullptr);
    ASSERT_TRUE(frame->isOpen());

    // The control's (5, 5, 15, 15) inside a page at (10, 20) is (15, 25, 25, 35) in frame
    // coordinates, which is the rectangle the window must be asked to repaint.
    auto* page = new CViewContainer(CRect(10, 20, 200, 200));
    frame->addView(page);
    auto* control = new CControl(CRect(5, 5, 15, 15));
    page->addView(control);
    // Both are marked clean and the record is emptied, so the first idle has nothing to report and
    // the second reports only the value change.
    control->setDirty(false);
    page->setDirty(false);
    invalidated.clear();

    frame->idle();
    EXPECT_TRUE(invalidated.empty()) << "nothing dirty";
    control->setValue(0.5f);
    frame->idle();
    ASSERT_EQ(invalidated.size(), 1u);
    EXPECT_EQ(invalidated[0], CRect(15, 25, 25, 35));
    frame->forget();
}

} // namespace
} // namespace jrq
