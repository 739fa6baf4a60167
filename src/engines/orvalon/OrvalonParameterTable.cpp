/*
 * Turns host parameter indices into Orvalon meanings and, from them, produces the names, labels,
 * display texts, display values and properties the host asks for. The constructor inverts the
 * version's hostIndex table into meanings, so that each query first resolves its index to a
 * meaning. describe then picks that meaning's entry from kTable, or a fallback. The number
 * functions read the current values through a Context that also carries the version and the sample
 * rate. They use the same orvalon_mapping functions as the engine.
 */
#include "engines/orvalon/OrvalonParameterTable.h"

#include "dsp/SampleRates.h"
#include "engines/ParameterDescription.h"
#include "engines/orvalon/OrvalonMapping.h"
#include "format/FormatFixed.h"
#include "shell/AudioEffect.h"
#include "shell/TextCopy.h"

#include <cmath>

namespace jrq {
namespace {

using P = OrvalonParam;
namespace map = orvalon_mapping;

// What the texts and display values of a parameter are computed from.
struct Context {
    // Held by reference, so a Context is only valid for the one call that builds it on the stack.
    const OrvalonParameterValues& values;
    const OrvalonVersion& version;
    float sampleRate;

    float v(P param) const { return values.get(param); }
    double fine() const { return map::fineFactor(v(P::FineTune)); }
};

using Number = double (*)(const Context&, P self);

// Chooses the branch of display that writes the text; only number uses the entry's textNumber and
// decimals.
enum class TextKind {
    none,       // empty display text
    dash,       // "-"
    onOff,      // onText when the value is at least 0.5, else offText
    number,     // formatFixed(textNumber, decimals)
    channels,   // Mono Stereo: reads L R as well
    meterMode,  // Pre / GainRed / Post
    leftRight,  // OO-O / L / R
    meterScale, // the two scale ranges
    overCount,  // float2string of the threshold
};

using Steps = ParameterSteps;
using Description = ParameterDescription<TextKind, Number>;

// Rounds half up: values in 0..1 give 0 below 0.5 and 1 from 0.5 on.
double rounded(const Context& c, P self)
{
    return std::trunc(double(c.v(self)) + 0.5);
}
double zero(const Context&, P)
{
    return 0.0;
}
double percent(const Context& c, P self)
{
    return 100.0 * c.v(self);
}
// Algebraically the same as driveDecibels. For example, v = 0.75 with fine 0.5 gives (36 - 24) *
// 0.5 = 6 dB.
double drive(const Context& c, P self)
{
    return (48.0 * c.v(self) - 24.0) * c.fine();
}
double driveValue(const Context& c, P self)
{
    return map::driveDecibels(c.v(self), c.fine());
}
double adjust(const Context& c, P self)
{
    return c.fine() * (24.0 * c.v(self) - 12.0);
}
double adjustValue(const Context& c, P self)
{
    return map::adjustDecibels(c.v(self), c.fine());
}
// Narrows by the square root of the fine factor, as levelGain does. For example, fine 0.25 and v =
// 1 give 0.5 * 12 = 6 dB.
double level(const Context& c, P self)
{
    return std::sqrt(c.fine()) * (24.0 * c.v(self) - 12.0);
}
double levelValue(const Context& c, P self)
{
    return map::levelDecibels(c.v(self), c.fine());
}
double release(const Context& c, P self)
{
    return map::releaseFactor(c.v(self));
}
double highFreq(const Context& c, P self)
{
    return map::highFreqHz(c.v(self));
}
// Shows twice lowFreqHz, so the range runs from 25 Hz at v = 0 to 400 Hz at v = 1. The displayed
// value is doubled the same way.
double lowFreqShown(const Context& c, P self)
{
    return 2.0 * map::lowFreqHz(c.v(self));
}
// Linear in v over plus and minus the version's satRangeDb, with 0 dB at v = 0.5. The display
// value goes through the version's saturationGain instead.
double satDecibels(const Context& c, P self)
{
    return 2.0 * c.version.satRangeDb * c.v(self) - c.version.satRangeDb;
}
double satGain(const Context& c, P self)
{
    return c.version.saturationGain(c.v(self));
}
double relFactor(const Context& c, P self)
{
    return c.version.releaseFactor(c.v(self));
}
double meterDelay(const Context& c, P self)
{
    return map::meterDelayDisplay(c.v(self));
}
double finePercent(const Context& c, P)
{
    return 100.0 * c.fine();
}
double fineValue(const Context& c, P)
{
    return c.fine();
}
// Reads 0 unless the version can double the rate and the sample rate allows it. Otherwise it is
// the rounded switch value.
double fatValue(const Context& c, P self)
{
    const bool allowed = c.version.hasRateDoubling && allowsRateDoubling(c.sampleRate);
    return allowed ? rounded(c, self) : 0.0;
}
// Snaps to the three positions by routingOf's thresholds. For example, 0.5 falls below 0.66, so it
// is left and gives 0.5.
double leftRightValue(const Context& c, P self)
{
    const map::Routing routing = map::routingOf(c.v(self));
    return routing == map::Routing::both ? 0.0 : (routing == map::Routing::left ? 0.5 : 1.0);
}
double vuIntegration(const Context& c, P self)
{
    return map::vuIntegrationMs(c.v(self));
}
double vuReference(const Context& c, P self)
{
    return map::vuReference(c.v(self));
}
double ppmIntegration(const Context& c, P self)
{
    return map::ppmIntegrationMs(c.v(self));
}
double ppmReturn(const Context& c, P self)
{
    return map::ppmReturnMs(c.v(self));
}
double overThreshold(const Context& c, P self)
{
    return map::overThreshold(c.v(self));
}
double plain(const Context& c, P self)
{
    return c.v(self);
}

// On/off entries have no text number. display passes the raw value to writeOnOff, and the display
// value is the rounded switch.
constexpr Description onOff(const char* name, const char* off, const char* on, Steps steps)
{
    return {name, "", TextKind::onOff, off, on, 0, nullptr, &rounded, steps};
}
// The text function feeds formatFixed with the given decimals; the value function feeds
// displayValue. The two can differ, as for the saturation entries.
constexpr Description numeric(const char* name, const char* label, int decimals, Number text,
                              Number value, Steps steps = Steps::none)
{
    return {name, label, TextKind::number, nullptr, nullptr, decimals, text, value, steps};
}
// Special entries carry no text number: their TextKind branch in display writes the text from the
// raw value or the context.
constexpr Description special(const char* name, const char* label, TextKind kind, Number value,
                              Steps steps = Steps::none)
{
    return {name, label, kind, nullptr, nullptr, 0, nullptr, value, steps};
}

// By meaning, in the order of OrvalonParam.
constexpr Description kTable[kOrvalonParamCount] = {
    onOff(" Process ", " Off ", " On ", Steps::onOff),
    onOff(" Mode", " SingleBnd ", " MultiBand ", Steps::onOff),
    special(" Mono Stereo", "", TextKind::channels, &rounded, Steps::onOff),
    onOff(" Link", " Unlinked ", " Linked ", Steps::onOff),
    numeric(" Drive ", " dB ", 2, &drive, &driveValue),
    numeric(" Knee ", " % ", 1, &percent, &percent),
    numeric(" Speed ", " % ", 1, &percent, &percent),
    numeric(" Release ", " * ", 2, &release, &release),
    numeric(" HighAdjust ", " dB ", 2, &adjust, &adjustValue),
    numeric(" LowAdjust ", " dB ", 2, &adjust, &adjustValue),
    numeric(" HighFreq ", " Hz ", 0, &highFreq, &highFreq),
    numeric(" LowFreq ", " Hz ", 1, &lowFreqShown, &lowFreqShown),
    numeric(" Mix ", " % ", 1, &percent, &percent),
    numeric(" Ceiling ", " dB ", 2, &level, &levelValue),
    numeric(" Output ", " dB ", 2, &level, &levelValue),
    numeric(" LowSat", " dB ", 2, &satDecibels, &satGain),
    numeric(" MidSat ", " dB ", 2, &satDecibels, &satGain),
    numeric(" HighSat ", " dB ", 2, &satDecibels, &satGain),
    numeric(" LowRel ", " * ", 2, &relFactor, &relFactor),
    numeric(" MidRel ", " * ", 2, &relFactor, &relFactor),
    numeric(" HighRel ", " * ", 2, &relFactor, &relFactor),
    special(" Meters ", "", TextKind::meterMode, &zero, Steps::threePositions),
    {" MeterType ", "", TextKind::onOff, " VU ", " PPM ", 0, nullptr, &zero, Steps::onOff},
    special("-", " ms ", TextKind::dash, &meterDelay),
    numeric(" FineTune ", " % ", 0, &finePercent, &fineValue, Steps::fourPositions),
    special(" MeterScale ", " dB ", TextKind::meterScale, &zero, Steps::onOff),
    {" FAT ", "", TextKind::onOff, " Off ", " FAT ", 0, nullptr, &fatValue, Steps::onOff},
    onOff(" Long ", " Off ", " Long ", Steps::onOff),
    onOff(" Auto ", " Off ", " Auto ", Steps::onOff),
    onOff(" Brickwall ", " Off ", " BrickWall ", Steps::onOff),
    special(" L R ", "", TextKind::leftRight, &leftRightValue),
    numeric(" VU Integr ", " ms ", 0, &vuIntegration, &vuIntegration),
    numeric(" VU Refer ", " dBFS ", 1, &vuReference, &vuReference),
    numeric(" PPM Integr ", " ms ", 0, &ppmIntegration, &ppmIntegration),
    numeric(" PPM Return ", " ms ", 0, &ppmReturn, &ppmReturn),
    special(" OverIndic ", " samples ", TextKind::overCount, &overThreshold),
    {" Knob Mode ", " ", TextKind::onOff, " Circular ", " Linear ", 0, nullptr, &plain,
     Steps::none},
    special("-", "-", TextKind::none, &zero), // the selector has no host-facing texts
};

// A version without rate doubling keeps the FAT slot as a bare stored value.
constexpr Description kStoredOnly = special("-", "", TextKind::dash, &fatValue, Steps::onOff);
// Used for host indices that carry no meaning: empty name, label and text, and value 0.
constexpr Description kUnnamed = special("-", "-", TextKind::none, &zero);

// Order matters: unmapped first, then FAT for versions without rate doubling. kStoredOnly's
// fatValue always yields 0 there, since hasRateDoubling is false.
const Description& describe(const OrvalonVersion& version, std::optional<P> meaning)
{
    if (!meaning)
        return kUnnamed;
    if (*meaning == P::Fat && !version.hasRateDoubling)
        return kStoredOnly;
    return kTable[slotOf(*meaning)];
}

// Whenever L R selects a single channel, Mono Stereo shows " L-R " whatever its own value is.
const char* channelsText(const Context& c)
{
    if (map::routingOf(c.v(P::LeftRight)) != map::Routing::both)
        return " L-R ";
    return c.v(P::MonoStereo) >= 0.5f ? " Stereo " : " Mono ";
}

// Splits at thirds of the range.
const char* meterModeText(float v)
{
    return v < 0.3333333f ? " Pre " : (v < 0.6666667f ? " GainRed " : " Post ");
}

const char* leftRightText(float v)
{
    const map::Routing routing = map::routingOf(v);
    return routing == map::Routing::both ? " OO-O"
                                         : (routing == map::Routing::left ? " L " : " R ");
}

} // namespace

// meanings maps each host index to the slot of its meaning, with -1 where none is assigned. Host
// indices outside 0..kIndexLimit - 1 are dropped. If two slots name the same index, the later slot
// overwrites the earlier.
OrvalonParameterTable::OrvalonParameterTable(const OrvalonVersion& description)
    : version(description)
{
    meanings.fill(-1);
    for (std::size_t slot = 0; slot < kOrvalonParamCount; ++slot) {
        const int32_t index = version.hostIndex[slot];
        if (index >= 0 && index < kIndexLimit)
            meanings[static_cast<std::size_t>(index)] = static_cast<int8_t>(slot);
    }
}

// Yields no meaning for negative, too large or unassigned indices; callers then fall back to
// kUnnamed.
std::optional<OrvalonParam> OrvalonParameterTable::meaningOf(int32_t index) const
{
    if (index < 0 || index >= kIndexLimit || meanings[static_cast<std::size_t>(index)] < 0)
        return std::nullopt;
    return static_cast<OrvalonParam>(meanings[static_cast<std::size_t>(index)]);
}

void OrvalonParameterTable::name(int32_t index, char* text) const
{
    describe(version, meaningOf(index)).writeName(text);
}

void OrvalonParameterTable::label(int32_t index, char* text) const
{
    describe(version, meaningOf(index)).writeLabel(text);
}

// Writes nothing when text is null. Without a meaning, v is 0 and describe returns kUnnamed, whose
// none kind writes an empty text.
void OrvalonParameterTable::display(int32_t index, const OrvalonParameterValues& values,
                                    float sampleRate, char* text) const
{
    if (!text)
        return;
    const std::optional<P> meaning = meaningOf(index);
    const Description& entry = describe(version, meaning);
    const Context context{values, version, sampleRate};
    const float v = meaning ? values.get(*meaning) : 0.0f;
    switch (entry.kind) {
    case TextKind::none:
        copyText(text, "", kParameterTextLength);
        return;
    case TextKind::dash:
        copyText(text, "-", kParameterTextLength);
        return;
    case TextKind::onOff:
        entry.writeOnOff(v, text);
        return;
    case TextKind::number:
        // Only kTable entries are of kind number, so a meaning is always present here. The number
        // is narrowed to float before formatting.
        formatFixed(static_cast<float>(entry.textNumber(context, *meaning)), entry.decimals, text);
        return;
    case TextKind::channels:
        copyText(text, channelsText(context), kParameterTextLength);
        return;
    case TextKind::meterMode:
        copyText(text, meterModeText(v), kParameterTextLength);
        return;
    case TextKind::leftRight:
        copyText(text, leftRightText(v), kParameterTextLength);
        return;
    case TextKind::meterScale:
        // The scale switch rounds half up through switchOn, like every other switch.
        copyText(text, map::switchOn(v) ? "-40..+6" : "-20..+3", kParameterTextLength);
        return;
    case TextKind::overCount:
        // The over-threshold text is formatted with float2string rather than with a fixed number
        // of decimals.
        AudioEffect::float2string(static_cast<float>(map::overThreshold(v)), text,
                                  kParameterTextLength);
        return;
    }
}

// Unmapped indices give 0 without consulting any description.
float OrvalonParameterTable::displayValue(int32_t index, const OrvalonParameterValues& values,
                                          float sampleRate) const
{
    const std::optional<P> meaning = meaningOf(index);
    if (!meaning)
        return 0.0f;
    const Context context{values, version, sampleRate};
    return static_cast<float>(describe(version, meaning).displayNumber(context, *meaning));
}

// The description alone decides the properties and whether any are reported.
bool OrvalonParameterTable::properties(int32_t index,
                                       vst2::VstParameterProperties* properties) const
{
    return describe(version, meaningOf(index)).describe(properties);
}

} // namespace jrq
