// While it lives, windows the calling thread creates follow the DPI of the monitor they
// are on (per-monitor awareness, version 2 where the system has it, else version 1); the
// thread's previous awareness comes back when it ends. Only this thread changes, and only
// for a moment: the host's process keeps the awareness the host chose. Where the system
// has no thread awareness (before Windows 10 version 1607) it does nothing.
//
// A window keeps the awareness it was created with. Windows lets a child's awareness
// differ from its parent's only where the host allows mixed children, and never puts a
// per-monitor child in a parent that is not per-monitor aware: in a host that is not
// DPI-aware the editor's window is not either, and the system enlarges it with the host.
// What the scope gains is the per-monitor host that calls the plug-in on a thread of
// another awareness (as some do for older plug-ins): the editor's pixels stay its own.
#pragma once

#include "gui/win32/Win32DpiFunctions.h"

namespace jrq {

class Win32DpiAwarenessScope {
public:
    explicit Win32DpiAwarenessScope(
        const Win32DpiFunctions& functions = Win32DpiFunctions::system());
    ~Win32DpiAwarenessScope();
    Win32DpiAwarenessScope(const Win32DpiAwarenessScope&) = delete;
    Win32DpiAwarenessScope& operator=(const Win32DpiAwarenessScope&) = delete;

    // True when the thread is per-monitor aware now.
    bool isPerMonitor() const { return previous != nullptr; }

private:
    Win32DpiFunctions::SetThreadDpiAwarenessContext setContext;
    DPI_AWARENESS_CONTEXT previous = nullptr;
};

} // namespace jrq
