#include "Lv2Instance.h"

#include <gtest/gtest.h>
#include <lv2/atom/atom.h>

#include <algorithm>
#include <cmath>

namespace jrq::lv2::test {
namespace {

// Audio ports in the order of their indices, as our bundles number them.
constexpr uint32_t kAudioPorts = 4;

struct Captured {
    std::vector<unsigned char> bytes;
};

LV2_State_Status capture(LV2_State_Handle handle, uint32_t, const void* value, size_t size,
                         uint32_t, uint32_t)
{
    auto* captured = static_cast<Captured*>(handle);
    const auto* bytes = static_cast<const unsigned char*>(value);
    captured->bytes.assign(bytes, bytes + size);
    return LV2_STATE_SUCCESS;
}

struct Offered {
    const std::vector<unsigned char>* bytes;
    uint32_t type;
};

const void* offer(LV2_State_Handle handle, uint32_t, size_t* size, uint32_t* type, uint32_t* flags)
{
    auto* offered = static_cast<Offered*>(handle);
    *size = offered->bytes->size();
    *type = offered->type;
    *flags = LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE;
    return offered->bytes->data();
}

} // namespace

Lv2Instance::Lv2Instance(Lv2World& world, const LilvPlugin* plugin, double sampleRate)
    : world_(world), plugin_(plugin), audio_(kAudioPorts, std::vector<float>(kMaxBlock))
{
    if (!plugin)
        return;
    const uint32_t ports = lilv_plugin_get_num_ports(plugin);
    controls_.assign(ports, 0.0f);
    std::vector<float> defaults(ports, NAN);
    lilv_plugin_get_port_ranges_float(plugin, nullptr, nullptr, defaults.data());
    instance_ = lilv_plugin_instantiate(plugin, sampleRate, world.features());
    if (!instance_)
        return;
    for (uint32_t p = 0; p < kAudioPorts; ++p)
        lilv_instance_connect_port(instance_, p, audio_[p].data());
    for (uint32_t p = kAudioPorts; p < ports; ++p) {
        controls_[p] = std::isnan(defaults[p]) ? 0.0f : defaults[p];
        lilv_instance_connect_port(instance_, p, &controls_[p]);
    }
}

Lv2Instance::~Lv2Instance()
{
    if (!instance_)
        return;
    if (active_)
        lilv_instance_deactivate(instance_);
    lilv_instance_free(instance_);
}

uint32_t Lv2Instance::portIndex(const std::string& symbol) const
{
    LilvNode* node = lilv_new_string(world_.world(), symbol.c_str());
    const LilvPort* port = lilv_plugin_get_port_by_symbol(plugin_, node);
    lilv_node_free(node);
    if (!port) {
        ADD_FAILURE() << "no port " << symbol;
        return 0;
    }
    return lilv_port_get_index(plugin_, port);
}

void Lv2Instance::set(const std::string& symbol, float value)
{
    const uint32_t index = portIndex(symbol);
    if (index >= kAudioPorts)
        controls_[index] = value;
}

float* Lv2Instance::control(const std::string& symbol)
{
    const uint32_t index = portIndex(symbol);
    return index >= kAudioPorts ? &controls_[index] : nullptr;
}

float Lv2Instance::get(const std::string& symbol) const
{
    const uint32_t index = portIndex(symbol);
    return index >= kAudioPorts ? controls_[index] : NAN;
}

Stereo Lv2Instance::render(const Stereo& in, uint32_t block)
{
    Stereo out{std::vector<float>(in.left.size()), std::vector<float>(in.left.size())};
    block = std::min(block, kMaxBlock);
    for (std::size_t start = 0; start < in.left.size(); start += block) {
        const auto n = static_cast<uint32_t>(std::min<std::size_t>(block, in.left.size() - start));
        std::copy_n(in.left.begin() + long(start), n, audio_[0].begin());
        std::copy_n(in.right.begin() + long(start), n, audio_[1].begin());
        run(n);
        std::copy_n(audio_[2].begin(), n, out.left.begin() + long(start));
        std::copy_n(audio_[3].begin(), n, out.right.begin() + long(start));
    }
    return out;
}

void Lv2Instance::run(uint32_t frames)
{
    if (!instance_)
        return;
    if (!active_) {
        lilv_instance_activate(instance_);
        active_ = true;
    }
    lilv_instance_run(instance_, std::min(frames, kMaxBlock));
}

void Lv2Instance::restart()
{
    if (active_)
        lilv_instance_deactivate(instance_);
    lilv_instance_activate(instance_);
    active_ = true;
}

void Lv2Instance::setPortValue(const char* symbol, void* self, const void* value, uint32_t size,
                               uint32_t type)
{
    auto* instance = static_cast<Lv2Instance*>(self);
    if (size == sizeof(float) && type == instance->world_.urid(LV2_ATOM__Float))
        instance->set(symbol, *static_cast<const float*>(value));
    else
        ADD_FAILURE() << "port " << symbol << " restored with a value that is not a float";
}

const void* Lv2Instance::portValue(const char* symbol, void* self, uint32_t* size, uint32_t* type)
{
    auto* instance = static_cast<Lv2Instance*>(self);
    const uint32_t index = instance->portIndex(symbol);
    *size = sizeof(float);
    *type = instance->world_.urid(LV2_ATOM__Float);
    return &instance->controls_[index];
}

bool Lv2Instance::loadPreset(const std::string& presetUri)
{
    LilvNode* preset = world_.uri(presetUri.c_str());
    lilv_world_load_resource(world_.world(), preset);
    LilvState* state = lilv_state_new_from_world(world_.world(), world_.map(), preset);
    lilv_node_free(preset);
    if (!state)
        return false;
    lilv_state_restore(state, instance_, &setPortValue, this, 0, world_.features());
    lilv_state_free(state);
    return true;
}

void Lv2Instance::saveState(const std::string& folder)
{
    LilvState* state =
        lilv_state_new_from_instance(plugin_, instance_, world_.map(), nullptr, nullptr, nullptr,
                                     folder.c_str(), &portValue, this, 0, world_.features());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(lilv_state_save(world_.world(), world_.map(), world_.unmap(), state, nullptr,
                              folder.c_str(), "state.ttl"),
              0);
    lilv_state_free(state);
}

bool Lv2Instance::restoreState(const std::string& stateFile)
{
    LilvState* state =
        lilv_state_new_from_file(world_.world(), world_.map(), nullptr, stateFile.c_str());
    if (!state)
        return false;
    lilv_state_restore(state, instance_, &setPortValue, this, 0, world_.features());
    lilv_state_free(state);
    return true;
}

const LV2_State_Interface* Lv2Instance::stateInterface() const
{
    return static_cast<const LV2_State_Interface*>(
        lilv_instance_get_extension_data(instance_, LV2_STATE__interface));
}

std::vector<unsigned char> Lv2Instance::chunk()
{
    const LV2_State_Interface* state = stateInterface();
    Captured captured;
    if (state)
        state->save(lilv_instance_get_handle(instance_), &capture, &captured, 0,
                    world_.features());
    return captured.bytes;
}

LV2_State_Status Lv2Instance::restoreChunk(const std::vector<unsigned char>& bytes, uint32_t type)
{
    const LV2_State_Interface* state = stateInterface();
    if (!state)
        return LV2_STATE_ERR_NO_FEATURE;
    Offered offered{&bytes, type};
    return state->restore(lilv_instance_get_handle(instance_), &offer, &offered, 0,
                          world_.features());
}

} // namespace jrq::lv2::test
