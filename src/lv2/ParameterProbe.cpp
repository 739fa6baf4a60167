/*
 * Describes each parameter of an effect instance as a control port by driving the effect through
 * its own parameter interface and reading back display values and texts. ports() first records the
 * fresh defaults and the values of every factory program, then describes each parameter in turn. A
 * parameter becomes reserved, a switch or selector with labelled scale points, or a unit port
 * whose rule fitUnit and followsRule have checked. presets() converts the programs that ports()
 * recorded, so it gives nothing until ports() has run. Every step selects programs and sets
 * parameters, so the bank ends up changed.
 */
#include "lv2/ParameterProbe.h"

#include "dsp/SampleRates.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

namespace jrq::lv2 {
namespace {

// Each buffer is zero-filled before the effect writes into it, so the text stays terminated as
// long as the effect writes fewer bytes than this.
constexpr std::size_t kTextBuffer = 256; // far more than any parameter text

// Only spaces are stripped, at both ends, so "  Gain " gives "Gain"; an empty or all-space text
// gives an empty string.
std::string trimmed(const char* text)
{
    std::string s(text);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // find_last_not_of cannot miss here, because a non-space character was found at first.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The LV2 unit of a parameter label, or nothing where the label names no unit we carry.
std::optional<std::string> unitOfLabel(const std::string& label)
{
    // A label matches only as the whole, case-sensitive text, so "db" or "dB/oct" gets no unit.
    static const std::pair<const char*, const char*> kUnits[] = {
        {"dB", "db"}, {"%", "pc"}, {"Hz", "hz"}, {"ms", "ms"}, {"*", "coef"}};
    for (const auto& [shown, unit] : kUnits)
        if (label == shown)
            return unit;
    return std::nullopt;
}

// "HighAdjust" and "Mono Stereo" become high_adjust and mono_stereo: a C identifier, as
// port symbols must be.
std::string symbolOf(const std::string& name)
{
    // Trace of "HighAdjust": 'H' follows a space, so no break; at 'A' the previous 'h' is lower
    // case, so '_' goes in before 'a', giving high_adjust. A run of separators adds one '_' only,
    // since a '_' already at the back blocks another.
    std::string symbol;
    char previous = ' ';
    for (char c : name) {
        // The casts to unsigned char keep the ctype calls defined for characters above 127.
        const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
        const bool wordStart = std::isupper(static_cast<unsigned char>(c)) &&
                               std::islower(static_cast<unsigned char>(previous));
        if ((!alnum || wordStart) && !symbol.empty() && symbol.back() != '_')
            symbol += '_';
        if (alnum)
            symbol += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        previous = c;
    }
    // Trailing underscores come from separators at the end of the name; leading ones cannot occur
    // because nothing is added to an empty symbol.
    while (!symbol.empty() && symbol.back() == '_')
        symbol.pop_back();
    // A name with no letters or digits, such as "%%", gives "p_", and "2nd Band" gives
    // "p_2nd_band".
    if (symbol.empty() || std::isdigit(static_cast<unsigned char>(symbol.front())))
        symbol.insert(0, "p_");
    return symbol;
}

// The number a display text shows and how many decimals it has; nothing for a text that
// is not one number.
struct ShownNumber {
    double value;
    int decimals;
};
// The whole text must be one number, so "3.5 dB" fails at the space. The decimals are the
// characters after the point, so "-12.50" gives 2, and "1e3" gives 0.
std::optional<ShownNumber> numberIn(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod reads "inf" and "nan", and the isfinite test turns those away.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    const auto point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : int(text.size() - point - 1);
    return ShownNumber{value, decimals};
}

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// Normalised values the probe sets: the ends, a grid, and two off the grid.
constexpr float kProbeValues[] = {0.0f,  0.05f, 0.1f,  0.123f, 0.15f, 0.2f,  0.25f, 0.3f,
                                  0.35f, 0.4f,  0.45f, 0.5f,   0.55f, 0.6f,  0.65f, 0.7f,
                                  0.75f, 0.777f, 0.8f, 0.85f,  0.9f,  0.95f, 1.0f};

} // namespace

// The parameter count is read from the AEffect once and used by every later loop.
ParameterProbe::ParameterProbe(CPresetSystemEffect& probed, DisplayValue value)
    : effect(probed), displayValue(std::move(value)), numParams(probed.getAeffect()->numParams)
{
}

std::vector<ControlPort> ParameterProbe::ports()
{
    // What a fresh instance and each factory program hold, before the probing below
    // changes the bank.
    std::vector<float> defaults;
    // These values are taken before any program is selected, so they are what the instance held
    // when it was made.
    for (int32_t i = 0; i < numParams; ++i)
        defaults.push_back(effect.getParameter(i));
    programs.clear();
    // Selecting p pushes that program's values into the engine, so the values read back are those
    // that selecting it gives.
    for (int32_t p = 0; p < effect.programBank().numPrograms(); ++p) {
        effect.setCurrentProgram(p);
        char name[kTextBuffer] = {};
        // If the bank refuses the index, the name buffer stays empty and the program gets an empty
        // name.
        effect.getProgramNameIndexed(0, p, name);
        Program program{trimmed(name), {}};
        for (int32_t i = 0; i < numParams; ++i)
            program.values.push_back(effect.getParameter(i));
        programs.push_back(std::move(program));
    }

    std::vector<ControlPort> ports;
    std::set<std::string> symbols;
    for (int32_t i = 0; i < numParams; ++i) {
        ControlPort port = describe(i);
        // A repeated symbol gets the parameter index appended, so two parameters named "Gain" at
        // indices 3 and 7 become gain and gain_7.
        if (!symbols.insert(port.symbol).second) {
            port.symbol.append("_").append(std::to_string(i));
            symbols.insert(port.symbol);
        }
        // The default passes through the port's rule, so a unit port's default is in its unit and
        // not normalised.
        port.defaultValue = static_cast<float>(portValueOf(port.rule, defaults[std::size_t(i)]));
        ports.push_back(std::move(port));
    }
    return ports;
}

// The program values are indexed by each port's parameter, so the ports must be those that this
// probe's ports() returned.
std::vector<PresetValues> ParameterProbe::presets(const std::vector<ControlPort>& ports)
{
    std::vector<PresetValues> presets;
    for (const Program& program : programs) {
        PresetValues preset{program.name, {}};
        for (const ControlPort& port : ports)
            preset.values.push_back(static_cast<float>(
                portValueOf(port.rule, program.values[std::size_t(port.parameter)])));
        presets.push_back(std::move(preset));
    }
    return presets;
}

// Latency is read for every pair of host rate and factory program. Each time, the effect is
// switched off, given the rate, and switched back on before initialDelay is read. The effect is
// left running at the highest rate with the last program selected.
int32_t ParameterProbe::largestLatency()
{
    vst2::AEffect* e = effect.getAeffect();
    int32_t largest = 0;
    for (double rate : {kHostRates.lowest, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0,
                        kHostRates.highest}) {
        for (int32_t p = 0; p < effect.programBank().numPrograms(); ++p) {
            effect.setCurrentProgram(p);
            e->dispatcher(e, vst2::effMainsChanged, 0, 0, nullptr, 0.0f);
            e->dispatcher(e, vst2::effSetSampleRate, 0, 0, nullptr, static_cast<float>(rate));
            e->dispatcher(e, vst2::effMainsChanged, 0, 1, nullptr, 0.0f);
            largest = std::max(largest, e->initialDelay);
        }
    }
    return largest;
}

ControlPort ParameterProbe::describe(int32_t index)
{
    // Name and label share one buffer.
    char buffer[kTextBuffer] = {};
    effect.getParameterName(index, buffer);
    const std::string name = trimmed(buffer);
    // Clearing the buffer between the two reads keeps the name from standing in as the label if
    // the effect writes no label.
    std::memset(buffer, 0, sizeof buffer);
    effect.getParameterLabel(index, buffer);
    const std::string label = trimmed(buffer);

    ControlPort port;
    port.parameter = index;
    // An empty or "-" name marks an unused slot; its port gets a made-up name and an index-based
    // symbol and is not probed further.
    if (name.empty() || name == "-") {
        port.reserved = true;
        port.name = "Reserved " + std::to_string(index);
        port.symbol = "reserved_" + std::to_string(index);
        return port;
    }
    port.name = name;
    port.symbol = symbolOf(name);
    // Integer positions take precedence over a unit label. A unit is set only where fitUnit proves
    // a rule; otherwise the rule and unit stay as ControlPort sets them.
    if (const std::vector<float> positions = positionsOf(index); !positions.empty()) {
        port.rule = {PortScale::positions, 0.0, 1.0};
        port.points = pointsOf(index, positions, label);
    } else if (const std::optional<std::string> unit = unitOfLabel(label)) {
        if (const std::optional<Fit> fit = fitUnit(index, *unit)) {
            port.rule = fit->rule;
            port.unit = fit->unit;
        }
    }
    return port;
}

std::vector<float> ParameterProbe::positionsOf(int32_t index)
{
    vst2::VstParameterProperties properties{};
    // Positions are given only when the properties are available, the integer-range flag is set
    // and the range holds more than one whole number.
    if (!effect.getParameterProperties(index, &properties) ||
        !(properties.flags & vst2::kVstParameterUsesIntegerMinMax) ||
        properties.maxInteger <= properties.minInteger)
        return {};
    // A host steps such a parameter through whole numbers spread evenly over 0..1.
    const int32_t steps = properties.maxInteger - properties.minInteger;
    std::vector<float> positions;
    // With min 0 and max 3, steps is 3 and the positions are 0, 1/3, 2/3 and 1; dividing k by
    // steps makes the last one exactly 1.
    for (int32_t k = 0; k <= steps; ++k)
        positions.push_back(static_cast<float>(double(k) / double(steps)));
    return positions;
}

std::vector<ScalePoint> ParameterProbe::pointsOf(int32_t index, const std::vector<float>& positions,
                                                 const std::string& label)
{
    // Labelled as the Default program shows them.
    effect.setCurrentProgram(0);
    // The value held in program 0 is put back after the sweep.
    const float kept = effect.getParameter(index);
    std::vector<ScalePoint> points;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        effect.setParameter(index, positions[k]);
        std::string shown = text(index);
        // A position whose text is empty is labelled with its index k. Otherwise the unit label
        // follows the text, so "12" with "dB" gives "12 dB".
        if (shown.empty())
            shown = std::to_string(k);
        else if (!label.empty())
            shown += " " + label;
        points.push_back({positions[k], shown});
    }
    effect.setParameter(index, kept);
    return points;
}

std::optional<ParameterProbe::Fit> ParameterProbe::fitUnit(int32_t index, const std::string& unit)
{
    // The ends are read in program 0.
    effect.setCurrentProgram(0);
    effect.setParameter(index, 0.0f);
    const double at0 = displayValue(index);
    effect.setParameter(index, 1.0f);
    const double at1 = displayValue(index);
    // Equal ends would give a flat rule that cannot be inverted.
    if (!std::isfinite(at0) || !std::isfinite(at1) || at0 == at1)
        return std::nullopt;
    const PortRule linear{PortScale::linear, at0, at1};
    // Linear is tried first. Exponential is tried only with both ends above zero, because the
    // ratio at1/at0 goes through pow and log. For example, at0 20 and at1 20000 give about 632.5
    // at v = 0.5.
    if (followsRule(index, linear))
        return Fit{linear, unit};
    const PortRule exponential{PortScale::exponential, at0, at1};
    if (at0 > 0.0 && at1 > 0.0 && followsRule(index, exponential))
        return Fit{exponential, unit};
    return std::nullopt;
}

// Whether the parameter's display value and text follow the rule in every factory
// program and in every position of every switch and selector.
bool ParameterProbe::followsRule(int32_t index, const PortRule& rule)
{
    // At each probe value, the display value must match the rule within 1e-5 relative, or 1e-5
    // absolute near zero. The text must also be one number within just over one unit of its last
    // digit: for 6.0 shown as "6.0", that is 0.101 plus 6e-5.
    auto holds = [&] {
        for (float v : kProbeValues) {
            effect.setParameter(index, v);
            const double expected = portValueOf(rule, v);
            const double shown = displayValue(index);
            // Display values are single precision.
            if (!near(shown, expected, 1e-5 * std::max(1.0, std::fabs(expected))))
                return false;
            const std::optional<ShownNumber> number = numberIn(text(index));
            if (!number)
                return false;
            const double lastDigit = std::pow(10.0, -number->decimals);
            if (!near(number->value, shown, 1.01 * lastDigit + 1e-5 * std::fabs(shown)))
                return false;
        }
        return true;
    };
    for (int32_t p = 0; p < effect.programBank().numPrograms(); ++p) {
        effect.setCurrentProgram(p);
        if (!holds())
            return false;
    }
    // Each position of every other switch or selector is tried with program 0 selected first, and
    // all probe values must still hold.
    for (int32_t other = 0; other < numParams; ++other) {
        if (other == index)
            continue;
        for (float position : positionsOf(other)) {
            effect.setCurrentProgram(0);
            effect.setParameter(other, position);
            if (!holds())
                return false;
        }
    }
    return true;
}

std::string ParameterProbe::text(int32_t index)
{
    char buffer[kTextBuffer] = {};
    // The effect's display text is returned trimmed of surrounding spaces.
    effect.getParameterDisplay(index, buffer);
    return trimmed(buffer);
}

} // namespace jrq::lv2
