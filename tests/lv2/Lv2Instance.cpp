/*
 * Wraps lv2host's instance for the tests. The constructor records a test failure rather than
 * throwing when the plug-in refuses to instantiate. Controls are resolved by symbol to the host's
 * own port buffers, and render hands stereo vectors to process. State goes two ways: through lilv
 * for presets and saved folders, where portValue reports the live port values, or straight through
 * the plug-in's state interface, where capture and offer move a single byte blob in and out.
 */
#include "Lv2Instance.h"

#include <gtest/gtest.h>
#include <lv2/atom/atom.h>

#include <algorithm>
#include <cmath>

namespace jrq::lv2::test {
namespace {

struct Captured {
    std::vector<unsigned char> bytes;
};

// Ignores the key, type and flags. Each call replaces the bytes it holds, so if save stores more
// than one property, only the last one is kept. It always reports success.
LV2_State_Status capture(LV2_State_Handle handle, uint32_t, const void* value, size_t size,
                         uint32_t, uint32_t)
{
    auto* captured = static_cast<Captured*>(handle);
    const auto* bytes = static_cast<const unsigned char*>(value);
    captured->bytes.assign(bytes, bytes + size);
    return LV2_STATE_SUCCESS;
}

// Borrows the caller's bytes. restoreChunk keeps this object on its stack for the whole of the
// restore call.
struct Offered {
    const std::vector<unsigned char>* bytes;
    uint32_t type;
};

// Hands over the same bytes and type whatever key the plug-in asks for, and never reports a key as
// missing.
const void* offer(LV2_State_Handle handle, uint32_t, size_t* size, uint32_t* type, uint32_t* flags)
{
    auto* offered = static_cast<Offered*>(handle);
    *size = offered->bytes->size();
    *type = offered->type;
    *flags = LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE;
    return offered->bytes->data();
}

} // namespace

// On failure instance_ stays null and ok() is false. Every other member dereferences instance_, so
// a caller must check ok() first.
Lv2Instance::Lv2Instance(Lv2World& world, const LilvPlugin* plugin, double sampleRate)
    : world_(world)
{
    std::string error;
    instance_ = lv2host::Lv2Instance::create(world, plugin, sampleRate, kMaxBlock, error);
    if (!instance_)
        ADD_FAILURE() << error;
}

// Output ports are refused along with unknown symbols. The failure is non-fatal and returns null,
// so the test carries on.
float* Lv2Instance::control(const std::string& symbol) const
{
    const lv2host::Lv2Port* port = instance_->port(symbol);
    if (!port || !port->isControlInput()) {
        ADD_FAILURE() << "no control input " << symbol;
        return nullptr;
    }
    return instance_->control(port->index);
}

void Lv2Instance::set(const std::string& symbol, float value)
{
    if (float* buffer = control(symbol))
        *buffer = value;
}

// Returns NaN for a symbol without a control input, and a failure has already been recorded for
// it.
float Lv2Instance::get(const std::string& symbol) const
{
    const float* buffer = control(symbol);
    return buffer ? *buffer : NAN;
}

// The output is sized from the left input, so the right input must be at least as long.
Stereo Lv2Instance::render(const Stereo& in, uint32_t block)
{
    Stereo out{std::vector<float>(in.left.size()), std::vector<float>(in.left.size())};
    const float* inputs[] = {in.left.data(), in.right.data()};
    float* outputs[] = {out.left.data(), out.right.data()};
    instance_->process(inputs, outputs, static_cast<int64_t>(in.left.size()), block);
    return out;
}

// This is lilv's port-value callback. Every port is reported as a 4-byte atom:Float pointing at
// the live buffer. For a symbol that is not a control input it returns null and records a failure.
const void* Lv2Instance::portValue(const char* symbol, void* self, uint32_t* size, uint32_t* type)
{
    auto* instance = static_cast<Lv2Instance*>(self);
    *size = sizeof(float);
    *type = instance->world_.urid(LV2_ATOM__Float);
    return instance->control(symbol);
}

// The preset's resource must be loaded into the world before lilv_state_new_from_world can find
// its data. It returns false, without a test failure, when no state is found.
bool Lv2Instance::loadPreset(const std::string& presetUri)
{
    LilvNode* preset = world_.uri(presetUri.c_str());
    lilv_world_load_resource(world_.world(), preset);
    LilvState* state = lilv_state_new_from_world(world_.world(), world_.map(), preset);
    lilv_node_free(preset);
    if (!state)
        return false;
    instance_->restore(state);
    lilv_state_free(state);
    return true;
}

void Lv2Instance::saveState(const std::string& folder)
{
    LilvState* state = lilv_state_new_from_instance(
        instance_->plugin(), instance_->instance(), world_.map(), nullptr, nullptr, nullptr,
        folder.c_str(), &portValue, this, 0, instance_->features());
    // ASSERT_NE returns from this void method on failure, so nothing is saved.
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
    instance_->restore(state);
    lilv_state_free(state);
    return true;
}

const LV2_State_Interface* Lv2Instance::stateInterface() const
{
    return static_cast<const LV2_State_Interface*>(
        lilv_instance_get_extension_data(instance_->instance(), LV2_STATE__interface));
}

// Returns an empty vector when there is no state interface or nothing was stored; the status that
// save returns is ignored.
std::vector<unsigned char> Lv2Instance::chunk()
{
    const LV2_State_Interface* state = stateInterface();
    Captured captured;
    if (state)
        state->save(lilv_instance_get_handle(instance_->instance()), &capture, &captured, 0,
                    instance_->features());
    return captured.bytes;
}

// Returns LV2_STATE_ERR_NO_FEATURE when the plug-in has no state interface; otherwise it returns
// the plug-in's own status.
LV2_State_Status Lv2Instance::restoreChunk(const std::vector<unsigned char>& bytes, uint32_t type)
{
    const LV2_State_Interface* state = stateInterface();
    if (!state)
        return LV2_STATE_ERR_NO_FEATURE;
    Offered offered{&bytes, type};
    return state->restore(lilv_instance_get_handle(instance_->instance()), &offer, &offered, 0,
                          instance_->features());
}

} // namespace jrq::lv2::test
