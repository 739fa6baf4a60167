// Several CBiquad low-passes run side by side, one per lane (Lanes.h): gathered from their
// filters before a loop, ticked together, and their history given back after it.
#pragma once

#include "dsp/BiquadStep.h"
#include "dsp/CBiquad.h"
#include "dsp/Lanes.h"

namespace jrq {

template <typename V> struct BiquadLanes {
    BiquadCoefficients<V> coefficients;
    BiquadHistory<V> history;

    static BiquadLanes gather(const CBiquad* const* filters)
    {
        BiquadLanes lanes{};
        for (int lane = 0; lane < kLaneCount<V>; ++lane) {
            const BiquadCoefficients<double>& k = filters[lane]->coefficientsOf();
            const BiquadHistory<double>& h = filters[lane]->historyOf();
            setLane(lanes.coefficients.b0, lane, k.b0);
            setLane(lanes.coefficients.b1, lane, k.b1);
            setLane(lanes.coefficients.b2, lane, k.b2);
            setLane(lanes.coefficients.a1, lane, k.a1);
            setLane(lanes.coefficients.a2, lane, k.a2);
            setLane(lanes.history.x1, lane, h.x1);
            setLane(lanes.history.x2, lane, h.x2);
            setLane(lanes.history.y1, lane, h.y1);
            setLane(lanes.history.y2, lane, h.y2);
            setLane(lanes.history.offset, lane, h.offset);
        }
        return lanes;
    }

    void scatter(CBiquad* const* filters) const
    {
        for (int lane = 0; lane < kLaneCount<V>; ++lane)
            filters[lane]->restore({laneOf(history.x1, lane), laneOf(history.x2, lane),
                                    laneOf(history.y1, lane), laneOf(history.y2, lane),
                                    laneOf(history.offset, lane)});
    }

    // CBiquad::tick without its guard, for inputs known to be finite.
    V tick(V x) { return biquadStep(coefficients, history, x); }
};

} // namespace jrq
