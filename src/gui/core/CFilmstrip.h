// Frame choice of a filmstrip of frameCount frames for a value in 0..1: frame
// floor(value x (frameCount - 1)), kept inside the strip for values out of range or NaN.
#pragma once

#include <cmath>
#include <cstdint>

namespace jrq {

inline int32_t filmstripFrame(float normalized, int32_t frameCount)
{
    if (frameCount <= 1 || !(normalized > 0.0f))
        return 0;
    if (normalized >= 1.0f)
        return frameCount - 1;
    return static_cast<int32_t>(std::floor(normalized * static_cast<float>(frameCount - 1)));
}

} // namespace jrq
