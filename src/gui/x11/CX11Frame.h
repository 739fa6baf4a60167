// The editor window on Linux: a child of the host's window on our own X connection,
// drawn with cairo through an off-screen image (so the window never shows a half-drawn
// state), with its events pumped from the frame's idle and a 50 ms timer kept there too.
// Every Xlib call happens on the thread that calls the editor opcodes; XInitThreads is
// never called, as the host may not expect it.
#pragma once

#include "gui/cairo/CairoHandles.h"
#include "gui/core/CButtonState.h"
#include "gui/core/IPlatformFrame.h"
#include "gui/x11/CX11Timer.h"

#include <X11/Xlib.h>

#include <memory>

namespace jrq {

class CFrame;

class CX11Frame : public IPlatformFrame {
public:
    // The factory the frame calls: parentWindow holds the host's X window id. Null when no
    // display can be opened or the window cannot be created.
    static std::unique_ptr<IPlatformFrame> create(CFrame& frame, void* parentWindow);

    ~CX11Frame() override;
    CX11Frame(const CX11Frame&) = delete;
    CX11Frame& operator=(const CX11Frame&) = delete;

    void invalidRect(const CRect& rect) override;
    void setKeyboardFocus(bool wanted) override;
    // Pumps the pending events, lets the timer tick at most once, and repaints what is
    // invalid.
    void onIdle() override;

    void* nativeWindow() const override { return reinterpret_cast<void*>(window); }
    void onScaleChanged() override;
    Window getWindow() const { return window; }
    Display* getDisplay() const { return display; }

private:
    struct PixelSize {
        unsigned int width;
        unsigned int height;
    };

    CX11Frame(CFrame& frame, Display* display);
    bool open(Window parent);
    // The window's size: the frame's at its scale.
    PixelSize pixelSize() const;
    // A window pixel in the frame's layout coordinates.
    CPoint toFrame(int x, int y) const;
    void pumpEvents();
    void handleEvent(XEvent& event);
    void handleButtonPress(const XButtonEvent& event);
    void handleButtonRelease(const XButtonEvent& event);
    void handleKey(XKeyEvent& event, bool down);
    void tick();
    void paint();
    void releaseFocus();
    CButtonState buttonState(unsigned int buttonsAndModifiers, unsigned int button) const;

    CFrame& frame;
    Display* display;
    Window window = 0;
    CairoSurfaceHandle windowSurface;
    CairoSurfaceHandle backBuffer;
    CRect invalid; // what waits for the next paint, frame (layout) coordinates
    CX11Timer timer;
    bool inIdle = false;
    // Focus taken for text editing, and where it was before.
    bool holdsFocus = false;
    Window focusBefore = 0;
    int revertBefore = RevertToParent;
    // The last press, for double clicks.
    Time lastPressTime = 0;
    unsigned int lastPressButton = 0;
    int lastPressX = 0;
    int lastPressY = 0;
};

} // namespace jrq
