#include "lv2/Lv2Plugin.h"

#include "shell/AEffEditor.h"
#include "shell/AudioEffect.h"
#include "shell/PluginFactory.h"

#include <lv2/atom/atom.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace jrq::lv2 {
namespace {

// The one key of the state: the effect's chunk, the bank and the current program. Shared by
// the family, since the chunk says itself which plug-in it belongs to.
constexpr const char* kChunkKey = "https://www.quvox-audio.com/plugins/jrq#chunk";
// Hosts that say no block size leave the effect with this largest block.
constexpr int32_t kBlockSize = 4096;

const LV2_URID_Map* uridMapOf(const LV2_Feature* const* features)
{
    if (!features)
        return nullptr;
    for (const LV2_Feature* const* f = features; *f; ++f)
        if ((*f)->URI && std::strcmp((*f)->URI, LV2_URID__map) == 0)
            return static_cast<const LV2_URID_Map*>((*f)->data);
    return nullptr;
}

} // namespace

std::unique_ptr<Lv2Plugin> Lv2Plugin::create(const Lv2Description& description, double sampleRate,
                                             const LV2_Feature* const* features) noexcept
{
    AudioEffect* made = createEffectInstance(&hostCallback);
    if (!made)
        return nullptr;
    vst2::AEffect* effect = made->getAeffect();
    std::unique_ptr<Lv2Plugin> plugin;
    try {
        plugin.reset(new Lv2Plugin(description, effect));
    } catch (...) {
        // The effect deletes itself on effClose.
        effect->dispatcher(effect, vst2::effClose, 0, 0, nullptr, 0.0f);
        return nullptr;
    }
    // From here the instance owns the effect and closes it when it goes.
    effect->user = plugin.get();
    try {
        if (std::size_t(plugin->effect->numParams) != description.rules.size() ||
            plugin->effect->numInputs != 2 || plugin->effect->numOutputs != 2)
            return nullptr;
        if (const LV2_URID_Map* map = uridMapOf(features); map && map->map) {
            plugin->chunkKey = map->map(map->handle, kChunkKey);
            plugin->chunkType = map->map(map->handle, LV2_ATOM__Chunk);
        }
        plugin->dispatch(vst2::effOpen);
        plugin->dispatch(vst2::effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
        plugin->dispatch(vst2::effSetBlockSize, 0, kBlockSize);
        // Until the host says otherwise its ports are taken to show the effect's settings.
        for (std::size_t n = 0; n < plugin->parameterCount(); ++n)
            plugin->setHostValue(n, plugin->parameter(n));
        return plugin;
    } catch (...) {
        return nullptr;
    }
}

Lv2Plugin::Lv2Plugin(const Lv2Description& desc, vst2::AEffect* made)
    : description(desc), effect(made), controls(desc.rules.size(), nullptr),
      seen(desc.rules.size(), std::numeric_limits<float>::quiet_NaN()),
      hostValues(std::make_unique<std::atomic<float>[]>(desc.rules.size()))
{
}

// What the adapter answers the effect as its host. The version makes it accept the host; the
// user's edits in the editor go to the editor's UI, which passes them on to the host as port
// writes. Every other question gets 0, which for audioMasterPinConnected means "connected":
// LV2 connects every port before it runs.
intptr_t VST_CALLBACK Lv2Plugin::hostCallback(vst2::AEffect* effect, int32_t opcode, int32_t index,
                                              intptr_t value, void*, float opt)
{
    if (opcode == vst2::audioMasterVersion)
        return 2400;
    const auto* plugin = effect ? static_cast<const Lv2Plugin*>(effect->user) : nullptr;
    EditorLink* link = plugin ? plugin->editorLink.load() : nullptr;
    if (link && opcode == vst2::audioMasterSizeWindow)
        return link->resize(index, static_cast<int32_t>(value)) ? 1 : 0;
    if (!link || index < 0 || std::size_t(index) >= plugin->parameterCount())
        return 0;
    if (opcode == vst2::audioMasterAutomate)
        link->edited(index, opt);
    else if (opcode == vst2::audioMasterBeginEdit || opcode == vst2::audioMasterEndEdit)
        link->gesture(index, opcode == vst2::audioMasterBeginEdit);
    return 0;
}

Lv2Plugin::~Lv2Plugin()
{
    // The effect deletes itself on effClose.
    dispatch(vst2::effClose);
}

intptr_t Lv2Plugin::dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
{
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

void Lv2Plugin::connect(uint32_t port, void* data)
{
    float* samples = static_cast<float*>(data);
    if (port < 2)
        inputs[port] = samples;
    else if (port < 4)
        outputs[port - 2] = samples;
    else if (port == 4)
        latency = samples;
    else if (port - kFirstControl < controls.size())
        controls[port - kFirstControl] = samples;
}

void Lv2Plugin::activate()
{
    dispatch(vst2::effMainsChanged, 0, 1);
}

void Lv2Plugin::deactivate()
{
    dispatch(vst2::effMainsChanged, 0, 0);
}

void Lv2Plugin::applyChangedControls()
{
    for (std::size_t n = 0; n < controls.size(); ++n) {
        if (!controls[n])
            continue;
        const float value = *controls[n];
        // Compared bit for bit, so that NaN, which never equals itself, is taken once.
        if (std::memcmp(&value, &seen[n], sizeof value) == 0)
            continue;
        seen[n] = value;
        apply(n, value);
    }
}

float Lv2Plugin::parameter(std::size_t n) const
{
    return effect->getParameter(effect, static_cast<int32_t>(n));
}

void Lv2Plugin::apply(std::size_t n, float portValue)
{
    // A value that is not a number leaves the parameter as it is.
    const std::optional<float> v = normalisedOf(description.rules[n], portValue);
    if (!v)
        return;
    // A port that already shows the parameter's value (the editor set it and the host took
    // the editor's port write) changes nothing: mapped back, it could differ in the last bit.
    const float current = parameter(n);
    if (static_cast<float>(portValueOf(description.rules[n], current)) == portValue) {
        setHostValue(n, current);
        return;
    }
    setHostValue(n, *v);
    effect->setParameter(effect, static_cast<int32_t>(n), *v);
}

void Lv2Plugin::takeFromHost(std::size_t n, float portValue)
{
    if (n < parameterCount())
        apply(n, portValue);
}

bool Lv2Plugin::openEditor(void* parentWindow, EditorLink& link)
{
    EditorLink* none = nullptr;
    if (!editorLink.compare_exchange_strong(none, &link))
        return false;
    if (dispatch(vst2::effEditOpen, 0, 0, parentWindow) != 0)
        return true;
    editorLink.store(nullptr);
    return false;
}

void Lv2Plugin::closeEditor()
{
    dispatch(vst2::effEditClose);
    editorLink.store(nullptr);
}

void Lv2Plugin::idleEditor()
{
    dispatch(vst2::effEditIdle);
}

std::pair<int, int> Lv2Plugin::editorSize()
{
    vst2::ERect* rect = nullptr;
    if (dispatch(vst2::effEditGetRect, 0, 0, &rect) == 0 || !rect)
        return {0, 0};
    return {rect->right - rect->left, rect->bottom - rect->top};
}

void* Lv2Plugin::editorWindow() const
{
    auto* object = static_cast<AudioEffect*>(effect->object);
    const AEffEditor* editor = object ? object->getEditor() : nullptr;
    return editor ? editor->nativeWindow() : nullptr;
}

void Lv2Plugin::run(uint32_t frames)
{
    applyChangedControls();
    if (inputs[0] && inputs[1] && outputs[0] && outputs[1] && frames > 0) {
        const auto n = static_cast<int32_t>(
            std::min<uint32_t>(frames, uint32_t(std::numeric_limits<int32_t>::max())));
        effect->processReplacing(effect, inputs.data(), outputs.data(), n);
    }
    if (latency)
        *latency = static_cast<float>(effect->initialDelay);
}

LV2_State_Status Lv2Plugin::save(LV2_State_Store_Function store, LV2_State_Handle handle)
{
    if (!store || !chunkKey || !chunkType)
        return LV2_STATE_ERR_NO_FEATURE;
    void* data = nullptr;
    const intptr_t size = dispatch(vst2::effGetChunk, 0, 0, &data);
    if (size <= 0 || !data)
        return LV2_STATE_ERR_UNKNOWN;
    return store(handle, chunkKey, data, static_cast<std::size_t>(size), chunkType,
                 LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE);
}

// A chunk that is damaged, of another plug-in or of another size is refused by the effect
// as it refuses it from a VST 2.4 host, and the effect stays as it was.
LV2_State_Status Lv2Plugin::restore(LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle)
{
    if (!retrieve || !chunkKey || !chunkType)
        return LV2_STATE_ERR_NO_FEATURE;
    std::size_t size = 0;
    uint32_t type = 0;
    uint32_t flags = 0;
    const void* data = retrieve(handle, chunkKey, &size, &type, &flags);
    if (!data)
        return LV2_STATE_ERR_NO_PROPERTY;
    if (type != chunkType)
        return LV2_STATE_ERR_BAD_TYPE;
    if (size > std::size_t(std::numeric_limits<int32_t>::max()))
        return LV2_STATE_ERR_UNKNOWN;
    // The effect takes a writable block; the host's stays untouched.
    std::vector<unsigned char> chunk(static_cast<const unsigned char*>(data),
                                     static_cast<const unsigned char*>(data) + size);
    const intptr_t taken =
        dispatch(vst2::effSetChunk, 0, static_cast<intptr_t>(size), chunk.data());
    if (taken < 0)
        return LV2_STATE_ERR_UNKNOWN;
    takePortsAsSeen();
    return LV2_STATE_SUCCESS;
}

// The restored chunk holds the parameters now; ports the host leaves as they are must not
// overwrite them at the next run. A host that sets the ports to the state's values (before
// or after the restore) changes nothing, since those are the chunk's own.
void Lv2Plugin::takePortsAsSeen()
{
    for (std::size_t n = 0; n < controls.size(); ++n) {
        if (!controls[n])
            continue;
        seen[n] = *controls[n];
        // The ports may not show the restored values: an open editor tells the host.
        if (const std::optional<float> v = normalisedOf(description.rules[n], seen[n]))
            setHostValue(n, *v);
    }
}

} // namespace jrq::lv2
