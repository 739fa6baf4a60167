// The scale Windows asks of the editor's window: the DPI of the monitor its parent is on,
// over the 96 dots per inch of a screen at 100 %, as the parent window sees it. A host
// that is not DPI-aware sees 96 everywhere (the system enlarges its windows, and the
// editor's with them); a per-monitor-aware host sees each monitor's own DPI.
#pragma once

#include "gui/win32/Win32DpiFunctions.h"

namespace jrq {

class Win32DesktopScale {
public:
    // The query installed for CFrame: the scale for parentWindow (an HWND), or for the
    // primary monitor when it is null or names no window; 1 when nothing usable answers.
    static double query(void* parentWindow);
    // The same with the given DPI functions (null ones are skipped): per-window DPI first,
    // then the monitor's, then the screen's device resolution.
    static double forWindow(HWND parent, const Win32DpiFunctions& functions);
    // dpi / 96; 1 for a resolution no screen has (none, or outside 24 to 960).
    static double fromDpi(UINT dpi);
};

} // namespace jrq
