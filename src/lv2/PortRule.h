// How a control port's value relates to the normalised parameter value v the effect takes.
// The port carries either v itself (normalised values and the positions of switches and
// selectors, whose scale points are the normalised values of the positions) or the value
// in the unit the editor shows, where that is an exact function of v alone:
//
//   linear:       x = at0 + (at1 - at0) v           (decibels, percent)
//   exponential:  x = at0 (at1 / at0)^v              (hertz, factors)
//
// at0 and at1 are the values at v = 0 and v = 1, so they are also the port's range.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace jrq::lv2 {

enum class PortScale { normalised, positions, linear, exponential };

struct PortRule {
    PortScale scale;
    double at0;
    double at1;
};

inline double portValueOf(const PortRule& rule, float v)
{
    switch (rule.scale) {
    case PortScale::linear:
        return rule.at0 + (rule.at1 - rule.at0) * double(v);
    case PortScale::exponential:
        return rule.at0 * std::pow(rule.at1 / rule.at0, double(v));
    case PortScale::normalised:
    case PortScale::positions:
        break;
    }
    return v;
}

// The normalised value of a port value, held within 0..1; nothing for a value that is not
// a number or infinite, which the effect must never see.
inline std::optional<float> normalisedOf(const PortRule& rule, float x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    double v = x;
    switch (rule.scale) {
    case PortScale::linear:
        v = (double(x) - rule.at0) / (rule.at1 - rule.at0);
        break;
    case PortScale::exponential:
        // At or below zero the logarithm has no value; the bottom of the range is meant.
        v = x > 0.0f ? std::log(double(x) / rule.at0) / std::log(rule.at1 / rule.at0) : 0.0;
        break;
    case PortScale::normalised:
    case PortScale::positions:
        break;
    }
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

} // namespace jrq::lv2
