// Maximum of a sliding window of levels, kept in a power-of-two ring.
//
// The window runs from readPos (oldest) to writePos (newest), and both positions advance by
// one slot per call. Invariant: every slot of the window holds the maximum of the levels
// stored from that slot up to the newest one, so the values never increase from readPos
// towards writePos and ring[readPos] is the maximum of the whole window. A new level
// therefore only has to overwrite the run of smaller values just behind it: the first value
// that is not smaller, and every value older than it, already covers the new level. That is
// a few comparisons per sample on average and at most the window length. The slot at
// readPos is cleared once read, so slots behind the window hold 0 and a window that grows
// (readPos moved back) starts from silence rather than from stale maxima.
#pragma once

#include <cmath>

namespace jrq {

// Adds `level` at writePos, returns the maximum of the window readPos..writePos and clears
// ring[readPos], which leaves the window when both positions advance by one. The ring
// holds mask + 1 values, a power of two, all 0 at the start; positions are taken modulo
// the ring size. With writePos == readPos the window is the one new level. A NaN level
// counts as 0, so it can neither break the ordering nor reach the detector.
inline double takeWindowMaximum(double* ring, unsigned mask, unsigned writePos, unsigned readPos,
                                double level)
{
    writePos &= mask;
    readPos &= mask;
    if (std::isnan(level))
        level = 0.0;
    ring[writePos] = level;
    if (writePos != readPos) {
        unsigned pos = (writePos - 1) & mask;
        while (pos != readPos && ring[pos] < level) {
            ring[pos] = level;
            pos = (pos - 1) & mask;
        }
        if (ring[readPos] < level)
            ring[readPos] = level;
    }
    const double maximum = ring[readPos];
    ring[readPos] = 0.0;
    return maximum;
}

} // namespace jrq
