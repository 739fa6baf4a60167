// Catches the X errors of a few calls that may fail for reasons outside our control (the
// host destroyed its window first, focus given to a window that is not viewable). Xlib's
// default handler would end the host process. The trap is installed for its own lifetime
// only and restores the previous handler; Xlib is used from one thread, the one that calls
// the editor opcodes, so one trap at a time is all that exists.
#pragma once

#include <X11/Xlib.h>

namespace jrq {

class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the server to answer the calls made so far; true when one of them failed.
    bool failed();

private:
    static int record(Display* display, XErrorEvent* event);

    Display* display;
    XErrorHandler previous;
};

} // namespace jrq
