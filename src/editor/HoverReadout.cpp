/*
 * Paces the mouse-following read-out: checkDue lets every ninth idle call run check, and check
 * decides whether to show, keep or blank, counting empty checks towards blanking.
 */
#include "editor/HoverReadout.h"

namespace jrq {

bool HoverReadout::checkDue()
{
    // hoverTick runs 0 to 8; the ninth call resets it and reports a due check.
    if (hoverTick < kIdleCallsPerCheck - 1) {
        ++hoverTick;
        return false;
    }
    hoverTick = 0;
    return true;
}

HoverReadout::Outcome HoverReadout::countEmptyCheck()
{
    // The eleventh counted check blanks the read-out and restarts the count.
    if (++hoverIdle >= kEmptyChecksBeforeBlank) {
        hoverIdle = 0;
        return Outcome::Blank;
    }
    return Outcome::Keep;
}

HoverReadout::Outcome HoverReadout::check(const void* view, bool neutral)
{
    if (!view) {
        lastHovered = nullptr;
        return countEmptyCheck();
    }
    if (neutral) {
        lastHovered = view;
        return countEmptyCheck();
    }
    if (view == lastHovered)
        return Outcome::Keep;
    lastHovered = view;
    return Outcome::Show;
}

void HoverReadout::reset()
{
    *this = HoverReadout();
}

} // namespace jrq
