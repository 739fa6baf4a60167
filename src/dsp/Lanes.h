// Several channels side by side: code written once over a lane type V runs one channel with
// V = double, or two with V = StereoLanes, where every operation acts on both channels at
// once (one SSE2 instruction for two doubles). Each lane computes exactly what the scalar
// code would: the same operations in the same order, two at a time.
#pragma once

#include <emmintrin.h>

namespace jrq {

using StereoLanes = double __attribute__((vector_size(16)));
// What comparing two StereoLanes gives: all bits set in the lanes where it holds.
using StereoMask = long long __attribute__((vector_size(16)));

template <typename V>
inline constexpr int kLaneCount = static_cast<int>(sizeof(V) / sizeof(double));

template <typename V> V broadcast(double x)
{
    return V{} + x;
}

inline double laneOf(double v, int)
{
    return v;
}
inline double laneOf(StereoLanes v, int lane)
{
    return v[lane];
}

template <typename V> void setLane(V& v, int lane, double value)
{
    if constexpr (kLaneCount<V> == 1)
        v = value;
    else
        v[lane] = value;
}

// The first kLaneCount<V> of the values, one per lane.
template <typename V> V lanesOf(double first, double second)
{
    if constexpr (kLaneCount<V> == 1)
        return first;
    else
        return V{first, second};
}

template <typename V> V absLanes(V v)
{
    return v < V{} ? -v : v;
}

// The smaller of a and b per lane; a where neither is smaller (equal, or a NaN).
template <typename V> V minLanes(V a, V b)
{
    return b < a ? b : a;
}

// The larger of a and b per lane; a where neither is larger (equal, or a NaN).
template <typename V> V maxLanes(V a, V b)
{
    return a < b ? b : a;
}

// The same for two lanes in one instruction each, which the compiler does not find on its
// own (it compares and selects in four): MINPD and MAXPD return their first operand where
// it is the smaller (larger), and the second one otherwise, NaNs and equal zeros included,
// exactly as the selects above with the operands swapped.
inline StereoLanes minLanes(StereoLanes a, StereoLanes b)
{
    return _mm_min_pd(b, a);
}

inline StereoLanes maxLanes(StereoLanes a, StereoLanes b)
{
    return _mm_max_pd(b, a);
}

} // namespace jrq
