// One running LV2 plug-in, driven as a host drives it: every port connected to a buffer of
// the host (audio and CV ports to blocks of the largest length, control ports to one value
// each, atom ports to empty sequences), the features it may ask for, audio run in blocks,
// presets and saved states restored through lilv.
#pragma once

#include "lv2host/Lv2Port.h"
#include "lv2host/Lv2World.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/options/options.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace jrq::lv2host {

// Not thread-safe by itself, as a plug-in is not: drive it from one thread at a time.
class Lv2Instance {
public:
    // Instantiates the plug-in for blocks of at most maxBlock frames. Returns null, with the
    // reason in error, when the plug-in needs a feature or an option this host does not give
    // (named in the reason) or refuses to instantiate. The world must outlive the instance.
    static std::unique_ptr<Lv2Instance> create(Lv2World& world, const LilvPlugin* plugin,
                                               double sampleRate, uint32_t maxBlock,
                                               std::string& error);
    ~Lv2Instance();
    Lv2Instance(const Lv2Instance&) = delete;
    Lv2Instance& operator=(const Lv2Instance&) = delete;

    const LilvPlugin* plugin() const { return plugin_; }
    const std::vector<Lv2Port>& ports() const { return ports_; }
    // The port with the symbol, or null.
    const Lv2Port* port(const std::string& symbol) const;
    // The host's value of a control port: an input the plug-in reads at its next run, or an
    // output it wrote at its last. Null for any other port.
    float* control(uint32_t index);
    // What the latency port holds (0 without one): frames, as the plug-in set it at its
    // last run.
    float latency() const;
    size_t audioInputs() const { return audioIn_.size(); }
    size_t audioOutputs() const { return audioOut_.size(); }
    uint32_t maxBlock() const { return maxBlock_; }
    double sampleRate() const { return sampleRate_; }

    // Starts the plug-in afresh with its settings: deactivates it first when it is active.
    void activate();
    void deactivate();
    bool active() const { return active_; }

    // One run of frames (at most maxBlock) on whatever the host's buffers hold, activating
    // the plug-in first if needed. The atom sequences are emptied before it.
    void run(uint32_t frames);
    // Runs frames of every channel through in blocks of at most block frames: input c goes
    // to the c-th audio input (silence where there are fewer channels than inputs), the
    // c-th audio output to output c. Allocates nothing.
    void process(std::span<const float* const> inputs, std::span<float* const> outputs,
                 int64_t frames, uint32_t block);

    // A preset or a saved state: the port values it holds and the plug-in's own state.
    void restore(const LilvState* state);

    LilvInstance* instance() const { return instance_; }
    // Every feature this host gives, null-terminated.
    const LV2_Feature* const* features() const { return features_.data(); }

private:
    Lv2Instance(Lv2World& world, const LilvPlugin* plugin, double sampleRate, uint32_t maxBlock);
    bool checkRequirements(std::string& error) const;
    void connectPorts();
    void emptyAtomSequences();
    static void setPortValue(const char* symbol, void* self, const void* value, uint32_t size,
                             uint32_t type) noexcept;

    Lv2World& world_;
    const LilvPlugin* plugin_;
    std::vector<Lv2Port> ports_;
    double sampleRate_;
    uint32_t maxBlock_;
    LilvInstance* instance_ = nullptr;
    bool active_ = false;

    // The options feature's values live here, where the plug-in may read them at any time.
    int32_t minBlockValue_ = 1;
    int32_t maxBlockValue_;
    float sampleRateValue_;
    std::array<LV2_Options_Option, 5> options_{};
    LV2_Feature optionsFeature_{LV2_OPTIONS__options, nullptr};
    LV2_Feature boundedBlockFeature_{LV2_BUF_SIZE__boundedBlockLength, nullptr};
    std::vector<const LV2_Feature*> features_;

    std::vector<float> controls_;              // one value per port; used by control ports
    std::vector<std::vector<float>> signals_;  // audio, CV and unknown ports: maxBlock each
    std::vector<std::vector<uint64_t>> atoms_; // atom ports; 64-bit words keep them aligned
    std::vector<float*> audioIn_;
    std::vector<float*> audioOut_;
    std::vector<LV2_Atom_Sequence*> atomIn_;
    std::vector<LV2_Atom_Sequence*> atomOut_;
    uint32_t sequenceType_;
    uint32_t chunkType_;
    uint32_t latencyPort_;
};

} // namespace jrq::lv2host
