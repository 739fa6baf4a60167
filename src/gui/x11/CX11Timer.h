// The editor's 50 ms timer on Linux. Xlib has no timers of its own and the editor runs only
// when the host calls idle, so the timer is a monotonic deadline checked from idle: it
// fires at most once per check, and ticks missed while the host was busy are dropped
// rather than fired in a burst.
#pragma once

#include <chrono>

namespace jrq {

class CX11Timer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kDefaultPeriod{50};

    explicit CX11Timer(std::chrono::milliseconds tickPeriod = kDefaultPeriod) : period(tickPeriod)
    {
    }

    // The first tick is due one period after now.
    void start(Clock::time_point now) { due = now + period; }
    // True when a tick is due at now; the next one is then due one period later, or one
    // period after now when the timer has fallen behind by more than a period.
    bool poll(Clock::time_point now);

private:
    Clock::duration period;
    Clock::time_point due{};
};

} // namespace jrq
