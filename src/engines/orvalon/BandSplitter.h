// The fixed filters at the head of each processed channel: a 15 Hz DC blocker, then the
// two crossovers that shape the tone or split the signal into three bands (the sections
// of DirectFormFilters.h, each with the engine's alternating anti-denormal offset).
//
// With HP the lower crossover high-pass and LP the upper crossover low-pass, both fed with
// the DC-blocked y:
//   low = y - HP(y),  high = y - LP(y),  mid = HP(y) - high,  so low + mid + high = y.
#pragma once

#include "dsp/DirectFormFilters.h"
#include "dsp/Lanes.h"

#include <array>
#include <cstddef>

namespace jrq {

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
    V blockDc(const DirectFormICoefficients& c, V x, double d) { return dc.tick(c, x, d); }

    Bands<V> split(const BandFilterCoefficients& c, V y, double d)
    {
        const V highPassed = lowCrossover.tick(c.lowCrossover, y, d);
        const V lowPassed = highCrossover.tick(c.highCrossover, y, d);
        const V high = y - lowPassed;
        return {y - highPassed, highPassed - high, high};
    }

    void clear() { *this = BandSplitterLanes{}; }

    // Lanes from one-channel splitters, and back.
    static BandSplitterLanes gather(const BandSplitterLanes<double>* const* channels)
    {
        BandSplitterLanes lanes;
        for (int lane = 0; lane < kLaneCount<V>; ++lane) {
            const auto from = fieldsOf(*channels[lane]);
            const auto to = fieldsOf(lanes);
            for (std::size_t f = 0; f < from.size(); ++f)
                setLane(*to[f], lane, *from[f]);
        }
        return lanes;
    }

    void scatter(BandSplitterLanes<double>* const* channels) const
    {
        for (int lane = 0; lane < kLaneCount<V>; ++lane) {
            const auto from = fieldsOf(*this);
            const auto to = fieldsOf(*channels[lane]);
            for (std::size_t f = 0; f < from.size(); ++f)
                *to[f] = laneOf(*from[f], lane);
        }
    }

private:
    template <typename> friend class BandSplitterLanes;

    // Every state variable, in a fixed order.
    template <typename Splitter> static auto fieldsOf(Splitter& s)
    {
        return std::array{&s.dc.x1,
                          &s.dc.x2,
                          &s.dc.y1,
                          &s.dc.y2,
                          &s.lowCrossover.u1,
                          &s.lowCrossover.u2,
                          &s.highCrossover.u1,
                          &s.highCrossover.u2};
    }

    DirectFormIState<V> dc;
    DirectFormIIState<V> lowCrossover;
    DirectFormIIState<V> highCrossover;
};

using BandSplitter = BandSplitterLanes<double>;

} // namespace jrq
