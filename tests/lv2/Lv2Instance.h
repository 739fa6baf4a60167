// One running LV2 plug-in, driven as a host drives it: every port connected to a buffer of
// the host, controls set by symbol, audio rendered in blocks, presets and states loaded and
// saved through lilv, and the state interface called directly where a test must hand the
// plug-in bytes no host would write.
#pragma once

#include "Lv2World.h"

#include <lv2/state/state.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace jrq::lv2::test {

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
};

class Lv2Instance {
public:
    // Check ok(): the plug-in may refuse to instantiate.
    Lv2Instance(Lv2World& world, const LilvPlugin* plugin, double sampleRate);
    ~Lv2Instance();
    Lv2Instance(const Lv2Instance&) = delete;
    Lv2Instance& operator=(const Lv2Instance&) = delete;

    bool ok() const { return instance_ != nullptr; }
    // What the host hands a UI that asks for instance access.
    LV2_Handle handle() const { return lilv_instance_get_handle(instance_); }

    // Control ports by symbol; a symbol the plug-in does not have fails the test.
    void set(const std::string& symbol, float value);
    float get(const std::string& symbol) const;
    float latency() const { return get("latency"); }
    // The host's buffer of a control port, to write without looking the symbol up.
    float* control(const std::string& symbol);

    // Activates the plug-in (first use) and runs the signal through in blocks of at most
    // kMaxBlock frames.
    Stereo render(const Stereo& in, uint32_t block = 512);
    // One run of frames (at most kMaxBlock) on whatever the host's buffers hold, with no work
    // of the host around it: what a test watches the plug-in's own run in.
    void run(uint32_t frames);

    static constexpr uint32_t kMaxBlock = 4096;
    // Deactivates and activates: the effect starts afresh with its settings.
    void restart();

    // A preset of the bundle through lilv, port values included.
    bool loadPreset(const std::string& presetUri);
    // The state through lilv, as a host saves a session into a folder and loads it back.
    void saveState(const std::string& folder);
    bool restoreState(const std::string& stateFile);

    // The state interface called directly.
    std::vector<unsigned char> chunk();
    LV2_State_Status restoreChunk(const std::vector<unsigned char>& bytes, uint32_t type);

private:
    uint32_t portIndex(const std::string& symbol) const;
    const LV2_State_Interface* stateInterface() const;
    static const void* portValue(const char* symbol, void* self, uint32_t* size, uint32_t* type);
    static void setPortValue(const char* symbol, void* self, const void* value, uint32_t size,
                             uint32_t type);

    Lv2World& world_;
    const LilvPlugin* plugin_;
    LilvInstance* instance_ = nullptr;
    std::vector<float> controls_; // one slot per port; audio ports' slots unused
    std::vector<std::vector<float>> audio_; // in L, in R, out L, out R; kMaxBlock each
    bool active_ = false;
};

} // namespace jrq::lv2::test
