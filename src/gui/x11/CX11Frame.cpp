/*
 * Hosts the editor inside the host's X window. create opens a private display connection and a
 * child window; each idle call then pumps that connection's events into the frame, lets the timer
 * tick and repaints. Invalid areas collect as one layout rectangle, and paint draws it into an RGB
 * image with the frame's drawing, then copies only those pixels to the window surface. Mouse
 * positions go from window pixels to layout coordinates through the frame's pixel scale, and
 * presses remember the last one to mark double clicks. Focus taken for text editing remembers the
 * previous holder and gives it back on release or destruction.
 */
#include "gui/x11/CX11Frame.h"

#include "gui/cairo/CCairoDrawContext.h"
#include "gui/core/CFrame.h"
#include "gui/core/VSTGUIEditorInterface.h"
#include "gui/x11/X11ErrorTrap.h"
#include "gui/x11/X11KeyMapping.h"

#include <cairo-xlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace jrq {

namespace {

// Exposure is selected along with the input events handled below; without ExposureMask no Expose
// arrives, and uncovered parts would stay stale until something else invalidates them.
constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                            LeaveWindowMask | KeyPressMask | KeyReleaseMask | StructureNotifyMask;
// Two presses of one button within 400 ms of server time and within 4 pixels on each axis form a
// double click.
constexpr Time kDoubleClickTime = 400; // milliseconds, X server time
constexpr int kDoubleClickDistance = 4;

// An empty rectangle means nothing is invalid, so it is skipped rather than stretching the union
// to the origin. Example: (0,0,0,0) with (10,10,20,20) gives (10,10,20,20), not (0,0,20,20).
CRect unite(const CRect& a, const CRect& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

} // namespace

// The connection is opened first so the constructor never gets a null display. If open fails,
// destroying the unique_ptr runs the destructor, which closes that connection again.
std::unique_ptr<IPlatformFrame> CX11Frame::create(CFrame& frame, void* parentWindow)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    std::unique_ptr<CX11Frame> platform(new CX11Frame(frame, display));
    // The host's X window id travels inside the pointer value, hence the round trip through
    // uintptr_t.
    if (!platform->open(static_cast<Window>(reinterpret_cast<uintptr_t>(parentWindow))))
        return nullptr;
    return platform;
}

CX11Frame::CX11Frame(CFrame& owner, Display* connection) : frame(owner), display(connection) {}

// releaseFocus runs first, since it needs both the window and the open connection.
CX11Frame::~CX11Frame()
{
    releaseFocus();
    if (windowSurface) {
        // cairo keeps its own state per X connection; finish it while the connection is
        // still open, so nothing of it outlives the editor.
        cairo_device_finish(cairo_surface_get_device(windowSurface.get()));
    }
    // Both surfaces are released before the window and the connection they draw to.
    windowSurface.reset();
    backBuffer.reset();
    if (window) {
        // The host may have destroyed its window (and ours with it) already.
        X11ErrorTrap trap(display);
        XDestroyWindow(display, window);
    }
    XCloseDisplay(display);
}

// Never below 1 by 1, because X refuses a window with zero width or height.
CX11Frame::PixelSize CX11Frame::pixelSize() const
{
    const CRect pixels = frame.getPixelScale().toPixels(frame.getViewSize());
    return {static_cast<unsigned int>(std::max(1.0, pixels.getWidth())),
            static_cast<unsigned int>(std::max(1.0, pixels.getHeight()))};
}

CPoint CX11Frame::toFrame(int x, int y) const
{
    return frame.getPixelScale().toLayout(CPoint(x, y));
}

bool CX11Frame::open(Window parent)
{
    const auto [width, height] = pixelSize();
    XWindowAttributes attributes{};
    {
        X11ErrorTrap trap(display);
        XSetWindowAttributes settings{};
        settings.event_mask = kEventMask;
        // Depth and visual from the parent, whatever the host chose for it.
        window = XCreateWindow(display, parent, 0, 0, width, height, 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWEventMask, &settings);
        // A parent id that names no window (or a host that already destroyed it) fails
        // here, caught by the trap instead of ending the host.
        if (trap.failed() || !XGetWindowAttributes(display, window, &attributes)) {
            XDestroyWindow(display, window);
            window = 0;
            return false;
        }
    }
    // The window surface takes the visual the window actually got, read back by
    // XGetWindowAttributes, since that visual is inherited from the parent.
    windowSurface.reset(cairo_xlib_surface_create(
        display, window, attributes.visual, static_cast<int>(width), static_cast<int>(height)));
    // The back buffer has no alpha: it is copied onto the window with CAIRO_OPERATOR_SOURCE,
    // replacing what is there.
    backBuffer.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width),
                                                static_cast<int>(height)));
    XMapWindow(display, window);
    XFlush(display);
    // The timer starts counting only once the window is shown, and the whole view is marked
    // invalid so the first idle call paints everything.
    timer.start(CX11Timer::Clock::now());
    invalid = frame.getViewSize();
    return true;
}

// Resizes the window, its surface and the back buffer to the new pixel size. The new back buffer
// starts without the old pixels, so the whole view is invalidated for a full repaint.
void CX11Frame::onScaleChanged()
{
    if (!window || !windowSurface)
        return;
    const auto [width, height] = pixelSize();
    {
        X11ErrorTrap trap(display);
        XResizeWindow(display, window, width, height);
    }
    cairo_xlib_surface_set_size(windowSurface.get(), static_cast<int>(width),
                                static_cast<int>(height));
    backBuffer.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width),
                                                static_cast<int>(height)));
    invalid = frame.getViewSize();
    XFlush(display);
}

void CX11Frame::invalidRect(const CRect& rect)
{
    invalid = unite(invalid, rect);
}

void CX11Frame::onIdle()
{
    // The timer tick calls the editor's idle, which comes back here through the frame.
    if (inIdle)
        return;
    // The flag stays set through the tick, so the editor's call back into onIdle returns at once.
    // Events, tick and paint come in that order, so what they change is drawn in the same round.
    inIdle = true;
    pumpEvents();
    if (timer.poll(CX11Timer::Clock::now()))
        tick();
    paint();
    inIdle = false;
}

void CX11Frame::tick()
{
    if (VSTGUIEditorInterface* editor = frame.getEditor())
        editor->idle();
}

// Drains the queue without blocking: XPending counts the events already received, so XNextEvent
// never waits.
void CX11Frame::pumpEvents()
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        handleEvent(event);
    }
}

void CX11Frame::handleEvent(XEvent& event)
{
    switch (event.type) {
    // Expose rectangles arrive in window pixels and join the invalid area in layout coordinates,
    // so several exposes from one uncovering are drawn in a single paint.
    case Expose:
        invalidRect(frame.getPixelScale().toLayout(
            CRect(event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                  event.xexpose.y + event.xexpose.height)));
        break;
    case ButtonPress:
        handleButtonPress(event.xbutton);
        break;
    case ButtonRelease:
        handleButtonRelease(event.xbutton);
        break;
    // Motion passes button 0, so only the buttons held in state count.
    case MotionNotify: {
        CPoint where = toFrame(event.xmotion.x, event.xmotion.y);
        frame.onMouseMoved(where, buttonState(event.xmotion.state, 0));
        break;
    }
    case LeaveNotify: {
        CPoint where = toFrame(event.xcrossing.x, event.xcrossing.y);
        frame.onMouseExited(where, buttonState(event.xcrossing.state, 0));
        break;
    }
    case KeyPress:
        handleKey(event.xkey, true);
        break;
    case KeyRelease:
        handleKey(event.xkey, false);
        break;
    default:
        break;
    }
}

// button adds the bit for the button of a press or release even when state does not hold it. Mod1
// counts as Alt.
CButtonState CX11Frame::buttonState(unsigned int state, unsigned int button) const
{
    int32_t bits = 0;
    if (button == Button1 || (state & Button1Mask))
        bits |= kLButton;
    if (button == Button2 || (state & Button2Mask))
        bits |= kMButton;
    if (button == Button3 || (state & Button3Mask))
        bits |= kRButton;
    if (state & ShiftMask)
        bits |= kShift;
    if (state & ControlMask)
        bits |= kControl;
    if (state & Mod1Mask)
        bits |= kAlt;
    return CButtonState(bits);
}

void CX11Frame::handleButtonPress(const XButtonEvent& event)
{
    // Buttons 4 and 5 are the vertical wheel: each press of 4 gives +1 and each press of 5 gives
    // -1.
    if (event.button == Button4 || event.button == Button5) {
        const float distance = event.button == Button4 ? 1.0f : -1.0f;
        frame.onWheel(toFrame(event.x, event.y), kMouseWheelAxisY, distance,
                      buttonState(event.state & ~(Button4Mask | Button5Mask), 0));
        return;
    }
    // Buttons above 3 are ignored here, and their releases in handleButtonRelease too.
    if (event.button > Button3)
        return;
    // The state of a press holds the buttons down before it: only the pressed one counts.
    const unsigned int modifiers = event.state & (ShiftMask | ControlMask | Mod1Mask);
    int32_t bits = buttonState(modifiers, event.button);
    // Example: a left press at time 1000 at (10,10), then another at 1300 at (12,9), is a double
    // click; a second press at 1500 would not be.
    const bool doubleClick = event.button == lastPressButton &&
                             event.time - lastPressTime <= kDoubleClickTime &&
                             std::abs(event.x - lastPressX) <= kDoubleClickDistance &&
                             std::abs(event.y - lastPressY) <= kDoubleClickDistance;
    if (doubleClick)
        bits |= kDoubleClick;
    // A third press is a new first press, not another double click.
    lastPressButton = doubleClick ? 0 : event.button;
    lastPressTime = event.time;
    lastPressX = event.x;
    lastPressY = event.y;
    CPoint where = toFrame(event.x, event.y);
    frame.onMouseDown(where, CButtonState(bits));
}

void CX11Frame::handleButtonRelease(const XButtonEvent& event)
{
    if (event.button > Button3)
        return;
    // As with a press, other held buttons are dropped, and only the released one is reported along
    // with the modifiers.
    const unsigned int modifiers = event.state & (ShiftMask | ControlMask | Mod1Mask);
    CPoint where = toFrame(event.x, event.y);
    frame.onMouseUp(where, buttonState(modifiers, event.button));
}

void CX11Frame::handleKey(XKeyEvent& event, bool down)
{
    // Keys that translateX11Key cannot map are dropped, both on press and on release.
    KeyCode key;
    if (!translateX11Key(event, key))
        return;
    if (down)
        frame.onKeyDown(key);
    else
        frame.onKeyUp(key);
}

void CX11Frame::paint()
{
    // Nothing happens until something is invalid and both surfaces exist; open and onScaleChanged
    // create the surfaces.
    if (invalid.isEmpty() || !windowSurface || !backBuffer)
        return;
    const CRect area = invalid;
    // Cleared before drawing, so an invalidation made while drawing waits for the next paint
    // instead of being wiped out.
    invalid = CRect();
    {
        // The context is scoped so that it is gone before the back buffer is flushed and read.
        CCairoDrawContext context(backBuffer.get(), frame.getViewSize(), frame.getScale());
        context.setClipRect(area);
        frame.drawRect(&context, area);
    }
    cairo_surface_flush(backBuffer.get());
    // Only the invalid rectangle, in pixels, is copied; SOURCE replaces the window's pixels
    // instead of blending with them.
    const CRect pixels = frame.getPixelScale().toPixels(area);
    // cairo may hand large images to the server through shared memory, and a server that
    // cannot attach the segment answers with an error; that costs one frame, not the host.
    X11ErrorTrap trap(display);
    const CairoHandle cr(cairo_create(windowSurface.get()));
    cairo_rectangle(cr.get(), pixels.left, pixels.top, pixels.getWidth(), pixels.getHeight());
    cairo_clip(cr.get());
    cairo_set_source_surface(cr.get(), backBuffer.get(), 0, 0);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cairo_surface_flush(windowSurface.get());
    XFlush(display);
}

// A second request while focus is held keeps the first saved holder, so releasing returns focus to
// the window that had it before the editor.
void CX11Frame::setKeyboardFocus(bool wanted)
{
    if (!wanted) {
        releaseFocus();
        return;
    }
    if (holdsFocus)
        return;
    X11ErrorTrap trap(display);
    // holdsFocus becomes true only if neither call raised an X error.
    XGetInputFocus(display, &focusBefore, &revertBefore);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    holdsFocus = !trap.failed();
}

void CX11Frame::releaseFocus()
{
    if (!holdsFocus)
        return;
    holdsFocus = false;
    // The window that had the focus may be gone by now; then the focus follows the pointer.
    X11ErrorTrap trap(display);
    // PointerRoot takes the focus when there was no earlier holder or it was this window, and
    // again when handing the focus back fails.
    const bool usable = focusBefore != None && focusBefore != window;
    XSetInputFocus(display, usable ? focusBefore : PointerRoot, revertBefore, CurrentTime);
    if (trap.failed())
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
}

} // namespace jrq
