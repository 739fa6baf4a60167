/*
 * Picks the factory for a plug-in name: LV2 for URIs and folders when built with lilv, VST 2.4 for
 * everything else.
 */
#include "PluginFactory.h"

#include "VstPluginFactory.h"
#ifdef JRQ_RENDER_HAS_LV2
#include "Lv2PluginFactory.h"
#endif

#include <filesystem>

namespace jrq::render {

bool PluginFactory::namesLv2(const std::string& name)
{
    // The error_code overload makes a path that cannot be examined count as no directory instead
    // of throwing.
    std::error_code code;
    return name.find("://") != std::string::npos || name.rfind("urn:", 0) == 0 ||
           std::filesystem::is_directory(name, code);
}

std::unique_ptr<PluginFactory> PluginFactory::open(const std::string& name, std::string& error)
{
    if (!namesLv2(name))
        return VstPluginFactory::open(name, error);
#ifdef JRQ_RENDER_HAS_LV2
    return Lv2PluginFactory::open(name, error);
#else
    error = name + " names an LV2 plug-in, and this jrq-render was built without LV2 (lilv)";
    return nullptr;
#endif
}

} // namespace jrq::render
