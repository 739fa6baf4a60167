/*
 * Implements the Pimlet effect on EngineEffect. Parameter values go into a PimletParameterValues
 * store, and PimletParameterTable supplies the names, labels, display texts and properties.
 * suspend and resume both go through restart, which resets the processor with the current values,
 * stores the rate the processor chose and reports the latency to the host. The speaker arrangement
 * sets the atomic flags that the channel checks read. Chunk processing passes straight to the
 * processor.
 */
#include "engines/pimlet/Pimlet.h"

#include "dsp/SampleRates.h"
#include "engines/pimlet/PimletFactoryPrograms.h"
#include "engines/pimlet/PimletMapping.h"
#include "engines/pimlet/PimletParameterTable.h"
#include "shell/AEffEditor.h"

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

using namespace pimlet;

// Positional initialisation, so the order must match PresetSystemDescription's members.
const PresetSystemDescription kPresetSystem = {
    kUniqueId,
    kNumParams,
    kNumPrograms,
    kBankWideParameters,
    "SOFTWARE\\Quvox\\Pimlet10",
    fillPimletFactoryPrograms,
    "JRQ Pimlet",
    "JRQ Pimlet - analog track saturation & compression emulator"};

} // namespace

Pimlet::Pimlet(vst2::HostCallback host, EditorFactory editorFactory)
    : EngineEffect(host, kPresetSystem, std::make_unique<PimletProcessor>())
{
    applyMeterPreferences();
    // No restart has run yet, so the latency here is computed for the initial 44100 Hz kernel
    // rate.
    setUpStereoDescriptor(latencySamples());
    askHostForLatencyAndBlockSize();
    // A module without an editor leaves the has-editor flag clear.
    if (editorFactory)
        editorFactory(*this);
    loadDefaultsAndFirstProgram();
    // Resets the processor with the values just loaded.
    suspend();
}

Pimlet::~Pimlet()
{
    // Pimlet offers no knob-mode setting of its own.
    closeEditorAndStorePreferences(false);
}

void Pimlet::applyParameter(int32_t index, float value)
{
    // Indices that are not stored are ignored. OverIndicator is stored in its mapped form, and
    // every other value is stored as it arrives.
    if (PimletParameterTable::isStored(index))
        values.set(index,
                   index == OverIndicator ? pimlet_mapping::overIndicatorValue(value) : value);
}

std::optional<float> Pimlet::engineValue(int32_t index) const
{
    if (!PimletParameterTable::isStored(index))
        return std::nullopt;
    return values.get(index);
}

void Pimlet::getParameterName(int32_t index, char* text)
{
    PimletParameterTable::name(index, text);
}

void Pimlet::getParameterLabel(int32_t index, char* text)
{
    PimletParameterTable::label(index, text);
}

void Pimlet::getParameterDisplay(int32_t index, char* text)
{
    PimletParameterTable::display(index, values, text);
}

bool Pimlet::getParameterProperties(int32_t index, vst2::VstParameterProperties* properties)
{
    return PimletParameterTable::properties(index, properties);
}

float Pimlet::displayValue(int32_t index)
{
    return PimletParameterTable::displayValue(index, values);
}

float Pimlet::latencySamples()
{
    return static_cast<float>(PimletProcessor::latencyFor(processingRate()));
}

float Pimlet::latencyMs()
{
    const float rate = processingRate();
    // An implausible rate is replaced by the fallback, so the division stays finite. For example,
    // 96 samples at 48000 Hz give 2 ms.
    const float shownRate = kPlausibleRates.orFallback(rate);
    return latencySamples() * 1000.0f / shownRate;
}

// Suspend and resume both leave the same clean state at the rate resume chooses (resume
// goes through suspend first), so each is one full reset.
void Pimlet::suspend()
{
    restart();
    if (editor)
        editor->resetMeterDisplays();
}

void Pimlet::resume()
{
    restart();
    if (editor)
        editor->refreshLatencyDisplays();
}

void Pimlet::restart()
{
    // The processor receives the host rate and may settle on a different one.
    processor->reset(values, sampleRate);
    // Storing it atomically lets the editor read processingRate and latencySamples.
    kernelRate.store(processor->sampleRate(), std::memory_order_relaxed);
    // Truncated to whole samples for the host.
    setInitialDelay(static_cast<int32_t>(latencySamples()));
}

bool Pimlet::setSpeakerArrangement(vst2::VstSpeakerArrangement* input,
                                   vst2::VstSpeakerArrangement* output)
{
    const int32_t inputs = input ? input->numChannels : 0;
    const int32_t outputs = output ? output->numChannels : 0;
    // For example, 1 input and 2 outputs is supported, with stereoInput false and stereoOutput
    // true. A missing arrangement counts as 0 channels, so it is unsupported, and both flags fall
    // back to stereo.
    const bool supported = inputs >= 1 && inputs <= 2 && outputs >= inputs && outputs <= 2;
    stereoInput.store(!supported || inputs == 2, std::memory_order_relaxed);
    stereoOutput.store(!supported || outputs == 2, std::memory_order_relaxed);
    return supported;
}

void Pimlet::applyChanges()
{
    processor->applyChanges(values);
}

void Pimlet::runChunk(int n, bool secondInput)
{
    // StereoMono and MeterScale are read fresh on every chunk.
    processor->runChunk(n, values.get(StereoMono), values.get(MeterScale), secondInput);
}

} // namespace jrq
