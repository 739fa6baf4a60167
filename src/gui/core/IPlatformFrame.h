// The window a frame lives in while its editor is open. Core code only talks to this
// interface; the X11 and Win32 parts implement it, and a frame made without a parent
// window (as in tests) has none.
#pragma once

#include "gui/core/CRect.h"

#include <memory>

namespace jrq {

class CFrame;

class IPlatformFrame {
public:
    virtual ~IPlatformFrame() = default;

    // Asks for a repaint of rect (frame coordinates); the window later calls
    // CFrame::drawRect with its own draw context.
    virtual void invalidRect(const CRect& rect) = 0;
    // Keyboard focus for the window while a view edits text, handed back afterwards.
    virtual void setKeyboardFocus(bool /*wanted*/) {}
    // Called from the frame's idle: the place to pump window events without blocking.
    virtual void onIdle() {}
    // The window's own handle (an X window id or an HWND), for hosts that embed it by id.
    virtual void* nativeWindow() const { return nullptr; }
    // The frame's scale changed: the window takes the frame's size at the new scale and
    // redraws all of it.
    virtual void onScaleChanged() {}
};

// Creates the window of a frame inside the host's parent window; null on failure.
using PlatformFrameFactory = std::unique_ptr<IPlatformFrame> (*)(CFrame& frame, void* parentWindow);

// The scale the desktop asks of windows shown in parentWindow (which may be null before
// an editor opens): 1 for 96 dots per inch, 2 for 192. Each platform installs one.
using DesktopScaleQuery = double (*)(void* parentWindow);

} // namespace jrq
