// The one rule for a normalised parameter value entering from outside: from the host, a
// host chunk, a preset or bank record (files, stored defaults, memories) or the settings
// store. The mappings are written for 0..1; far outside it they overflow (a crossover
// above the sampling rate, a look-ahead window of billions of samples) and NaN or infinity
// would stay in filter and envelope states for good. So a finite value is held within
// 0..1, and a value that is not finite carries no information at all: the caller keeps
// the value it had or takes a known good one.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace jrq {

// The value held within 0..1; nothing when it is NaN or infinite.
inline std::optional<float> admittedValue(float value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return std::clamp(value, 0.0f, 1.0f);
}

// The same with a stand-in for a value that is not finite (for a record: the factory
// program's value; for a stored preference: its default).
inline float admittedValue(float value, float standIn)
{
    return admittedValue(value).value_or(standIn);
}

} // namespace jrq
