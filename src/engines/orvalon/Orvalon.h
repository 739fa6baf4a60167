// The Orvalon effect: a stereo look-ahead saturating limiter on the whole signal or on
// three bands, on the effect chain of the plug-in shell and the preset system. One class
// serves both versions; the version's description says where they differ.
//
// Threads: setParameter may run on any thread. It publishes the normalised value at once
// and leaves the derived values and any reset to the processing thread, which applies them
// at the start of its next chunk (or at the next suspend or resume). Meter feeds and over
// flags are atomics written by the processing thread; the processing rate is an atomic.
#pragma once

#include "engines/EngineEffect.h"
#include "engines/orvalon/OrvalonParameterTable.h"
#include "engines/orvalon/OrvalonParameterValues.h"
#include "engines/orvalon/OrvalonProcessor.h"
#include "engines/orvalon/OrvalonVersion.h"

#include <atomic>
#include <memory>
#include <optional>

namespace jrq {

class Orvalon : public EngineEffect<OrvalonProcessor> {
public:
    // Makes the editor of a module that has one; it registers itself with the effect.
    using EditorFactory = AEffEditor* (*)(Orvalon& effect);

    Orvalon(vst2::HostCallback host, const OrvalonVersion& version,
            EditorFactory editorFactory = nullptr);
    ~Orvalon() override;

    void getParameterName(int32_t index, char* text) override;
    void getParameterLabel(int32_t index, char* text) override;
    void getParameterDisplay(int32_t index, char* text) override;
    bool getParameterProperties(int32_t index, vst2::VstParameterProperties* properties) override;

    void suspend() override;
    void resume() override;
    void setSampleRate(float rate) override;

    // For the editor.
    float displayValue(int32_t index);
    float latencySamples();
    float latencyMs();
    int outputRingSize() const;
    int detectorRingSize() const;

    const OrvalonVersion& description() const { return version; }
    // The rate the engine processes at (the host's, held within 22.05..192 kHz).
    float processingRate() const { return publishedRate.load(std::memory_order_relaxed); }

private:
    void applyParameter(int32_t index, float value) override;
    std::optional<float> engineValue(int32_t index) const override;
    void applyChanges() override;
    void runChunk(int n, bool secondInput) override;
    void resetSignalPath();
    void applyFineTune(float value);
    void applyChannelSelector(float value);
    float selectorPosition() const;

    const OrvalonVersion& version;
    OrvalonParameterTable table;
    OrvalonParameterValues values;
    // Written by suspend and resume, read by the display texts and the editor on any thread.
    std::atomic<float> publishedRate{44100.0f};
};

} // namespace jrq
