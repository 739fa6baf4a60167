/*
 * Returns the calling thread's CPU time in seconds. On Windows it adds the kernel and user times
 * from GetThreadTimes, and a failed query gives 0. Elsewhere it reads the per-thread CPU-time
 * clock.
 */
#include "CpuClock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace jrq::render {

double threadCpuSeconds()
{
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0;
    // 100-nanosecond units.
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;
#else
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
}

} // namespace jrq::render
