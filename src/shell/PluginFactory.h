// How a plug-in module creates its effect. Each module names its engine class once, with
// whatever the engine's constructor takes after the host callback:
//
//     JRQ_DECLARE_EFFECT(jrq::Orvalon, jrq::kOrvalonVersion2)
//
// and the shared entry point (VSTPluginMain / main) does the rest.
#pragma once

#include "shell/AudioEffect.h"

#include <new>

namespace jrq {

// True when a host callback exists and answers the version query with a non-zero value.
bool hostIsAnswering(vst2::HostCallback host);

// Creates the module's effect, or null. Defined by JRQ_DECLARE_EFFECT.
AudioEffect* createEffectInstance(vst2::HostCallback host);

template <class Engine, typename... Arguments>
AudioEffect* makeEffect(vst2::HostCallback host, const Arguments&... arguments) noexcept
{
    if (!hostIsAnswering(host))
        return nullptr;
    try {
        // A constructor that throws releases the memory before we get here.
        return new Engine(host, arguments...);
    } catch (...) {
        return nullptr;
    }
}

// The module this code was loaded from (the DLL's instance handle on Windows; null where
// the platform has no use for it). Set by the module's load notification.
void* pluginModuleHandle();
void setPluginModuleHandle(void* handle);

} // namespace jrq

#define JRQ_DECLARE_EFFECT(EngineClass, ...)                                                       \
    jrq::AudioEffect* jrq::createEffectInstance(vst2::HostCallback host)                           \
    {                                                                                              \
        return jrq::makeEffect<EngineClass>(host __VA_OPT__(, ) __VA_ARGS__);                      \
    }
