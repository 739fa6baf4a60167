// The tests' own hold on the thread's DPI awareness: a test plays a host whose thread has
// a given awareness, and the thread gets its own back at the end.
#pragma once

#include <windows.h>

namespace jrq::testing {

inline DPI_AWARENESS awarenessOf(DPI_AWARENESS_CONTEXT context)
{
    return GetAwarenessFromDpiAwarenessContext(context);
}

class ThreadDpiAwareness {
public:
    explicit ThreadDpiAwareness(DPI_AWARENESS_CONTEXT context)
        : previous(SetThreadDpiAwarenessContext(context))
    {
    }
    ~ThreadDpiAwareness()
    {
        if (previous)
            SetThreadDpiAwarenessContext(previous);
    }
    ThreadDpiAwareness(const ThreadDpiAwareness&) = delete;
    ThreadDpiAwareness& operator=(const ThreadDpiAwareness&) = delete;

private:
    const DPI_AWARENESS_CONTEXT previous;
};

} // namespace jrq::testing
