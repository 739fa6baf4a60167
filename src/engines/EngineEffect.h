// What the Orvalon and Pimlet effects share around their signal paths: the host's blocks
// taken through the processor in chunks, the over flags latched at the end of each block,
// the meter feeds and over flags handed to the editor, and the teardown that closes the
// editor and keeps the meter preferences.
//
// Processor is the engine's host-free signal path: chunk buffers (input, output,
// kMaxChunk), latchOvers() and meterFeeds().
#pragma once

#include "dsp/ChunkedBlock.h"
#include "dsp/MeterFeeds.h"
#include "presets/CPresetSystemEffect.h"
#include "presets/MeterPreferences.h"
#include "shell/AEffEditor.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace jrq {

template <typename Processor> class EngineEffect : public CPresetSystemEffect {
public:
    EngineEffect(vst2::HostCallback host, const PresetSystemDescription& description,
                 std::unique_ptr<Processor> signalPath)
        : CPresetSystemEffect(host, description), processor(std::move(signalPath))
    {
    }

    void processReplacing(float** inputs, float** outputs, int32_t frames) override
    {
        process(inputs, outputs, frames);
    }
    void processDoubleReplacing(double** inputs, double** outputs, int32_t frames) override
    {
        process(inputs, outputs, frames);
    }

    // For the editor.
    // The meters' ballistics run on the editor's thread, over what the processing thread
    // has handed over; the readings are brought up to date before they are read.
    void updateMeters() { processor->meterFeeds().update(); }
    float meterLeft() { return meterReading(0); }
    float meterRight() { return meterReading(1); }
    // Reads an over flag and clears it in one step, so no over is lost.
    bool takeOverLeft() { return processor->meterFeeds().takeOver(0); }
    bool takeOverRight() { return processor->meterFeeds().takeOver(1); }
    void setMeteringActive(bool active) { processor->meterFeeds().setActive(active); }

protected:
    // Where an engine's destructor starts, while the engine's parts still exist: the editor
    // reads them while its window is open (it is deleted later, by the effect's base), and
    // the meter preferences, the six parameters numbered past the engine's own, are written
    // back. An engine that offers no knob-mode setting of its own leaves the stored choice
    // alone.
    void closeEditorAndStorePreferences(bool writesKnobMode)
    {
        if (editor)
            editor->close();
        std::array<float, MeterPreferences::kCount> preferences{};
        for (int slot = 0; slot < MeterPreferences::kCount; ++slot)
            preferences[static_cast<std::size_t>(slot)] =
                getParameter(MeterPreferences::parameterIndex(slot, numParams));
        storeMeterPreferences(preferences, writesKnobMode);
    }

    // Whether a second pin that is present and connected may carry a channel of its own.
    virtual bool secondInputAllowed() const { return true; }
    virtual bool secondOutputAllowed() const { return true; }
    // Before each chunk: the pending parameter changes.
    virtual void applyChanges() = 0;
    // One chunk of n frames; secondInput tells whether input(1) holds a channel of its own
    // or a copy of the first.
    virtual void runChunk(int n, bool secondInput) = 0;

    std::unique_ptr<Processor> processor;

private:
    float meterReading(int side)
    {
        updateMeters();
        return processor->meterFeeds().meter(side);
    }

    template <typename Sample> void process(Sample** inputs, Sample** outputs, int32_t frames)
    {
        const Sample* inLeft = inputs ? inputs[0] : nullptr;
        Sample* outLeft = outputs ? outputs[0] : nullptr;
        if (inLeft && outLeft && frames > 0) {
            // A second pin that is missing, not connected or not allowed falls back to the
            // first.
            const bool secondInput = inputs[1] && isInputConnected(1) && secondInputAllowed();
            const bool secondOutput = outputs[1] && isOutputConnected(1) && secondOutputAllowed();
            const Sample* inRight = secondInput ? inputs[1] : inLeft;
            Sample* outRight = secondOutput ? outputs[1] : outLeft;
            runInChunks(
                *processor, inLeft, inRight, outLeft, outRight, frames, [&] { applyChanges(); },
                [&](int n) { runChunk(n, secondInput); });
        }
        processor->latchOvers();
    }
};

} // namespace jrq
