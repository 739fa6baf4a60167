// What the plug-in's description says about one control input: the host parameter it
// stands for, how its value maps to the normalised one, and what a host shows for it.
#pragma once

#include "lv2/PortRule.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace jrq::lv2 {

struct ScalePoint {
    float value;
    std::string label;
};

struct ControlPort {
    int32_t parameter = 0;
    std::string symbol;
    std::string name;
    // The unit's name in the LV2 units vocabulary ("db", "pc", "hz", "ms", "coef"), or empty.
    std::string unit;
    PortRule rule{PortScale::normalised, 0.0, 1.0};
    float defaultValue = 0.0f; // in the port's unit
    std::vector<ScalePoint> points;
    // A slot that keeps a value in programs but means nothing a user sets.
    bool reserved = false;

    float minimum() const { return static_cast<float>(std::min(rule.at0, rule.at1)); }
    float maximum() const { return static_cast<float>(std::max(rule.at0, rule.at1)); }
};

// A factory program: its name and the value of every control port, in port units.
struct PresetValues {
    std::string label;
    std::vector<float> values;
};

} // namespace jrq::lv2
