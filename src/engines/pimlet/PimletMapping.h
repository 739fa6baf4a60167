// The pure mappings from a normalised Pimlet parameter value v to what it means to the
// engine. The engine derives its internal values with them and the display texts and
// display values use the same functions, so the host is shown what the kernels run with.
// Values outside 0..1 keep their formulas; only what would leave no finite number is held.
#pragma once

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

inline double vuIntegrationMs(float v)
{
    return 30.0 * std::pow(100.0, static_cast<double>(v));
}
inline double vuReference(float v)
{
    return std::pow(0.06125, 1.0 - static_cast<double>(v));
}
inline double ppmIntegrationMs(float v)
{
    return std::pow(101.0, static_cast<double>(v)) - 1.0;
}
inline double ppmReturnMs(float v)
{
    return 100.0 * std::pow(100.0, static_cast<double>(v));
}

// OverIndic: n = round(9v) is kept as the float n / 9, and the threshold is 9 times that
// float plus 1. The float's rounding puts the threshold slightly above n + 1 for n = 1..8,
// so a count of whole samples has to reach n + 2.
inline float overIndicatorValue(float v)
{
    const double n = std::trunc(9.0 * static_cast<double>(v) + 0.5);
    return static_cast<float>(n / 9.0);
}
inline double overThreshold(float storedValue)
{
    return 9.0 * static_cast<double>(storedValue) + 1.0;
}

} // namespace jrq::pimlet_mapping
