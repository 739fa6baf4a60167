#include "presets/SettingsStore.h"

#include <new>

#ifdef _WIN32
#include "presets/RegistrySettingsStore.h"
#else
#include "presets/FileSettingsStore.h"
#endif

namespace jrq {

std::unique_ptr<SettingsStore> SettingsStore::forCurrentUser()
{
    // Called while a plug-in is being created inside a host: an allocation failure must not
    // escape as an exception, so the caller gets no store and runs on defaults.
    try {
#ifdef _WIN32
        return std::make_unique<RegistrySettingsStore>();
#else
        return std::make_unique<FileSettingsStore>(FileSettingsStore::rootFromEnvironment());
#endif
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace jrq
