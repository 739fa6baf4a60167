// One LV2 instance of a plug-in module: the module's own effect, driven through its
// VST 2.4 descriptor exactly as a VST 2.4 host drives it. A control port that changes
// becomes setParameter with its normalised value; run() is processReplacing; activate
// and deactivate are resume and suspend; the state is the effect's chunk.
//
// Ports: 0, 1 audio in; 2, 3 audio out; 4 latency out; 5 + n the host parameter n.
//
// The plug-in's editor (an LV2 UI in the host's process, see Lv2Editor) reaches the instance
// through instance access: it opens the effect's own editor and keeps the host's ports in
// step with the parameters. For that the instance remembers, per control port, the
// normalised value the host's port stands for.
#pragma once

#include "lv2/EditorLink.h"
#include "lv2/Lv2Description.h"
#include "vst2/vst2.h"

#include <lv2/core/lv2.h>
#include <lv2/state/state.h>
#include <lv2/urid/urid.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace jrq::lv2 {

class Lv2Plugin {
public:
    // Null when the effect cannot be made or does not match the description.
    static std::unique_ptr<Lv2Plugin> create(const Lv2Description& description, double sampleRate,
                                             const LV2_Feature* const* features) noexcept;
    ~Lv2Plugin();
    Lv2Plugin(const Lv2Plugin&) = delete;
    Lv2Plugin& operator=(const Lv2Plugin&) = delete;

    void connect(uint32_t port, void* data);
    void activate();
    void deactivate();
    // Called on the audio thread: no allocation, no lock, no wait.
    void run(uint32_t frames);

    LV2_State_Status save(LV2_State_Store_Function store, LV2_State_Handle handle);
    LV2_State_Status restore(LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle);

    static constexpr uint32_t kFirstControl = 5;

    // The editor's side, on the UI's thread. One editor at a time: a second is refused.
    bool openEditor(void* parentWindow, EditorLink& link);
    void closeEditor();
    void idleEditor();
    // The open editor's size and its own window (an X window id).
    std::pair<int, int> editorSize();
    void* editorWindow() const;

    const Lv2Description& getDescription() const { return description; }
    std::size_t parameterCount() const { return description.rules.size(); }
    float parameter(std::size_t n) const;
    // A value the host sent for parameter n's port, in the port's unit: taken at once, so the
    // editor shows it before the next run.
    void takeFromHost(std::size_t n, float portValue);
    // The normalised value that parameter n's port stands for, as the host last set it or
    // was told by the editor.
    float hostValue(std::size_t n) const { return hostValues[n].load(std::memory_order_relaxed); }
    void setHostValue(std::size_t n, float v) { hostValues[n].store(v, std::memory_order_relaxed); }

private:
    Lv2Plugin(const Lv2Description& description, vst2::AEffect* effect);
    static intptr_t VST_CALLBACK hostCallback(vst2::AEffect* effect, int32_t opcode, int32_t index,
                                              intptr_t value, void* ptr, float opt);
    void apply(std::size_t n, float portValue);
    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                      float opt = 0.0f);
    void applyChangedControls();
    void takePortsAsSeen();

    const Lv2Description& description;
    vst2::AEffect* effect;
    std::array<float*, 2> inputs{};
    std::array<float*, 2> outputs{};
    float* latency = nullptr;
    std::vector<const float*> controls;
    // The last value seen at each control port; a port whose value differs is applied.
    // NaN at first, so that the first run applies every port.
    std::vector<float> seen;
    std::unique_ptr<std::atomic<float>[]> hostValues;
    std::atomic<EditorLink*> editorLink{nullptr};
    LV2_URID chunkKey = 0;
    LV2_URID chunkType = 0;
};

} // namespace jrq::lv2
