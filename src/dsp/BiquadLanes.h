// Several CBiquad low-passes run side by side, one per lane (Lanes.h): gathered from their
// filters before a loop, ticked together, and their history given back after it.
#pragma once

#include "dsp/CBiquad.h"
#include "dsp/Lanes.h"

namespace jrq {

template <typename V> struct BiquadLanes {
    V b0, b1, b2, a1, a2;
    V x1, x2, y1, y2, offset;

    static BiquadLanes gather(const CBiquad* const* filters)
    {
        BiquadLanes lanes{};
        for (int lane = 0; lane < kLaneCount<V>; ++lane) {
            const CBiquad::Snapshot s = filters[lane]->snapshot();
            setLane(lanes.b0, lane, s.b0);
            setLane(lanes.b1, lane, s.b1);
            setLane(lanes.b2, lane, s.b2);
            setLane(lanes.a1, lane, s.a1);
            setLane(lanes.a2, lane, s.a2);
            setLane(lanes.x1, lane, s.x1);
            setLane(lanes.x2, lane, s.x2);
            setLane(lanes.y1, lane, s.y1);
            setLane(lanes.y2, lane, s.y2);
            setLane(lanes.offset, lane, s.offset);
        }
        return lanes;
    }

    void scatter(CBiquad* const* filters) const
    {
        for (int lane = 0; lane < kLaneCount<V>; ++lane) {
            CBiquad::Snapshot s = filters[lane]->snapshot();
            s.x1 = laneOf(x1, lane);
            s.x2 = laneOf(x2, lane);
            s.y1 = laneOf(y1, lane);
            s.y2 = laneOf(y2, lane);
            s.offset = laneOf(offset, lane);
            filters[lane]->restore(s);
        }
    }

    // The arithmetic of CBiquad::tick, for inputs known to be finite.
    V tick(V x)
    {
        offset = -offset;
        const V xo = x + offset;
        const V y = b0 * xo + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y + offset;
        x2 = x1;
        x1 = xo;
        return y;
    }
};

} // namespace jrq
