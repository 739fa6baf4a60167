/*
 * Fires at most one tick per poll, then moves the deadline past now.
 */
#include "gui/x11/CX11Timer.h"

namespace jrq {

bool CX11Timer::poll(Clock::time_point now)
{
    if (now < due)
        return false;
    due += period;
    if (due <= now)
        due = now + period;
    return true;
}

} // namespace jrq
