#include "engines/orvalon/Orvalon.h"

#include "dsp/SampleRates.h"
#include "engines/orvalon/OrvalonMapping.h"
#include "shell/AEffEditor.h"

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

using P = OrvalonParam;
namespace map = orvalon_mapping;

PresetSystemDescription presetSystemOf(const OrvalonVersion& version)
{
    return {version.uniqueId,           version.numParams,     version.numPrograms,
            version.bankWideParameters, version.presetKeyPath, version.fillFactoryPrograms,
            version.effectName,         version.productString};
}

} // namespace

Orvalon::Orvalon(vst2::HostCallback host, const OrvalonVersion& description,
                 EditorFactory editorFactory)
    : EngineEffect(host, presetSystemOf(description),
                   std::make_unique<OrvalonProcessor>(description)),
      version(description), table(description)
{
    applyMeterPreferences();
    setUpStereoDescriptor(latencySamples());
    askHostForLatencyAndBlockSize();
    if (editorFactory)
        editorFactory(*this);
    // Every instance starts without rate doubling until a program asks for it.
    values.store(P::Fat, 0.0f);
    values.markChanged(OrvalonParameterValues::kEverything);
    loadDefaultsAndFirstProgram();
    suspend();
    resume();
}

Orvalon::~Orvalon()
{
    closeEditorAndStorePreferences(true);
}

void Orvalon::applyParameter(int32_t index, float value)
{
    if (const std::optional<P> meaning = table.meaningOf(index)) {
        switch (*meaning) {
        case P::MeterDelay:
            values.set(P::MeterDelay, map::meterDelayValue(value));
            break;
        case P::OverIndicator:
            values.set(P::OverIndicator, map::overIndicatorValue(value));
            break;
        case P::FineTune:
            applyFineTune(value);
            break;
        case P::ChannelSelector:
            applyChannelSelector(value);
            break;
        default:
            values.set(*meaning, value);
            break;
        }
    }
}

// The gain parameters take their range from FineTune, so each is applied again, in this
// order, through the full path (bank and editor included).
void Orvalon::applyFineTune(float value)
{
    values.set(P::FineTune, value);
    for (P gain : {P::Ceiling, P::Drive, P::HighAdjust, P::LowAdjust, P::Output})
        setParameter(version.indexOf(gain), values.get(gain));
}

// Mono, L, R or Stereo in one control. Moving it to another position restarts the signal
// path; the two parameters it stands for are written without any notification, since the
// editor reports them to the host itself.
void Orvalon::applyChannelSelector(float value)
{
    const float previous = values.get(P::ChannelSelector);
    if (std::trunc(100.0 * value) != std::trunc(100.0 * previous))
        values.markChanged(OrvalonParameterValues::bit(P::ChannelSelector));
    values.store(P::ChannelSelector, value);
    const map::ChannelMode mode = map::channelModeOf(value);
    values.store(P::MonoStereo, mode.monoStereo);
    values.store(P::LeftRight, mode.leftRight);
}

float Orvalon::selectorPosition() const
{
    return map::selectorOf(values.get(P::MonoStereo), values.get(P::LeftRight));
}

std::optional<float> Orvalon::engineValue(int32_t index) const
{
    const std::optional<P> meaning = table.meaningOf(index);
    if (!meaning)
        return std::nullopt;
    return *meaning == P::ChannelSelector ? selectorPosition() : values.get(*meaning);
}

void Orvalon::getParameterName(int32_t index, char* text)
{
    table.name(index, text);
}

void Orvalon::getParameterLabel(int32_t index, char* text)
{
    table.label(index, text);
}

void Orvalon::getParameterDisplay(int32_t index, char* text)
{
    table.display(index, values, processingRate(), text);
}

bool Orvalon::getParameterProperties(int32_t index, vst2::VstParameterProperties* properties)
{
    return table.properties(index, properties);
}

float Orvalon::displayValue(int32_t index)
{
    return table.displayValue(index, values, processingRate());
}

int Orvalon::outputRingSize() const
{
    return OrvalonProcessor::outputRingSizeFor(version, processingRate());
}

int Orvalon::detectorRingSize() const
{
    return outputRingSize() / 2;
}

float Orvalon::latencySamples()
{
    return static_cast<float>(outputRingSize() + version.latencyBeyondRing);
}

float Orvalon::latencyMs()
{
    return latencySamples() * 1000.0f / kPlausibleRates.orFallback(processingRate());
}

// The host's rate is held within the host rates; every rate-dependent value, ring and
// state then starts afresh, and the editor's side reads the new rate.
void Orvalon::resetSignalPath()
{
    sampleRate = kHostRates.clamp(sampleRate);
    publishedRate.store(sampleRate, std::memory_order_relaxed);
    processor->resetForRate(values, sampleRate);
    setInitialDelay(static_cast<int32_t>(latencySamples()));
}

void Orvalon::suspend()
{
    resetSignalPath();
    if (editor)
        editor->resetMeterDisplays();
}

void Orvalon::resume()
{
    resetSignalPath();
    if (editor)
        editor->refreshLatencyDisplays();
}

void Orvalon::setSampleRate(float rate)
{
    sampleRate = rate;
    suspend();
    resume();
}

void Orvalon::applyChanges()
{
    processor->applyChanges(values);
}

void Orvalon::runChunk(int n, bool /*secondInput*/)
{
    processor->runChunk(values, n);
}

} // namespace jrq
