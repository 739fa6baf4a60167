// The exported entry point of an LV2 plug-in module, lv2_descriptor, and the C functions of
// its descriptor and state interface, each handing over to the instance. Compiled into
// every LV2 module with the module's generated description.
#include "lv2/Lv2Plugin.h"

#include <cstring>

namespace {

using jrq::lv2::Lv2Plugin;

Lv2Plugin* pluginOf(LV2_Handle handle)
{
    return static_cast<Lv2Plugin*>(handle);
}

LV2_Handle instantiate(const LV2_Descriptor*, double rate, const char*,
                       const LV2_Feature* const* features)
{
    return Lv2Plugin::create(jrq::lv2::kDescription, rate, features).release();
}

void connectPort(LV2_Handle handle, uint32_t port, void* data)
{
    if (Lv2Plugin* plugin = pluginOf(handle))
        plugin->connect(port, data);
}

void activate(LV2_Handle handle)
{
    if (Lv2Plugin* plugin = pluginOf(handle))
        plugin->activate();
}

void run(LV2_Handle handle, uint32_t frames)
{
    if (Lv2Plugin* plugin = pluginOf(handle))
        plugin->run(frames);
}

void deactivate(LV2_Handle handle)
{
    if (Lv2Plugin* plugin = pluginOf(handle))
        plugin->deactivate();
}

void cleanup(LV2_Handle handle)
{
    delete pluginOf(handle);
}

// The effect's own entry functions catch what it throws; these add nothing that throws but
// for the copy of a restored chunk.
LV2_State_Status save(LV2_Handle handle, LV2_State_Store_Function store, LV2_State_Handle state,
                      uint32_t, const LV2_Feature* const*)
{
    Lv2Plugin* plugin = pluginOf(handle);
    return plugin ? plugin->save(store, state) : LV2_STATE_ERR_UNKNOWN;
}

LV2_State_Status restore(LV2_Handle handle, LV2_State_Retrieve_Function retrieve,
                         LV2_State_Handle state, uint32_t, const LV2_Feature* const*)
{
    Lv2Plugin* plugin = pluginOf(handle);
    if (!plugin)
        return LV2_STATE_ERR_UNKNOWN;
    try {
        return plugin->restore(retrieve, state);
    } catch (...) {
        return LV2_STATE_ERR_UNKNOWN;
    }
}

const LV2_State_Interface kStateInterface{&save, &restore};

const void* extensionData(const char* uri)
{
    if (uri && std::strcmp(uri, LV2_STATE__interface) == 0)
        return &kStateInterface;
    return nullptr;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const LV2_Descriptor* lv2_descriptor(uint32_t index)
{
    static const LV2_Descriptor descriptor{jrq::lv2::kDescription.uri,
                                           &instantiate,
                                           &connectPort,
                                           &activate,
                                           &run,
                                           &deactivate,
                                           &cleanup,
                                           &extensionData};
    return index == 0 ? &descriptor : nullptr;
}
