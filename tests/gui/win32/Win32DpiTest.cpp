// The editor window's DPI: the thread made per-monitor aware while the window is created
// and given its previous awareness back at once, and the scale the desktop asks for.
#include "GdiplusTestImage.h"
#include "Win32DpiTestHelpers.h"
#include "gui/win32/Win32DesktopScale.h"
#include "gui/win32/Win32DpiAwarenessScope.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace jrq {
namespace {

// A top-level window of the test process, never shown (wine waits for a window manager
// when a shown window goes away).
class HiddenWindow {
public:
    HiddenWindow()
        : window(CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr))
    {
    }
    ~HiddenWindow() { DestroyWindow(window); }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;

    const HWND window;
};

using testing::awarenessOf;
using testing::ThreadDpiAwareness;

TEST(Win32DesktopScale, ResolutionsBecomeScalesAndNoScreensResolutionIs100Percent)
{
    const struct {
        UINT dpi;
        double scale;
    } cases[] = {{96, 1.0},  {120, 1.25}, {144, 1.5}, {168, 1.75}, {192, 2.0},
                 {24, 0.25}, {960, 10.0}, {0, 1.0},   {23, 1.0},   {961, 1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Win32DesktopScale::fromDpi(c.dpi), c.scale) << c.dpi << " dpi";
}

// Every way of asking gives a scale a screen can have. Windows documents 96 dots per inch
// from each of them (GetDpiForWindow of the process's windows, GetDpiForMonitor,
// GetDeviceCaps) in a process that is not DPI-aware, as a program without a manifest is:
// 100 %, whatever the screen. wine makes every process per-monitor aware instead, and its
// default prefix has 96 dots per inch: 100 % there as well.
TEST(Win32DesktopScale, EveryWayOfAskingAnswersAUsableScale)
{
    const bool documented100 = !IsProcessDPIAware() || testing::runsUnderWine();
    const Win32DpiFunctions& system = Win32DpiFunctions::system();
    Win32DpiFunctions monitorOnly;
    monitorOnly.getDpiForMonitor = system.getDpiForMonitor;
    Win32DpiFunctions windowOnly;
    windowOnly.getDpiForWindow = system.getDpiForWindow;
    const struct {
        const char* name;
        Win32DpiFunctions functions;
    } ways[] = {{"the system's", system},
                {"per-monitor only", monitorOnly},
                {"per-window only", windowOnly},
                {"the screen's device resolution", Win32DpiFunctions{}}};
    const HiddenWindow parent;
    ASSERT_NE(parent.window, nullptr);
    HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    DestroyWindow(gone);
    for (const auto& way : ways) {
        for (const HWND window : {parent.window, HWND{}, gone}) {
            const double scale = Win32DesktopScale::forWindow(window, way.functions);
            const char* which = window == parent.window ? "a window"
                                : window                ? "a window that is gone"
                                                        : "no window";
            EXPECT_TRUE(std::isfinite(scale)) << way.name << ", " << which;
            EXPECT_GE(scale, 0.25) << way.name << ", " << which;
            EXPECT_LE(scale, 10.0) << way.name << ", " << which;
            if (documented100) {
                EXPECT_EQ(scale, 1.0) << way.name << ", " << which;
            }
        }
    }
    EXPECT_EQ(Win32DesktopScale::query(parent.window),
              Win32DesktopScale::forWindow(parent.window, system));
}

TEST(Win32DesktopScale, AWindowThatIsPerMonitorAwareGetsItsMonitorsScale)
{
    const Win32DpiAwarenessScope perMonitor;
    ASSERT_TRUE(perMonitor.isPerMonitor());
    const HiddenWindow window;
    ASSERT_NE(window.window, nullptr);
    // Whatever the monitor's resolution: a scale a screen can have.
    for (HWND parent : {window.window, HWND{}}) {
        const double scale = Win32DesktopScale::query(parent);
        EXPECT_TRUE(std::isfinite(scale));
        EXPECT_GE(scale, 0.25);
        EXPECT_LE(scale, 10.0);
    }
}

TEST(Win32DpiAwarenessScope, WindowsMadeInItArePerMonitorAwareAndTheThreadGetsItsOwnBack)
{
    // The thread of a host that is not DPI-aware.
    const ThreadDpiAwareness host(DPI_AWARENESS_CONTEXT_UNAWARE);
    ASSERT_EQ(awarenessOf(GetThreadDpiAwarenessContext()), DPI_AWARENESS_UNAWARE);
    const BOOL processAware = IsProcessDPIAware();
    {
        const Win32DpiAwarenessScope perMonitor;
        // Windows 10 since version 1607 and wine have thread awareness.
        ASSERT_TRUE(perMonitor.isPerMonitor());
        EXPECT_EQ(awarenessOf(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
        const HiddenWindow window;
        EXPECT_EQ(awarenessOf(GetWindowDpiAwarenessContext(window.window)),
                  DPI_AWARENESS_PER_MONITOR_AWARE);
    }
    EXPECT_EQ(awarenessOf(GetThreadDpiAwarenessContext()), DPI_AWARENESS_UNAWARE);
    EXPECT_EQ(IsProcessDPIAware(), processAware) << "the process keeps the awareness it had";
}

// Stands in for SetThreadDpiAwarenessContext on a system that knows version 1 of the
// per-monitor awareness but not version 2 (Windows 10 version 1607).
std::vector<DPI_AWARENESS_CONTEXT> requestedContexts;
DPI_AWARENESS_CONTEXT WINAPI setContextWithoutVersion2(DPI_AWARENESS_CONTEXT context)
{
    requestedContexts.push_back(context);
    if (context == DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)
        return nullptr;
    return DPI_AWARENESS_CONTEXT_SYSTEM_AWARE;
}

TEST(Win32DpiAwarenessScope, FallsBackToVersion1AndDoesNothingWithoutThreadAwareness)
{
    requestedContexts.clear();
    Win32DpiFunctions version1Only;
    version1Only.setThreadDpiAwarenessContext = &setContextWithoutVersion2;
    {
        const Win32DpiAwarenessScope perMonitor(version1Only);
        EXPECT_TRUE(perMonitor.isPerMonitor());
    }
    EXPECT_EQ(requestedContexts,
              (std::vector<DPI_AWARENESS_CONTEXT>{DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2,
                                                  DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE,
                                                  DPI_AWARENESS_CONTEXT_SYSTEM_AWARE}))
        << "version 2 refused, version 1 taken, the previous context restored";

    const DPI_AWARENESS_CONTEXT before = GetThreadDpiAwarenessContext();
    {
        const Win32DpiAwarenessScope nothing{Win32DpiFunctions{}};
        EXPECT_FALSE(nothing.isPerMonitor());
        EXPECT_TRUE(AreDpiAwarenessContextsEqual(GetThreadDpiAwarenessContext(), before));
    }
}

} // namespace
} // namespace jrq
