// The pure mappings from a normalised Pimlet parameter value v to what it means to the
// engine. The engine derives its internal values with them and the display texts and
// display values use the same functions, so the host is shown what the kernels run with.
// Values outside 0..1 keep their formulas; only what would leave no finite number is held.
#pragma once

#include "presets/MeterPreferenceMappings.h"

#include <algorithm>
#include <cmath>

namespace jrq::pimlet_mapping {

// Gains beyond this (some 360 dB) are held there, so that far out-of-range values still
// give finite samples.
inline constexpr double kLargestGain = 1e18;

inline double limitedGain(double gain)
{
    return std::min(gain, kLargestGain);
}

// Switches and the link: v rounded half up, kept as a whole number.
inline int rounded(float v)
{
    return static_cast<int>(std::clamp(std::trunc(static_cast<double>(v) + 0.5), -1e9, 1e9));
}

// 1/16..16 (-24..+24 dB).
inline double driveGain(float v)
{
    return limitedGain(std::pow(256.0, static_cast<double>(v)) / 16.0);
}
// Tone gains and Output: 1/4..4 (-12..+12 dB).
inline double adjustGain(float v)
{
    return limitedGain(std::pow(16.0, static_cast<double>(v)) / 4.0);
}
inline double releaseFactor(float v)
{
    return 0.25 * std::pow(16.0, static_cast<double>(v));
}

// Pre, GainRed or Post; a value below 0 reads as Pre.
inline int meterMode(float v)
{
    return static_cast<int>(std::clamp(std::trunc(3.0 * static_cast<double>(v)), 0.0, 2.0));
}

// The meter preferences mean the same in every plug-in of the family.
using meter_preference_mapping::overIndicatorValue;
using meter_preference_mapping::overThreshold;
using meter_preference_mapping::ppmIntegrationMs;
using meter_preference_mapping::ppmReturnMs;
using meter_preference_mapping::vuIntegrationMs;
using meter_preference_mapping::vuReference;

} // namespace jrq::pimlet_mapping
