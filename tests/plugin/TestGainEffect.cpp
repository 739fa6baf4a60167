/*
 * Implements the test engine: a stereo gain whose factor is twice the Gain parameter, five
 * parameter values and six meter-preference slots held in atomics, and a factory bank of four
 * programs handed to the preset system through a static description. The constructor applies the
 * meter preferences, sets up the stereo layout, asks the host for latency and block size,
 * registers the window-less editor and loads the first program. The destructor writes the six
 * meter slots back. setParameter and getParameter share one index mapping, in which indices past
 * the program's parameters reach the meter slots. Single and double precision both run through one
 * template kernel.
 */
#include "TestGainEffect.h"

#include "presets/MeterPreferences.h"
#include "shell/AEffEditor.h"
#include "shell/TextCopy.h"

#include <cmath>

namespace jrq::testing {
namespace {

// Parameters 0 and 2 are bank-wide, so a change to one of them is written into every program.
constexpr int32_t kBankWide[] = {0, 2};
constexpr const char* kNames[TestGainEffect::kNumParams] = {"Process", "Gain", "Meters", "Tone",
                                                            "Mix"};
// These labels follow the same index order as kNames.
constexpr const char* kLabels[TestGainEffect::kNumParams] = {"", "dB", "", "", "%"};

struct FactoryProgram {
    const char* name;
    float values[TestGainEffect::kNumParams];
};

// Values with short bit patterns, so that golden records stay readable.
constexpr FactoryProgram kFactory[TestGainEffect::kNumPrograms] = {
    {"Unity", {0.0f, 0.5f, 1.0f, 0.25f, 1.0f}},
    {"Louder", {0.0f, 1.0f, 1.0f, 0.5f, 1.0f}},
    {"Quieter", {0.0f, 0.25f, 1.0f, 0.75f, 0.5f}},
    {"A name of 24 characters!", {1.0f, 0.5f, 0.0f, 0.0f, 0.0f}},
};

// fillFactoryBank goes in as a function pointer, through which the preset system fills a bank with
// the factory programs.
const PresetSystemDescription kDescription{
    TestGainEffect::kUniqueId,
    TestGainEffect::kNumParams,
    TestGainEffect::kNumPrograms,
    kBankWide,
    TestGainEffect::kPresetKeyPath,
    &TestGainEffect::fillFactoryBank,
    "JRQ TestGain",
    "JRQ TestGain - gain for testing the plug-in shell",
};

} // namespace

// Copies each factory name and all five values. "A name of 24 characters!" is exactly at the name
// limit.
void TestGainEffect::fillFactoryBank(ProgramBank& bank)
{
    for (int32_t program = 0; program < kNumPrograms; ++program) {
        bank.setName(program, kFactory[program].name);
        for (int32_t param = 0; param < kNumParams; ++param)
            bank.setValue(program, param, kFactory[program].values[param]);
    }
}

TestGainEffect::TestGainEffect(vst2::HostCallback host) : CPresetSystemEffect(host, kDescription)
{
    // The editor is registered before loadDefaultsAndFirstProgram, so that it too receives the
    // first program's values. The calls end with suspend(), which leaves the effect suspended.
    applyMeterPreferences();
    setUpStereoDescriptor(kLatency);
    askHostForLatencyAndBlockSize();
    new TestGainEditor(this); // registers itself; the effect owns it
    loadDefaultsAndFirstProgram();
    suspend();
    resume();
    suspend();
}

TestGainEffect::~TestGainEffect()
{
    // Six slots, the size of meterPreferences.
    float preferences[6];
    for (std::size_t slot = 0; slot < meterPreferences.size(); ++slot)
        preferences[slot] = meterPreferences[slot].load(std::memory_order_relaxed);
    storeMeterPreferences(preferences, true);
}

void TestGainEffect::setParameter(int32_t index, float value)
{
    // Non-finite values are dropped before anything is stored, so neither the engine nor
    // parameterApplied sees them.
    if (!std::isfinite(value))
        return;
    if (index >= 0 && index < kNumParams)
        values[static_cast<std::size_t>(index)].store(value, std::memory_order_relaxed);
    // With kNumParams = 5, index 5 gives slot -1 and reaches nothing. Indices 6 to 11 reach meter
    // slots 0 to 5. Any other index is kept by neither array.
    const int32_t slot = index - kNumParams - 1;
    if (slot >= 0 && slot < static_cast<int32_t>(meterPreferences.size()))
        meterPreferences[static_cast<std::size_t>(slot)].store(value, std::memory_order_relaxed);
    // This is reached by every finite value, whatever its index.
    parameterApplied(index, value);
}

float TestGainEffect::getParameter(int32_t index)
{
    if (index >= 0 && index < kNumParams)
        return values[static_cast<std::size_t>(index)].load(std::memory_order_relaxed);
    const int32_t slot = index - kNumParams - 1;
    if (slot >= 0 && slot < static_cast<int32_t>(meterPreferences.size()))
        return meterPreferences[static_cast<std::size_t>(slot)].load(std::memory_order_relaxed);
    // Indices outside both ranges read as 0.
    return 0.0f;
}

void TestGainEffect::getParameterName(int32_t index, char* text)
{
    // Out-of-range indices get an empty string.
    copyText(text, index >= 0 && index < kNumParams ? kNames[index] : "", 12);
}

void TestGainEffect::getParameterLabel(int32_t index, char* text)
{
    copyText(text, index >= 0 && index < kNumParams ? kLabels[index] : "", 12);
}

void TestGainEffect::getParameterDisplay(int32_t index, char* text)
{
    // The display reads through getParameter, so meter slots display their stored value and
    // unknown indices show 0.
    float2string(getParameter(index), text, 8);
}

template <typename Sample>
void TestGainEffect::process(Sample** inputs, Sample** outputs, int32_t frames)
{
    if (!inputs || !outputs)
        return;
    // The gain is read once per call, so a concurrent setParameter takes effect from the next
    // block. 0.5 gives 1.0, 0.75 gives 1.5 and 1.0 gives 2.0.
    const double gain = 2.0 * values[kGain].load(std::memory_order_relaxed);
    // Only two channels are handled. A null channel pointer is skipped and that output is left
    // untouched.
    for (int channel = 0; channel < 2; ++channel) {
        const Sample* in = inputs[channel];
        Sample* out = outputs[channel];
        if (!in || !out)
            continue;
        for (int32_t i = 0; i < frames; ++i) {
            // Non-finite input is replaced by 0. The product is formed in double and converted
            // back to Sample.
            const double x = std::isfinite(in[i]) ? static_cast<double>(in[i]) : 0.0;
            out[i] = static_cast<Sample>(x * gain);
        }
    }
}

void TestGainEffect::processReplacing(float** inputs, float** outputs, int32_t frames)
{
    process(inputs, outputs, frames);
}

void TestGainEffect::processDoubleReplacing(double** inputs, double** outputs, int32_t frames)
{
    process(inputs, outputs, frames);
}

} // namespace jrq::testing
