// The editor window in a real (wine, Xvfb) window system: a child of the host's window,
// its timer running the editor's idle, painting, a click, the wheel and typing reaching
// the controls, closing, and opening again; at a scale, its size, painting and pointer
// positions, and a change of scale.
#include "../GuiTestDoubles.h"
#include "TestFrameContent.h"
#include "Win32DpiTestHelpers.h"
#include "Win32TestWindows.h"
#include "gui/core/CNewFileSelector.h"
#include "gui/core/CResourceProvider.h"
#include "gui/core/CTextEdit.h"
#include "gui/win32/CWin32Frame.h"
#include "gui/win32/Win32Platform.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace jrq {
namespace {

using namespace jrq::testing;

// Counts each idle the editor's timer delivers and passes it on to the frame that is open, so the
// frame's own idle work runs too. ownFrame is null before opening and after closing, so a tick
// that comes later never reaches a frame that is gone.
struct IdleCountingEditor : FakeEditor {
    int idleCount = 0;
    CFrame* ownFrame = nullptr;
    void idle() override
    {
        ++idleCount;
        if (ownFrame)
            ownFrame->idle();
    }
};

// Gives nullptr when the frame has no platform frame, or one that is not a CWin32Frame, because
// dynamic_cast then yields null.
HWND editorWindowOf(const CFrame& frame)
{
    auto* platform = dynamic_cast<CWin32Frame*>(frame.getPlatformFrame());
    return platform ? platform->getWindow() : nullptr;
}

class Win32Window : public ::testing::Test {
protected:
    // Built once, before any test's SetUp, which then asserts that its window exists.
    static void SetUpTestSuite() { host = new HostWindow; }
    static void TearDownTestSuite()
    {
        delete host;
        host = nullptr;
    }
    void SetUp() override
    {
        installWin32Platform();
        ASSERT_NE(host->window, nullptr);
    }
    // Clears the frame factory, the file selector factory and the resource provider, so no test
    // leaves them set for the next one.
    void TearDown() override
    {
        CFrame::setPlatformFrameFactory(nullptr);
        CNewFileSelector::setPlatformFactory(nullptr);
        CResourceProvider::install(nullptr);
    }

    // Opens the test page in the host window, the way an editor's open does.
    CFrame* openFrame(IdleCountingEditor& editor)
    {
        // The host window is the parent. ownFrame is set before anything else so that timer idles
        // reach this frame.
        CFrame* frame = new CFrame(kPageSize, host->window, &editor);
        editor.ownFrame = frame;
        populateTestFrame(*frame, &listener);
        return frame;
    }
    void closeFrame(IdleCountingEditor& editor, CFrame* frame)
    {
        // close comes before forget, and ownFrame is cleared last, so no idle is passed to the
        // frame once it is released.
        frame->close();
        frame->forget();
        editor.ownFrame = nullptr;
    }

    // Shared by all tests of the suite and owned by it, not by the fixture.
    static HostWindow* host;
    RecordingListener listener;
};

HostWindow* Win32Window::host = nullptr;

TEST_F(Win32Window, OpensAsAChildRunsIdlePaintsTakesAClickClosesAndOpensAgain)
{
    // The second round opens in the same host window after the first has closed, which shows that
    // opening again works.
    for (int round = 0; round < 2; ++round) {
        IdleCountingEditor editor;
        CFrame* frame = openFrame(editor);
        ASSERT_TRUE(frame->isOpen()) << "round " << round;
        const HWND child = editorWindowOf(*frame);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(GetParent(child), host->window);
        EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_CHILD);
        RECT client{};
        GetClientRect(child, &client);
        // At scale 1 the client area equals the page, 200 by 120 pixels.
        EXPECT_EQ(client.right, 200);
        EXPECT_EQ(client.bottom, 120);

        // Three idles show that the timer keeps firing and did not fire only once.
        EXPECT_TRUE(pumpUntil([&] { return editor.idleCount >= 3; })) << "the timer runs idle";

        UpdateWindow(child);
        auto shown =
            capture(child, 200, 120, round == 0 ? L"win32-window.png" : L"win32-window-again.png");
        // Index is row * 200 + column, so (15, 15) lies on the button and (100, 5) on the
        // background. The expected colours are masked because capture drops the top byte.
        EXPECT_EQ(shown[15 * 200 + 15], kButtonOffPixel & 0xffffffu);
        EXPECT_EQ(shown[5 * 200 + 100], kBackgroundPixel & 0xffffffu);

        // The press captures the mouse until the release.
        listener.changes.clear();
        // Sent directly rather than through clickAt, so the capture can be checked between press
        // and release.
        SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 15));
        EXPECT_EQ(GetCapture(), child);
        SendMessageW(child, WM_LBUTTONUP, 0, MAKELPARAM(15, 15));
        EXPECT_EQ(GetCapture(), nullptr);
        // One click gives exactly one change: the button's tag at value 1.
        ASSERT_EQ(listener.changes.size(), 1u);
        EXPECT_EQ(listener.changes[0], std::make_pair(kButtonTag, 1.0f));

        // The next idle repaints the button.
        const int idles = editor.idleCount;
        // Waits two idles past the count seen now, so at least one whole idle has run after the
        // click.
        EXPECT_TRUE(pumpUntil([&] { return editor.idleCount >= idles + 2; }));
        UpdateWindow(child);
        shown =
            capture(child, 200, 120,
                    round == 0 ? L"win32-window-clicked.png" : L"win32-window-again-clicked.png");
        EXPECT_EQ(shown[15 * 200 + 15], kButtonOnPixel & 0xffffffu);

        closeFrame(editor, frame);
        // Closing destroys the child window.
        EXPECT_FALSE(IsWindow(child));
    }
}

// Records the button state of each press and release it receives.
struct ButtonRecorder : CView {
    std::vector<int32_t> presses;
    std::vector<int32_t> releases;
    // The rectangle holds the point (120, 20) that the next test sends its messages to.
    ButtonRecorder() : CView(CRect(100, 10, 190, 50)) {}
    CMouseEventResult onMouseDown(CPoint&, const CButtonState& buttons) override
    {
        presses.push_back(buttons);
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseUp(CPoint&, const CButtonState& buttons) override
    {
        releases.push_back(buttons);
        return kMouseEventHandled;
    }
};

TEST_F(Win32Window, ButtonsModifiersDoubleClicksAndALostCaptureReachTheViews)
{
    IdleCountingEditor editor;
    CFrame* frame = openFrame(editor);
    ASSERT_TRUE(frame->isOpen());
    const HWND child = editorWindowOf(*frame);
    auto* recorder = new ButtonRecorder;
    frame->addView(recorder);
    const LPARAM inside = MAKELPARAM(120, 20);

    SendMessageW(child, WM_RBUTTONDOWN, MK_RBUTTON, inside);
    SendMessageW(child, WM_RBUTTONUP, 0, inside);
    // A double-click message becomes a press flagged kDoubleClick, with shift taken from MK_SHIFT.
    // The release after it carries no double-click flag.
    SendMessageW(child, WM_LBUTTONDBLCLK, MK_LBUTTON | MK_SHIFT, inside);
    SendMessageW(child, WM_LBUTTONUP, MK_SHIFT, inside);
    EXPECT_EQ(recorder->presses,
              (std::vector<int32_t>{kRButton, kLButton | kShift | kDoubleClick}));
    EXPECT_EQ(recorder->releases, (std::vector<int32_t>{kRButton, kLButton | kShift}));

    // Another window takes the mouse in the middle of a press: the press ends there.
    SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    // The child loses capture to the host while the button is held, and that loss is delivered to
    // the view as a third release.
    SetCapture(host->window);
    EXPECT_EQ(recorder->releases.size(), 3u);
    // Gives the capture back, so the host window does not keep the mouse into later tests.
    ReleaseCapture();
    closeFrame(editor, frame);
}

TEST_F(Win32Window, WheelTurnsTheKnobUnderThePointer)
{
    IdleCountingEditor editor;
    CFrame* frame = openFrame(editor);
    ASSERT_TRUE(frame->isOpen());
    const HWND child = editorWindowOf(*frame);
    // At scale 1 the layout point (65, 25) is the same as the client pixel, and the test page puts
    // a control there.
    auto* knob = static_cast<CControl*>(frame->getViewAt(CPoint(65, 25)));
    ASSERT_NE(knob, nullptr);
    knob->setValue(0.5f);
    POINT screen{65, 25};
    // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages, so the client point is
    // converted first.
    ClientToScreen(child, &screen);
    SendMessageW(child, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    // One notch (WHEEL_DELTA) moves the knob from 0.5 to 0.6.
    EXPECT_NEAR(knob->getValue(), 0.6f, 1e-5f);
    closeFrame(editor, frame);
}

TEST_F(Win32Window, TypedKeysReachTheTextFieldWhichHandsTheFocusBack)
{
    IdleCountingEditor editor;
    CFrame* frame = openFrame(editor);
    ASSERT_TRUE(frame->isOpen());
    const HWND child = editorWindowOf(*frame);
    auto* field = new CTextEdit(CRect(100, 10, 190, 40), &listener, 7, "ab");
    frame->addView(field);
    // The host takes the focus first, so the check below sees the focus move to the child.
    SetFocus(host->window);

    frame->setFocusView(field);
    EXPECT_EQ(GetFocus(), child) << "the window takes the keys while the text is edited";
    // Backspace removes the "b" of "ab" and 'x' is appended, giving "ax". Return is sent as both
    // key-down and character, as TranslateMessage would produce them, and it ends the editing.
    SendMessageW(child, WM_KEYDOWN, VK_BACK, 0);
    SendMessageW(child, WM_CHAR, 'x', 0);
    SendMessageW(child, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(child, WM_CHAR, '\r', 0);
    EXPECT_STREQ(field->getText(), "ax");
    EXPECT_EQ(frame->getFocusView(), nullptr);
    EXPECT_EQ(GetFocus(), host->window) << "handed back";
    ASSERT_FALSE(listener.changes.empty());
    // The change is reported under the field's tag, 7.
    EXPECT_EQ(listener.changes.back().first, 7);

    // Moving the focus away ends the editing too.
    frame->setFocusView(field);
    // Typed while editing, so the text becomes "axy". The host then takes the focus and the child
    // loses it, which ends the editing just as Return did.
    SendMessageW(child, WM_CHAR, 'y', 0);
    SetFocus(host->window);
    EXPECT_EQ(frame->getFocusView(), nullptr);
    EXPECT_STREQ(field->getText(), "axy");
    closeFrame(editor, frame);
}

// Fills its rectangle with one colour and records where the pointer met it.
struct PaintedView : CView {
    CColor color;
    std::vector<CPoint> presses;
    std::vector<int32_t> pressButtons;
    std::vector<CPoint> moves;
    std::vector<CPoint> wheels;

    PaintedView(const CRect& rect, const CColor& fill) : CView(rect), color(fill) {}
    void draw(CDrawContext* context) override
    {
        context->setFillColor(color);
        context->drawRect(getViewSize(), kDrawFilled);
        // Marked clean after drawing, so the frame does not see it as still waiting for paint.
        setDirty(false);
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        // Points arrive in the frame's layout coordinates, not relative to the view's corner.
        presses.push_back(where);
        pressButtons.push_back(buttons);
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState&) override
    {
        moves.push_back(where);
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseUp(CPoint&, const CButtonState&) override
    {
        return kMouseEventHandled;
    }
    bool onWheel(const CPoint& where, const CMouseWheelAxis&, const float&,
                 const CButtonState&) override
    {
        wheels.push_back(where);
        return true;
    }
};

SIZE clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at (0, 0), so right and bottom are the width and height.
    return {client.right - client.left, client.bottom - client.top};
}

TEST_F(Win32Window, AtAScaleTheWindowIsThePageTimesTheScaleAndPointersMapBackToTheLayout)
{
    constexpr CColor kGrey{64, 64, 64, 255};
    constexpr CColor kRed{255, 0, 0, 255};
    constexpr CColor kBlue{0, 0, 255, 255};
    // The same colours in capture's 0x00RRGGBB form.
    constexpr uint32_t kGreyShown = 0x404040u;
    constexpr uint32_t kRedShown = 0xff0000u;
    constexpr uint32_t kBlueShown = 0x0000ffu;
    IdleCountingEditor editor;
    // The fourth argument opens the frame at scale 2.
    CFrame* frame = new CFrame(kPageSize, host->window, &editor, 2.0);
    editor.ownFrame = frame;
    ASSERT_TRUE(frame->isOpen());
    // Grey covers the whole page and is added first, so the red view drawn later lies on top of
    // it.
    frame->addView(new PaintedView(kPageSize, kGrey));
    // At scale 2 the layout range 11 to 31 covers pixels 22 to 61, because 31 * 2 = 62 is the
    // exclusive end. Pixels 21 and 62 stay grey.
    auto* view = new PaintedView(CRect(11, 11, 31, 31), kRed);
    frame->addView(view);
    const HWND child = editorWindowOf(*frame);
    const SIZE at200 = clientSize(child);
    // The page of 200 by 120 doubled.
    EXPECT_EQ(at200.cx, 400);
    EXPECT_EQ(at200.cy, 240);

    // Drawn at 200 %: the view covers pixels 22 to 61.
    InvalidateRect(child, nullptr, FALSE);
    UpdateWindow(child);
    auto shown = capture(child, 400, 240, L"win32-window-200.png");
    EXPECT_EQ(shown[22 * 400 + 22], kRedShown);
    EXPECT_EQ(shown[61 * 400 + 61], kRedShown);
    EXPECT_EQ(shown[21 * 400 + 22], kGreyShown);
    EXPECT_EQ(shown[61 * 400 + 62], kGreyShown);
    EXPECT_EQ(shown[239 * 400 + 399], kGreyShown) << "the whole window is painted";

    // Presses, moves, double clicks and the wheel at window pixel (2x, 2y) reach the view
    // at (x, y).
    SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 50));
    // Moves are not rounded: (41, 51) / 2 gives (20.5, 25.5).
    SendMessageW(child, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(41, 51));
    SendMessageW(child, WM_LBUTTONUP, 0, MAKELPARAM(41, 51));
    // (60, 30) / 2 gives (30, 15), recorded with kDoubleClick.
    SendMessageW(child, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(60, 30));
    SendMessageW(child, WM_LBUTTONUP, 0, MAKELPARAM(60, 30));
    POINT screen{24, 44};
    ClientToScreen(child, &screen);
    // The client point (24, 44) is sent in screen form and is mapped back to (12, 22).
    SendMessageW(child, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(view->presses, (std::vector<CPoint>{CPoint(20, 25), CPoint(30, 15)}));
    EXPECT_EQ(view->pressButtons, (std::vector<int32_t>{kLButton, kLButton | kDoubleClick}));
    ASSERT_FALSE(view->moves.empty());
    EXPECT_EQ(view->moves.back(), CPoint(20.5, 25.5));
    EXPECT_EQ(view->wheels, std::vector<CPoint>{CPoint(12, 22)});

    // At 150 % the window shrinks and the view covers pixels ceil(16.5) = 17 to 46.
    frame->setScale(1.5);
    const SIZE at150 = clientSize(child);
    EXPECT_EQ(at150.cx, 300);
    EXPECT_EQ(at150.cy, 180);
    UpdateWindow(child);
    shown = capture(child, 300, 180, L"win32-window-150.png");
    EXPECT_EQ(shown[17 * 300 + 17], kRedShown);
    EXPECT_EQ(shown[46 * 300 + 46], kRedShown);
    EXPECT_EQ(shown[16 * 300 + 17], kGreyShown);
    EXPECT_EQ(shown[46 * 300 + 47], kGreyShown);
    EXPECT_EQ(shown[179 * 300 + 299], kGreyShown);
    view->presses.clear();
    // (30, 45) / 1.5 gives (20, 30).
    SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 45));
    SendMessageW(child, WM_LBUTTONUP, 0, MAKELPARAM(30, 45));
    EXPECT_EQ(view->presses, std::vector<CPoint>{CPoint(20, 30)});

    // A repaint of the view's rectangle reaches all of its pixels.
    view->color = kBlue;
    // The rectangle is given in layout units. The repaint must reach the edge pixels 17 and 46 at
    // this scale without spilling onto 47.
    frame->invalidRect(view->getViewSize());
    UpdateWindow(child);
    shown = capture(child, 300, 180, L"win32-window-150-repainted.png");
    EXPECT_EQ(shown[17 * 300 + 17], kBlueShown);
    EXPECT_EQ(shown[46 * 300 + 46], kBlueShown);
    EXPECT_EQ(shown[46 * 300 + 47], kGreyShown);
    closeFrame(editor, frame);
}

TEST_F(Win32Window, OpeningTheWindowLeavesTheThreadsAndTheProcesssDpiAwarenessAlone)
{
    // The thread of a host that is not DPI-aware.
    const ThreadDpiAwareness hostThread(DPI_AWARENESS_CONTEXT_UNAWARE);
    // Read before opening, to check afterwards that the process flag is unchanged.
    const BOOL processAware = IsProcessDPIAware();
    IdleCountingEditor editor;
    CFrame* frame = openFrame(editor);
    ASSERT_TRUE(frame->isOpen());
    // After opening, the thread still reads as unaware.
    EXPECT_EQ(awarenessOf(GetThreadDpiAwarenessContext()), DPI_AWARENESS_UNAWARE);
    EXPECT_EQ(IsProcessDPIAware(), processAware);
    closeFrame(editor, frame);
}

TEST_F(Win32Window, NoWindowWithoutAUsableParent)
{
    IdleCountingEditor editor;
    // Created and destroyed at once, so the handle no longer names a window.
    HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    DestroyWindow(gone);
    CFrame* frame = new CFrame(kPageSize, gone, &editor);
    EXPECT_FALSE(frame->isOpen());
    // A frame that never opened is still released with forget.
    frame->forget();
}

} // namespace
} // namespace jrq
