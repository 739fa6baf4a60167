/*
 * Keeps a bank of named programs behind the single program the host sees. It also holds an
 * untouched factory copy of the bank, a state-chunk buffer whose size is fixed by the layout, and
 * preset operations bound to the per-user settings store. Values reach the bank through
 * setParameter, and through parameterApplied, where each engine's own setParameter ends.
 * setCurrentProgram replays a program through the virtual setParameter with the loading flag
 * raised, so that replay does not write back into the bank. getChunk and setChunk carry the whole
 * bank through StateChunk. Engine constructors and destructors use the protected helpers for
 * meters, channels, latency and defaults.
 */
#include "presets/CPresetSystemEffect.h"

#include "dsp/SampleRates.h"
#include "presets/MeterPreferences.h"
#include "presets/NormalisedValue.h"
#include "presets/PresetView.h"
#include "presets/StateChunk.h"
#include "shell/AEffEditor.h"
#include "shell/TextCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace jrq {
namespace {
// Without a settings store nothing here can work; treat it like any failed allocation,
// which makes the entry point answer null.
std::unique_ptr<SettingsStore> requireStore(std::unique_ptr<SettingsStore> store)
{
    // A null store becomes bad_alloc, so the constructor fails like any failed allocation.
    if (!store)
        throw std::bad_alloc();
    return store;
}
} // namespace

// Members are built in their declared order, so layout exists before chunk takes its size from it,
// and store exists before operations binds to it. Null name texts become empty strings. The host
// is told of one program only.
CPresetSystemEffect::CPresetSystemEffect(vst2::HostCallback host,
                                         const PresetSystemDescription& description)
    : AudioEffectX(host, 1, description.numParams), layout{description.uniqueId,
                                                           description.numParams,
                                                           description.numPrograms},
      bankWide(description.bankWideParameters.begin(), description.bankWideParameters.end()),
      fillFactoryPrograms(description.fillFactoryPrograms),
      effectName(description.effectName ? description.effectName : ""),
      productString(description.productString ? description.productString : ""),
      store(requireStore(SettingsStore::forCurrentUser())),
      bank(description.numPrograms, description.numParams),
      factory(description.numPrograms, description.numParams), chunk(layout.chunkSize()),
      operations(*this, *store, description.presetKeyPath)
{
    // With programs as chunks, the host saves and restores state through getChunk and setChunk.
    programsAreChunks(true);
    setUniqueID(description.uniqueId);
    // The factory copy is filled once here and kept as shipped; initFactoryPrograms then fills the
    // working bank the same way.
    if (fillFactoryPrograms)
        fillFactoryPrograms(factory);
    initFactoryPrograms();
}

CPresetSystemEffect::~CPresetSystemEffect()
{
    operations.saveFileLocations();
}

void CPresetSystemEffect::initFactoryPrograms()
{
    if (fillFactoryPrograms)
        fillFactoryPrograms(bank);
}

bool CPresetSystemEffect::isBankWideParameter(int32_t index) const
{
    return std::find(bankWide.begin(), bankWide.end(), index) != bankWide.end();
}

void CPresetSystemEffect::setCurrentProgram(int32_t index)
{
    // An index outside the bank leaves the current program unchanged.
    if (!bank.containsProgram(index))
        return;
    // The index is stored before the replay, so each setParameter writes into the program being
    // loaded. The flag tells parameterApplied to leave the bank alone until every value is in.
    loadingProgram.store(true, std::memory_order_relaxed);
    // The host's program number stays 0 whatever the bank index is.
    curProgram = 0;
    currentIndex.store(index, std::memory_order_relaxed);
    for (int32_t param = 0; param < layout.numParams; ++param)
        setParameter(param, bank.value(index, param));
    updateDisplay();
    loadingProgram.store(false, std::memory_order_relaxed);
}

void CPresetSystemEffect::setCurrentProgramName(const char* text)
{
    curProgram = 0;
    // A null text keeps the old name but still refreshes the host's display.
    if (text)
        bank.setName(getCurrentProgramIndex(), text);
    updateDisplay();
}

void CPresetSystemEffect::loadDefaults()
{
    operations.loadDefaults();
}

void CPresetSystemEffect::setProgramName(char* name)
{
    // The name is cut to kProgramNameSize characters, and the extra zeroed byte keeps the cut text
    // terminated.
    char cut[kProgramNameSize + 1] = {};
    copyText(cut, name, kProgramNameSize);
    bank.setName(getCurrentProgramIndex(), cut);
    if (view)
        view->showProgramName(cut);
}

void CPresetSystemEffect::getProgramName(char* name)
{
    // The stored name is copied with its terminator, kProgramNameSize + 1 bytes in all, so the
    // caller's buffer must hold that many.
    if (name)
        std::memcpy(name, bank.name(getCurrentProgramIndex()).data(), kProgramNameSize + 1);
}

bool CPresetSystemEffect::getProgramNameIndexed(int32_t, int32_t index, char* text)
{
    // The category is not used; a null buffer or an index outside the bank gives false.
    if (!text || !bank.containsProgram(index))
        return false;
    std::memcpy(text, bank.name(index).data(), kProgramNameSize + 1);
    return true;
}

void CPresetSystemEffect::setParameter(int32_t index, float value)
{
    // A value that admittedValue refuses leaves the bank unchanged.
    if (const std::optional<float> admitted = admittedValue(value))
        bank.setValue(getCurrentProgramIndex(), index, *admitted);
}

void CPresetSystemEffect::parameterApplied(int32_t index, float value)
{
    // The engines pass values they have admitted already; the bank and the editor hold to
    // the same rule whoever calls.
    const std::optional<float> admitted = admittedValue(value);
    if (!admitted)
        return;
    // The qualified call skips virtual dispatch, which would lead back into the engine's override
    // and here again. During a load the bank is left alone, but the editor still follows each
    // value.
    if (!isLoadingProgram()) {
        CPresetSystemEffect::setParameter(index, *admitted);
        // A bank-wide value is copied into every program, so switching programs does not change
        // it.
        if (isBankWideParameter(index))
            bank.setValueInAllPrograms(index, *admitted);
    }
    if (editor)
        editor->setParameter(index, *admitted);
}

int32_t CPresetSystemEffect::getChunk(void** data, bool)
{
    if (!data)
        return 0;
    // The host gets a pointer into the member buffer, whose size was fixed at construction, and
    // each call rewrites its contents.
    StateChunk(layout).write(bank, getCurrentProgramIndex(), chunk);
    *data = chunk.data();
    return static_cast<int32_t>(chunk.size());
}

int32_t CPresetSystemEffect::setChunk(void* data, int32_t byteSize, bool)
{
    // Only a block of exactly the chunk's size is read; anything else gives -1.
    if (!data || byteSize < 0 || static_cast<std::size_t>(byteSize) != chunk.size())
        return -1;
    // The host may hand back the very block getChunk gave it, so the copy may overlap.
    std::memmove(chunk.data(), data, chunk.size());
    const StateChunk::ReadResult result = StateChunk(layout).read(chunk, bank, &factory);
    switch (result.outcome) {
    case StateChunk::Outcome::rejected:
        return -1;
    case StateChunk::Outcome::ignored:
        return 0;
    case StateChunk::Outcome::taken:
        // Only a taken chunk that names a current program replays it into the engine.
        if (result.currentProgram)
            setCurrentProgram(*result.currentProgram);
        return 0;
    }
    // Every outcome returns inside the switch; this return only satisfies the compiler.
    return 0;
}

bool CPresetSystemEffect::getEffectName(char* name)
{
    copyText(name, effectName, vst2::kVstMaxEffectNameLen);
    return true;
}

bool CPresetSystemEffect::getVendorString(char* text)
{
    copyText(text, "www.quvox-audio.com", vst2::kVstMaxVendorStrLen);
    return true;
}

bool CPresetSystemEffect::getProductString(char* text)
{
    copyText(text, productString, vst2::kVstMaxProductStrLen);
    return true;
}

namespace {
// Pin 0 is the stereo pair's first channel, pin 1 its second; only label and flags are set.
bool describePin(int32_t index, const char* direction, vst2::VstPinProperties* properties)
{
    if (!properties || index < 0 || index > 1)
        return false;
    // Pin 0 on input is labelled "My 1 In".
    std::snprintf(properties->label, sizeof properties->label, "My %1d %s", index + 1, direction);
    properties->flags =
        index == 0 ? (vst2::kVstPinIsActive | vst2::kVstPinIsStereo) : vst2::kVstPinIsActive;
    return true;
}
} // namespace

bool CPresetSystemEffect::getInputProperties(int32_t index, vst2::VstPinProperties* properties)
{
    return describePin(index, "In", properties);
}

bool CPresetSystemEffect::getOutputProperties(int32_t index, vst2::VstPinProperties* properties)
{
    return describePin(index, "Out", properties);
}

void CPresetSystemEffect::applyMeterPreferences()
{
    const MeterPreferences preferences(*store);
    // Each stored meter preference is set on the parameter that parameterIndex gives for its slot.
    for (int slot = 0; slot < MeterPreferences::kCount; ++slot)
        setParameter(MeterPreferences::parameterIndex(slot, layout.numParams),
                     preferences.read(slot));
}

void CPresetSystemEffect::storeMeterPreferences(std::span<const float> values, bool writeKnobMode)
{
    // A span of the wrong length is ignored, and nothing is written.
    if (values.size() != MeterPreferences::kCount)
        return;
    MeterPreferences(*store).writeAll(values.first<MeterPreferences::kCount>(), writeKnobMode);
}

void CPresetSystemEffect::setUpStereoDescriptor(double latencySamples)
{
    setNumInputs(2);
    setNumOutputs(2);
    canProcessReplacing(true);
    canDoubleReplacing(true);
    // The latency is truncated toward zero, so 63.9 samples become 63.
    setInitialDelay(static_cast<int32_t>(latencySamples));
}

void CPresetSystemEffect::askHostForLatencyAndBlockSize()
{
    hostOutputLatency = getOutputLatency();
    updateBlockSize();
    // Hosts that report nothing useful leave us with workable values.
    sampleRate = kHostRates.clamp(sampleRate);
    if (blockSize < 1)
        blockSize = 256;
}

void CPresetSystemEffect::loadDefaultsAndFirstProgram()
{
    // The defaults come from the preset operations, and program 0 is then replayed into the
    // engine.
    loadDefaults();
    setCurrentProgram(0);
}

} // namespace jrq
