// How long an editor takes to open, as a user meets it: a plug-in module loaded from its
// file, its editor opened at a scale (the host's request) in a plain host window and
// painted once, then closed; the first opening of the process (which pays for fonts and the
// drawing library's start) and the median of the next ones, with the memory the open
// editor holds (resident memory on Linux, private bytes on Windows, over the closed
// state). Built for Linux and Windows (run under wine); bench/editor-open.sh runs it.
//
//     editor_open_time <module> [scale ...]
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"
#include "vst2/vst2.h"

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <X11/Xlib.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kOpenings = 7;

#ifdef _WIN32
class HostWindow {
public:
    HostWindow()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"JrqOpenTimeHost";
        RegisterClassW(&windowClass);
        window = CreateWindowW(L"JrqOpenTimeHost", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                               0, 1000, 1000, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~HostWindow() { DestroyWindow(window); }
    void* handle() const { return window; }
    // Paints what the editor's window has pending, as the host's message loop would.
    void paint() const
    {
        if (HWND editor = GetWindow(window, GW_CHILD))
            UpdateWindow(editor);
        GdiFlush();
    }

private:
    HWND window = nullptr;
};

double memoryMb()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}
#else
class HostWindow {
public:
    HostWindow() : display(XOpenDisplay(nullptr))
    {
        if (!display)
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1000, 1000, 0, 0,
                                     0);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~HostWindow()
    {
        if (display) {
            XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
    }
    bool ready() const { return display != nullptr; }
    void* handle() const { return reinterpret_cast<void*>(window); }
    void paint() const {}

private:
    Display* display;
    Window window = 0;
};

double memoryMb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}
#endif

struct Opening {
    double milliseconds;
    double memoryMb;
};

// Opens the editor, lets it paint once and measures; closes it again.
Opening openOnce(jrq::host::PluginInstance& plugin, const HostWindow& host)
{
    const double before = memoryMb();
    const auto start = Clock::now();
    if (!plugin.openEditor(host.handle()))
        return {-1.0, 0.0};
    plugin.idleEditor(); // the first idle paints the whole window
    host.paint();
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double held = memoryMb() - before;
    plugin.closeEditor();
    return {elapsed, held};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <module> [scale ...]\n", argv[0]);
        return 2;
    }
    std::vector<float> scales;
    for (int i = 2; i < argc; ++i)
        scales.push_back(std::strtof(argv[i], nullptr));
    if (scales.empty())
        scales = {1.0f, 2.0f};
    std::string error;
    auto library = jrq::host::PluginLibrary::open(argv[1], error);
    if (!library) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    HostWindow host;
    std::printf("| scale | first open ms | median open ms | memory MB |\n|---:|---:|---:|---:|\n");
    for (float scale : scales) {
        auto plugin = jrq::host::PluginInstance::create(*library);
        if (!plugin)
            return 1;
        plugin->prepare(44100.0f, 512);
        plugin->dispatch(vst2::effVendorSpecific, vst2::fourCharCode('P', 'r', 'e', 'S'),
                         vst2::fourCharCode('A', 'e', 'C', 's'), nullptr, scale);
        std::vector<Opening> openings;
        for (int i = 0; i < kOpenings; ++i)
            openings.push_back(openOnce(*plugin, host));
        const Opening first = openings.front();
        std::vector<double> later;
        for (size_t i = 1; i < openings.size(); ++i)
            later.push_back(openings[i].milliseconds);
        std::sort(later.begin(), later.end());
        std::printf("| %.0f %% | %.1f | %.1f | %.1f |\n", scale * 100.0, first.milliseconds,
                    later[later.size() / 2], first.memoryMb);
    }
    return 0;
}
