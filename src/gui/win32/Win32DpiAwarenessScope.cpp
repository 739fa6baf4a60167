#include "gui/win32/Win32DpiAwarenessScope.h"

namespace jrq {

Win32DpiAwarenessScope::Win32DpiAwarenessScope(const Win32DpiFunctions& functions)
    : setContext(functions.setThreadDpiAwarenessContext)
{
    if (!setContext)
        return;
    // A context the system does not know (version 2 before Windows 10 version 1703) is
    // refused with null, and the thread keeps its awareness.
    previous = setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (!previous)
        previous = setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}

Win32DpiAwarenessScope::~Win32DpiAwarenessScope()
{
    if (previous)
        setContext(previous);
}

} // namespace jrq
