// Reads the control ports of a plug-in from its effect: names, units, ranges, positions,
// defaults and factory programs, all through the effect's own parameter interface and
// its display values, so the description follows the engine's tables.
//
// A parameter gets a unit (dB, %, Hz, ms, factor) only where the probe finds its display
// value to be an exact linear or exponential function of its normalised value alone (the
// same function in every factory program and whatever the switches and selectors say),
// and its display text to show that same number. Everything else stays normalised.
//
// The probe changes the effect's bank freely: use an instance made for it.
#pragma once

#include "lv2/ControlPort.h"
#include "presets/CPresetSystemEffect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jrq::lv2 {

class ParameterProbe {
public:
    using DisplayValue = std::function<float(int32_t index)>;

    ParameterProbe(CPresetSystemEffect& effect, DisplayValue displayValue);

    // Call before anything else: the defaults are what a fresh instance holds, and the
    // factory programs are read here for presets() before the probing changes the bank.
    std::vector<ControlPort> ports();
    std::vector<PresetValues> presets(const std::vector<ControlPort>& ports);
    // The largest latency over the host rates, for the latency port's range.
    int32_t largestLatency();

private:
    struct Fit {
        PortRule rule;
        std::string unit;
    };
    // A factory program's name and normalised values, as selecting it gives them.
    struct Program {
        std::string name;
        std::vector<float> values;
    };

    ControlPort describe(int32_t index);
    std::optional<Fit> fitUnit(int32_t index, const std::string& unit);
    bool followsRule(int32_t index, const PortRule& rule);
    std::vector<float> positionsOf(int32_t index);
    std::string text(int32_t index);
    std::vector<ScalePoint> pointsOf(int32_t index, const std::vector<float>& positions,
                                     const std::string& label);

    CPresetSystemEffect& effect;
    DisplayValue displayValue;
    int32_t numParams;
    std::vector<Program> programs;
};

} // namespace jrq::lv2
