// What the six meter preferences (MeterPreferences) mean to the meters: the same pure
// mappings from a normalised value v for every plug-in of the family, used by the engines
// for their meter feeds and by their display texts.
#pragma once

#include <cmath>

namespace jrq::meter_preference_mapping {

// 30 ms to 3 s.
inline double vuIntegrationMs(float v)
{
    return 30.0 * std::pow(100.0, static_cast<double>(v));
}
// The level that reads 0 VU: 0.06125 (-24.3 dB) to 1.
inline double vuReference(float v)
{
    return std::pow(0.06125, 1.0 - static_cast<double>(v));
}
// 0 to 100 ms.
inline double ppmIntegrationMs(float v)
{
    return std::pow(101.0, static_cast<double>(v)) - 1.0;
}
// 100 ms to 10 s.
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

} // namespace jrq::meter_preference_mapping
