// A small engine for testing the shell and the preset system through the real entry
// point: five parameters, a bank of four programs, two bank-wide parameters, the six
// meter preferences, and a plain gain as its kernel.
#pragma once

#include "presets/CPresetSystemEffect.h"
#include "shell/AEffEditor.h"

#include <array>
#include <atomic>

namespace jrq::testing {

// Stands in for a real editor: no window, but it sees every parameter change the effect
// passes on, as the controls of a real one would.
class TestGainEditor : public AEffEditor {
public:
    using AEffEditor::AEffEditor;
    void setParameter(int32_t index, float value) override
    {
        ++parameterCalls;
        lastIndex = index;
        lastValue = value;
    }
    int parameterCalls = 0;
    int32_t lastIndex = -1;
    float lastValue = 0.0f;
};

class TestGainEffect : public CPresetSystemEffect {
public:
    static constexpr int32_t kNumParams = 5;
    static constexpr int32_t kNumPrograms = 4;
    static constexpr int32_t kUniqueId = vst2::fourCharCode('J', 'q', 'T', 'g');
    static constexpr int32_t kGain = 1; // 0.5 is unity gain, 1.0 is +6 dB
    static constexpr int32_t kLatency = 3;
    static constexpr const char* kPresetKeyPath = "SOFTWARE\\Quvox\\TestGain10";

    explicit TestGainEffect(vst2::HostCallback host);
    ~TestGainEffect() override;

    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;
    void getParameterName(int32_t index, char* text) override;
    void getParameterLabel(int32_t index, char* text) override;
    void getParameterDisplay(int32_t index, char* text) override;

    void processReplacing(float** inputs, float** outputs, int32_t frames) override;
    void processDoubleReplacing(double** inputs, double** outputs, int32_t frames) override;

    static void fillFactoryBank(ProgramBank& bank);

private:
    template <typename Sample> void process(Sample** inputs, Sample** outputs, int32_t frames);

    std::array<std::atomic<float>, kNumParams> values{};
    std::array<std::atomic<float>, 6> meterPreferences{};
};

} // namespace jrq::testing
