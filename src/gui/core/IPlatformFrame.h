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
};

// Creates the window of a frame inside the host's parent window; null on failure.
using PlatformFrameFactory = std::unique_ptr<IPlatformFrame> (*)(CFrame& frame, void* parentWindow);

} // namespace jrq
