/*
 * Implements the factory helpers: a host probe that sends the version opcode before any effect
 * exists, and the module handle held atomically.
 */
#include "shell/PluginFactory.h"

#include <atomic>

namespace jrq {
namespace {
std::atomic<void*> moduleHandle{nullptr};
}

bool hostIsAnswering(vst2::HostCallback host)
{
    return host && host(nullptr, vst2::audioMasterVersion, 0, 0, nullptr, 0.0f) != 0;
}

void* pluginModuleHandle()
{
    return moduleHandle.load(std::memory_order_relaxed);
}

void setPluginModuleHandle(void* handle)
{
    moduleHandle.store(handle, std::memory_order_relaxed);
}

} // namespace jrq
