// The Pimlet effect: a stereo single-band look-ahead saturating limiter with fixed-corner
// tone shaping, on the effect chain of the plug-in shell and the preset system.
//
// Threads: setParameter may run on any thread. It publishes the normalised value at once
// and leaves the derived values and any reset to the processing thread, which applies them
// at the start of its next chunk (or at the next suspend or resume). Meter feeds, over
// flags, the channel arrangement and the processing rate are atomics.
#pragma once

#include "engines/EngineEffect.h"
#include "engines/pimlet/PimletParameterValues.h"
#include "engines/pimlet/PimletProcessor.h"

#include <atomic>
#include <memory>
#include <optional>

namespace jrq {

class Pimlet : public EngineEffect<PimletProcessor> {
public:
    // Makes the editor of a module that has one; it registers itself with the effect.
    using EditorFactory = AEffEditor* (*)(Pimlet& effect);

    explicit Pimlet(vst2::HostCallback host, EditorFactory editorFactory = nullptr);
    ~Pimlet() override;

    void getParameterName(int32_t index, char* text) override;
    void getParameterLabel(int32_t index, char* text) override;
    void getParameterDisplay(int32_t index, char* text) override;
    bool getParameterProperties(int32_t index, vst2::VstParameterProperties* properties) override;

    void suspend() override;
    void resume() override;
    bool setSpeakerArrangement(vst2::VstSpeakerArrangement* input,
                               vst2::VstSpeakerArrangement* output) override;

    // For the editor.
    float displayValue(int32_t index);
    float latencySamples();
    float latencyMs();

    // The rate the kernels run at (the host's, or 44.1 kHz outside 22.05..192 kHz).
    float processingRate() const { return kernelRate.load(std::memory_order_relaxed); }

private:
    // Only the channels of the host's arrangement count.
    bool secondInputAllowed() const override { return stereoInput.load(std::memory_order_relaxed); }
    bool secondOutputAllowed() const override
    {
        return stereoOutput.load(std::memory_order_relaxed);
    }
    void applyParameter(int32_t index, float value) override;
    std::optional<float> engineValue(int32_t index) const override;
    void applyChanges() override;
    void runChunk(int n, bool secondInput) override;
    void restart();

    PimletParameterValues values;
    std::atomic<float> kernelRate{44100.0f};
    std::atomic<bool> stereoInput{true};
    std::atomic<bool> stereoOutput{true};
};

} // namespace jrq
