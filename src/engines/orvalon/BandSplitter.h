// The fixed filters at the head of each processed channel: a 15 Hz DC blocker, then the
// two crossovers that shape the tone or split the signal into three bands.
//
//   DC blocker (direct form I):   y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2 + d
//   crossovers (direct form II):  w = x - a1 w1 - a2 w2 + d;  y = b0 (w + w2) + b1 w1
//
// with d the engine's alternating anti-denormal offset. With HP the lower crossover
// high-pass and LP the upper crossover low-pass, both fed with the DC-blocked y:
//   low = y - HP(y),  high = y - LP(y),  mid = HP(y) - high,  so low + mid + high = y.
#pragma once

#include "dsp/Lanes.h"

#include <array>
#include <cstddef>

namespace jrq {

struct DirectFormICoefficients {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// b2 equals b0 in both crossover designs.
struct DirectFormIICoefficients {
    double b0 = 1, b1 = 0, a1 = 0, a2 = 0;
};

struct BandFilterCoefficients {
    DirectFormICoefficients dcBlocker;
    DirectFormIICoefficients lowCrossover;  // high-pass at the lower crossover frequency
    DirectFormIICoefficients highCrossover; // low-pass at the upper crossover frequency

    // Designs all three for a kernel running at kernelRate. The upper crossover is held
    // below the kernel's Nyquist frequency: beyond it the low-pass formula turns unstable.
    static BandFilterCoefficients design(double kernelRate, double lowFreqHz, double highFreqHz);
};

template <typename V> struct Bands {
    V low, mid, high;
};

// The filter states of one channel (V = double) or of two side by side (V = StereoLanes).
template <typename V> class BandSplitterLanes {
public:
    V blockDc(const DirectFormICoefficients& c, V x, double d)
    {
        const V y = c.b0 * x + c.b1 * dcX1 + c.b2 * dcX2 - c.a1 * dcY1 - c.a2 * dcY2 + d;
        dcY2 = dcY1;
        dcY1 = y;
        dcX2 = dcX1;
        dcX1 = x;
        return y;
    }

    Bands<V> split(const BandFilterCoefficients& c, V y, double d)
    {
        const V highPassed = directFormII(c.lowCrossover, lowW1, lowW2, y, d);
        const V lowPassed = directFormII(c.highCrossover, highW1, highW2, y, d);
        const V high = y - lowPassed;
        return {y - highPassed, highPassed - high, high};
    }

    void clear() { *this = BandSplitterLanes{}; }

    // Lanes from one-channel splitters, and back.
    static BandSplitterLanes gather(const BandSplitterLanes<double>* const* channels)
    {
        BandSplitterLanes lanes;
        for (int lane = 0; lane < kLaneCount<V>; ++lane)
            for (std::size_t f = 0; f < kFields; ++f)
                setLane(lanes.*fields<V>()[f], lane, channels[lane]->*fields<double>()[f]);
        return lanes;
    }

    void scatter(BandSplitterLanes<double>* const* channels) const
    {
        for (int lane = 0; lane < kLaneCount<V>; ++lane)
            for (std::size_t f = 0; f < kFields; ++f)
                channels[lane]->*fields<double>()[f] = laneOf(this->*fields<V>()[f], lane);
    }

private:
    template <typename> friend class BandSplitterLanes;

    static V directFormII(const DirectFormIICoefficients& c, V& w1, V& w2, V x, double d)
    {
        const V w0 = x - c.a1 * w1 - c.a2 * w2 + d;
        const V y = c.b0 * (w0 + w2) + c.b1 * w1;
        w2 = w1;
        w1 = w0;
        return y;
    }

    static constexpr std::size_t kFields = 8;
    template <typename W> static constexpr std::array<W BandSplitterLanes<W>::*, kFields> fields()
    {
        using S = BandSplitterLanes<W>;
        return {&S::dcX1,  &S::dcX2,  &S::dcY1,   &S::dcY2,
                &S::lowW1, &S::lowW2, &S::highW1, &S::highW2};
    }

    V dcX1{}, dcX2{}, dcY1{}, dcY2{};
    V lowW1{}, lowW2{};
    V highW1{}, highW2{};
};

using BandSplitter = BandSplitterLanes<double>;

} // namespace jrq
