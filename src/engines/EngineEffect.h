// What the Orvalon and Pimlet effects share around their signal paths: the host's blocks
// taken through the processor in chunks, the over flags latched at the end of each block,
// the meter feeds and over flags handed to the editor, the way into and out of the
// engine's parameter values, and the teardown that closes the editor and keeps the meter
// preferences.
//
// Processor is the engine's host-free signal path: chunk buffers (input, output,
// kMaxChunk), latchOvers() and meterFeeds().
#pragma once

#include "dsp/ChunkedBlock.h"
#include "dsp/MeterFeeds.h"
#include "presets/CPresetSystemEffect.h"
#include "presets/MeterPreferences.h"
#include "presets/NormalisedValue.h"
#include "shell/AEffEditor.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace jrq {

template <typename Processor> class EngineEffect : public CPresetSystemEffect {
public:
    EngineEffect(vst2::HostCallback host, const PresetSystemDescription& description,
                 std::unique_ptr<Processor> signalPath)
        : CPresetSystemEffect(host, description), processor(std::move(signalPath))
    {
    }

    // A host's value is admitted (a value that is not finite changes nothing, the rest is
    // held within 0..1), applied by the engine, then followed by the bank and the editor.
    void setParameter(int32_t index, float hostValue) override
    {
        const std::optional<float> admitted = admittedValue(hostValue);
        if (!admitted)
            return;
        applyParameter(index, *admitted);
        parameterApplied(index, *admitted);
    }
    // Slots the engine keeps no value of keep whatever the current program holds for them.
    float getParameter(int32_t index) override
    {
        if (const std::optional<float> value = engineValue(index))
            return *value;
        if (index >= 0 && index < numParams)
            return programBank().value(getCurrentProgramIndex(), index);
        return 0.0f;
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

    // An admitted value, applied to the engine's own state.
    virtual void applyParameter(int32_t index, float value) = 0;
    // The engine's own value of a slot; nothing for a slot it keeps no value of.
    virtual std::optional<float> engineValue(int32_t index) const = 0;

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
