// The exported entry point of a plug-in module, compiled into every module. Hosts look
// for "VSTPluginMain"; older ones look for "main", which is the same function.
#include "shell/PluginFactory.h"

#if defined(_WIN32)
#include <windows.h>
#define JRQ_EXPORT
#else
#define JRQ_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

JRQ_EXPORT vst2::AEffect* VST_CALLBACK VSTPluginMain(vst2::HostCallback host)
{
    if (!jrq::hostIsAnswering(host))
        return nullptr;
    jrq::AudioEffect* effect = jrq::createEffectInstance(host);
    return effect ? effect->getAeffect() : nullptr;
}

#if !defined(_WIN32)
// Exported under the symbol name "main" through an assembler label; a C++ function
// cannot be called main itself. Windows exports the alias through the module definition.
JRQ_EXPORT vst2::AEffect* legacyMain(vst2::HostCallback host) asm("main");
JRQ_EXPORT vst2::AEffect* legacyMain(vst2::HostCallback host)
{
    return VSTPluginMain(host);
}
#endif

} // extern "C"

#if defined(_WIN32)
// The load notification only remembers the module: the editor loads its bitmaps from it.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        jrq::setPluginModuleHandle(instance);
    return TRUE;
}
#endif
