#include "gui/win32/Win32DesktopScale.h"

namespace jrq {

namespace {

constexpr double kNormalDpi = 96.0;
// Resolutions outside this range are a broken setting, not a screen.
constexpr UINT kLowestDpi = 24;
constexpr UINT kHighestDpi = 960;

// The screen's logical resolution, the one every Windows version answers: the system's
// DPI for a DPI-aware process, 96 for one that is not.
UINT screenDpi()
{
    const HDC screen = GetDC(nullptr);
    if (!screen)
        return 0;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 0;
}

UINT monitorDpi(HMONITOR monitor, const Win32DpiFunctions& functions)
{
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (monitor && functions.getDpiForMonitor &&
        SUCCEEDED(functions.getDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX)
        return dpiX;
    return screenDpi();
}

UINT windowDpi(HWND window, const Win32DpiFunctions& functions)
{
    if (functions.getDpiForWindow) {
        if (const UINT dpi = functions.getDpiForWindow(window))
            return dpi;
    }
    return monitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), functions);
}

} // namespace

double Win32DesktopScale::fromDpi(UINT dpi)
{
    if (dpi < kLowestDpi || dpi > kHighestDpi)
        return 1.0;
    return dpi / kNormalDpi;
}

double Win32DesktopScale::forWindow(HWND parent, const Win32DpiFunctions& functions)
{
    if (parent && IsWindow(parent))
        return fromDpi(windowDpi(parent, functions));
    const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    return fromDpi(monitorDpi(primary, functions));
}

double Win32DesktopScale::query(void* parentWindow)
{
    return forWindow(static_cast<HWND>(parentWindow), Win32DpiFunctions::system());
}

} // namespace jrq
