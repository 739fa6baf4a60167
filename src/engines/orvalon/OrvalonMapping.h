// The pure mappings from a normalised parameter value v to what it means to the engine.
// The engine derives its internal values with them, and the display texts and display
// values use the same functions, so what the host shows is what the kernels run with.
#pragma once

#include "presets/MeterPreferenceMappings.h"

#include <cmath>

namespace jrq::orvalon_mapping {

// Switches: on when v rounds (half up) to anything but 0.
inline bool switchOn(float v)
{
    return std::trunc(static_cast<double>(v) + 0.5) != 0.0;
}

// FineTune: n = round(3v) in 0..3 picks the range factor 0.125, 0.25, 0.5 or 1 that
// narrows the gain parameters for fine adjustment.
inline double fineFactor(float v)
{
    const double n = std::trunc(3.0 * v + 0.5);
    return std::pow(0.125, 1.0 - n / 3.0);
}

// A gain symmetric in decibels around v = 0.5: (base^2k)^v / base^k, that is
// base^(k(2v - 1)). Base 16 spans +-24k dB, base 4 spans +-12k dB.
inline double symmetricGain(float v, double base, double k)
{
    return std::pow(std::pow(base * base, k), static_cast<double>(v)) / std::pow(base, k);
}

inline double driveGain(float v, double fine)
{
    return symmetricGain(v, 16.0, fine);
}
inline double adjustGain(float v, double fine)
{
    return symmetricGain(v, 4.0, fine);
}
// Ceiling and Output narrow by the square root of the range factor only.
inline double levelGain(float v, double fine)
{
    return symmetricGain(v, 4.0, std::sqrt(fine));
}

// Decibels shown for those gains: (v - 0.5) * span * factor.
inline double driveDecibels(float v, double fine)
{
    return (v - 0.5) * 48.0 * fine;
}
inline double adjustDecibels(float v, double fine)
{
    return (v - 0.5) * 24.0 * fine;
}
inline double levelDecibels(float v, double fine)
{
    return std::sqrt(fine) * (v - 0.5) * 24.0;
}

inline double releaseFactor(float v)
{
    return 0.25 * std::pow(16.0, static_cast<double>(v));
}
inline double highFreqHz(float v)
{
    return 1000.0 * std::pow(16.0, static_cast<double>(v));
}
inline double lowFreqHz(float v)
{
    return 12.5 * std::pow(16.0, static_cast<double>(v));
}

// Pre, GainRed or Post.
inline int meterMode(float v)
{
    const double mode = std::trunc(3.0 * v);
    return mode < 1.0 ? 0 : (mode < 2.0 ? 1 : 2);
}

// The reserved slot 23 keeps a coarse version of its value: 0 below 0.06125, 0.125 below
// 0.125, otherwise the value itself.
inline float meterDelayValue(float v)
{
    return v < 0.06125f ? 0.0f : (v < 0.125f ? 0.125f : v);
}
inline double meterDelayDisplay(float stored)
{
    return stored == 0.0f ? -1.0 : (stored - 0.125) * 1000.0 / 0.875;
}

// The meter preferences mean the same in every plug-in of the family.
using meter_preference_mapping::overIndicatorValue;
using meter_preference_mapping::overThreshold;
using meter_preference_mapping::ppmIntegrationMs;
using meter_preference_mapping::ppmReturnMs;
using meter_preference_mapping::vuIntegrationMs;
using meter_preference_mapping::vuReference;

// L R: both channels (shown "OO-O") below 0.333, the left one below 0.66, else the right.
enum class Routing { both, left, right };
inline Routing routingOf(float leftRight)
{
    return leftRight < 0.333f ? Routing::both
                              : (leftRight < 0.66f ? Routing::left : Routing::right);
}

// The four positions of the channel selector: Mono, L, R, Stereo.
struct ChannelMode {
    float monoStereo;
    float leftRight;
};
inline ChannelMode channelModeOf(float selector)
{
    if (selector < 0.25f)
        return {0.0f, 0.0f};
    if (selector < 0.5f)
        return {0.0f, 0.5f};
    if (selector < 0.75f)
        return {0.0f, 1.0f};
    return {1.0f, 0.0f};
}
inline float selectorOf(float monoStereo, float leftRight)
{
    switch (routingOf(leftRight)) {
    case Routing::both:
        return monoStereo >= 0.5f ? 1.0f : 0.0f;
    case Routing::left:
        return 0.333f;
    case Routing::right:
        break;
    }
    return 0.667f;
}

} // namespace jrq::orvalon_mapping
