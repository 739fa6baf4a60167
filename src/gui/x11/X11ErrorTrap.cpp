#include "gui/x11/X11ErrorTrap.h"

namespace jrq {

namespace {
// Only the thread that calls the editor opcodes touches Xlib, and traps do not nest across
// threads, so a plain flag serves the handler (which gets no user data).
bool errorSeen = false;
} // namespace

X11ErrorTrap::X11ErrorTrap(Display* trapped) : display(trapped)
{
    XSync(display, False); // errors of earlier calls are not ours to swallow
    errorSeen = false;
    previous = XSetErrorHandler(&X11ErrorTrap::record);
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(display, False);
    XSetErrorHandler(previous);
}

bool X11ErrorTrap::failed()
{
    XSync(display, False);
    return errorSeen;
}

int X11ErrorTrap::record(Display*, XErrorEvent*)
{
    errorSeen = true;
    return 0;
}

} // namespace jrq
