// The DPI functions of newer Windows versions, looked up when first needed instead of
// imported, so the plug-in still loads where they are missing (thread DPI awareness and
// per-window DPI came with Windows 10 version 1607, per-monitor DPI with Windows 8.1);
// each one the system lacks stays null.
#pragma once

#include <windows.h>

#include <shellscalingapi.h>

namespace jrq {

struct Win32DpiFunctions {
    using SetThreadDpiAwarenessContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    using GetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);

    SetThreadDpiAwarenessContext setThreadDpiAwarenessContext = nullptr;
    GetDpiForWindow getDpiForWindow = nullptr;
    GetDpiForMonitor getDpiForMonitor = nullptr;

    // The system's, looked up once.
    static const Win32DpiFunctions& system();
};

} // namespace jrq
