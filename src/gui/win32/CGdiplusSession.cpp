#include "gui/win32/CGdiplusSession.h"
#include "gui/win32/GdiplusHeaders.h"

#include <mutex>

namespace jrq {

namespace {
// Editors live on the host's user-interface thread, but a host may open editors of two
// plug-ins from different threads; the count is cheap to guard.
std::mutex sessionMutex;
int sessionCount = 0;
ULONG_PTR gdiplusToken = 0;
} // namespace

CGdiplusSession::CGdiplusSession()
{
    const std::lock_guard lock(sessionMutex);
    if (sessionCount == 0) {
        Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&gdiplusToken, &input, nullptr) != Gdiplus::Ok)
            return;
    }
    ++sessionCount;
    running = true;
}

CGdiplusSession::~CGdiplusSession()
{
    if (!running)
        return;
    const std::lock_guard lock(sessionMutex);
    if (--sessionCount == 0)
        Gdiplus::GdiplusShutdown(gdiplusToken);
}

} // namespace jrq
