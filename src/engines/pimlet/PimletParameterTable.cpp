/*
 * Describes every engine parameter index with one constexpr table row, and answers the host's
 * name, label, display text, display value and stepping queries from that row. Each query goes
 * through describe, which maps an index outside 0..28 to a nameless, unstored row. The row is then
 * handed to the shared ParameterDescription code or, for display texts, its number is formatted
 * from the stored normalised value. Rows come from a few builders: switches, plain numbers, gains
 * shown in decibels, silent slots and program-only slots.
 */
#include "engines/pimlet/PimletParameterTable.h"

#include "engines/ParameterDescription.h"
#include "engines/pimlet/PimletMapping.h"
#include "format/FormatFixed.h"
#include "format/FormatGainDecibels.h"
#include "shell/TextCopy.h"

#include <cmath>

namespace jrq {
namespace {

namespace map = pimlet_mapping;
using namespace pimlet;

// A number computed from the parameter's stored normalised value.
using Number = double (*)(float v);

enum class TextKind {
    none,      // empty display text
    onOff,     // onText when the value is at least 0.5, else offText
    number,    // formatFixed(textNumber, decimals)
    decibels,  // formatGainDecibels(textNumber, decimals)
    meterMode, // Pre / GainRed / Post
};

using Steps = ParameterSteps;

// stored is false only in kProgramSlot, so only the program-only slots (7, 8, 10, 18..22) and
// unknown indices report false through isStored.
struct Description : ParameterDescription<TextKind, Number> {
    bool stored; // the engine keeps its own copy of the value
};

// A row from its texts and numbers, and whether the engine keeps the value.
constexpr Description row(const char* name, const char* label, TextKind kind, const char* offText,
                          const char* onText, int decimals, Number text, Number value, Steps steps,
                          bool stored)
{
    // The base ParameterDescription is brace-initialised as an aggregate, so the arguments here
    // must follow its member order.
    return {{name, label, kind, offText, onText, decimals, text, value, steps}, stored};
}

double zero(float)
{
    return 0.0;
}
// The display value of MeterDelay, which reads -1 whatever is stored.
double minusOne(float)
{
    return -1.0;
}
double rounded(float v)
{
    return map::rounded(v);
}
double percent(float v)
{
    return 100.0 * v;
}
double plain(float v)
{
    return v;
}
double release(float v)
{
    return map::releaseFactor(v);
}
double drive(float v)
{
    return map::driveGain(v);
}
// The Drive display value runs from -24 dB at 0 through 0 dB at 0.5 to +24 dB at 1; 0.75 gives 12.
double driveDecibels(float v)
{
    return (v - 0.5) * 48.0;
}
double adjust(float v)
{
    return map::adjustGain(v);
}
double adjustDecibels(float v)
{
    // The adjust and Output display values run from -12 to +12 dB; 0.25 gives -6.
    return (v - 0.5) * 24.0;
}
double vuIntegration(float v)
{
    return map::vuIntegrationMs(v);
}
double vuReference(float v)
{
    return map::vuReference(v);
}
double ppmIntegration(float v)
{
    return map::ppmIntegrationMs(v);
}
double ppmReturn(float v)
{
    return map::ppmReturnMs(v);
}
// Index 27 stores n / 9 already.
double overThreshold(float stored)
{
    return map::overThreshold(stored);
}

// A switch picks one of its two words through writeOnOff, reports the rounded normalised value as
// its display value, and steps as on/off.
constexpr Description onOff(const char* name, const char* off, const char* on)
{
    return row(name, "", TextKind::onOff, off, on, 0, nullptr, &rounded, Steps::onOff, true);
}
constexpr Description numeric(const char* name, const char* label, int decimals, Number text,
                              Number value)
{
    return row(name, label, TextKind::number, nullptr, nullptr, decimals, text, value, Steps::none,
               true);
}
// A gain row hands the linear gain to formatGainDecibels for its text, so a gain of 0 or below
// reads -oo. Its decibel function serves only the display value.
constexpr Description gain(const char* name, int decimals, Number text, Number value)
{
    return row(name, "dB", TextKind::decibels, nullptr, nullptr, decimals, text, value, Steps::none,
               true);
}
// Stored and reported, but without a text or an effect.
constexpr Description silent(const char* name, Number value, Steps steps)
{
    return row(name, "", TextKind::none, nullptr, nullptr, 0, nullptr, value, steps, true);
}
// Lives only in the current program.
constexpr Description kProgramSlot =
    row("", "", TextKind::none, nullptr, nullptr, 0, nullptr, &zero, Steps::none, false);

// Indexed directly by parameter number, so there must be exactly one entry per slot 0..28, in
// index order. Gaps in the Param enum are filled with kProgramSlot.
constexpr Description kTable[kNumSlots] = {
    /*  0 */ onOff("Process", "Off", "On"),
    /*  1 */ silent("", &zero, Steps::onOff),
    /*  2 */ onOff("Stereo-Mono", "Mono", "Stereo"),
    /*  3 */ onOff("Link", "Unlinked", "Linked"),
    /*  4 */ numeric("Speed", "%", 1, &percent, &percent),
    /*  5 */ numeric("ReleaseMul", "*", 2, &release, &release),
    /*  6 */ gain("Drive", 2, &drive, &driveDecibels),
    /*  7 */ kProgramSlot,
    /*  8 */ kProgramSlot,
    /*  9 */ gain("LowAdjust", 2, &adjust, &adjustDecibels),
    /* 10 */ kProgramSlot,
    /* 11 */ gain("HighAdjust", 2, &adjust, &adjustDecibels),
    /* 12 */ numeric("Knee", "%", 1, &percent, &percent),
    /* 13 */ gain("Output", 2, &adjust, &adjustDecibels),
    /* 14 */
    row("Meters", "", TextKind::meterMode, nullptr, nullptr, 0, nullptr, &zero,
        Steps::threePositions, true),
    /* 15 */
    row("MeterScale", "", TextKind::onOff, "VU", "PPM", 0, nullptr, &zero, Steps::onOff, true),
    /* 16 */ silent(" MeterDelay ", &minusOne, Steps::none),
    /* 17 */ silent("", &zero, Steps::onOff),
    /* 18 */ kProgramSlot,
    /* 19 */ kProgramSlot,
    /* 20 */ kProgramSlot,
    /* 21 */ kProgramSlot,
    /* 22 */ kProgramSlot,
    /* 23 */ numeric("VU Integr", "ms", 1, &vuIntegration, &vuIntegration),
    /* 24 */
    row("VU Refer", "dBFS", TextKind::decibels, nullptr, nullptr, 1, &vuReference, &vuReference,
        Steps::none, true),
    /* 25 */ numeric("PPM Integr", "ms", 3, &ppmIntegration, &ppmIntegration),
    /* 26 */ numeric("PPM Return", "ms", 3, &ppmReturn, &ppmReturn),
    /* 27 */ numeric("OverIndic", " samples ", 1, &overThreshold, &overThreshold),
    /* 28 */
    row("KnobMode", " ", TextKind::onOff, " Circular ", " Linear ", 0, nullptr, &plain, Steps::none,
        true),
};

// Indices the engine does not know: no name, no text, value 0.
constexpr Description kUnknown = kProgramSlot;

// Every query passes through here, and the contains check keeps negative and too-large indices
// away from kTable.
const Description& describe(int32_t index)
{
    return PimletParameterValues::contains(index) ? kTable[static_cast<std::size_t>(index)]
                                                  : kUnknown;
}

// The normalised range is split into thirds: 0.2 reads Pre, 0.5 reads GainRed, 0.7 reads Post.
const char* meterModeText(float v)
{
    return v < 0.3333333f ? "Pre" : (v < 0.6666667f ? "GainRed" : "Post");
}

} // namespace

// False for the program-only slots and for any index outside 0..28.
bool PimletParameterTable::isStored(int32_t index)
{
    return describe(index).stored;
}

void PimletParameterTable::name(int32_t index, char* text)
{
    describe(index).writeName(text);
}

void PimletParameterTable::label(int32_t index, char* text)
{
    describe(index).writeLabel(text);
}

void PimletParameterTable::display(int32_t index, const PimletParameterValues& values, char* text)
{
    if (!text)
        return;
    const Description& entry = describe(index);
    // get returns 0 for an unknown index, whose row has kind none, so its text stays empty.
    const float v = values.get(index);
    // A number too large to print leaves the text empty rather than as it was.
    copyText(text, "", kParameterTextLength);
    switch (entry.kind) {
    case TextKind::none:
        return;
    case TextKind::onOff:
        entry.writeOnOff(v, text);
        return;
    case TextKind::number:
        // Speed at 0.456, for example, goes through percent to 45.6 and prints as 45.6 with one
        // decimal.
        formatFixed(static_cast<float>(entry.textNumber(v)), entry.decimals, text);
        return;
    case TextKind::decibels:
        // Drive passes its linear driveGain here and the formatter converts it to decibels; the
        // row's decibel function is not used for the text.
        formatGainDecibels(static_cast<float>(entry.textNumber(v)), entry.decimals, text);
        return;
    case TextKind::meterMode:
        copyText(text, meterModeText(v), kParameterTextLength);
        return;
    }
}

float PimletParameterTable::displayValue(int32_t index, const PimletParameterValues& values)
{
    // Applies the row's display-value function to the stored value: 0 for Meters, MeterScale and
    // unknown indices, -1 for MeterDelay.
    return static_cast<float>(describe(index).displayNumber(values.get(index)));
}

bool PimletParameterTable::properties(int32_t index, vst2::VstParameterProperties* properties)
{
    // Delegates to the row's own ParameterDescription::describe.
    return describe(index).describe(properties);
}

} // namespace jrq
