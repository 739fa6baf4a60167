// What a host sample becomes before it enters a signal path.
#pragma once

#include <algorithm>
#include <cmath>

namespace jrq {

// Samples beyond this magnitude (some 360 dB above full scale) are held there, so that no
// filter or envelope can overflow.
inline constexpr double kLargestSample = 1e18;

// The sample as a double; a sample that is not finite counts as silence, so that one bad
// sample cannot poison a filter or an envelope for good.
template <typename Sample> double safeSample(Sample x)
{
    const double value = static_cast<double>(x);
    return std::isfinite(value) ? std::clamp(value, -kLargestSample, kLargestSample) : 0.0;
}

} // namespace jrq
