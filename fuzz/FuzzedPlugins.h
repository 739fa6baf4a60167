// The three plug-ins as the fuzzers and their seed generator make them: the engine
// created directly in the program, with a host that answers the version query only.
#pragma once

#include "presets/CPresetSystemEffect.h"

#include <memory>
#include <span>
#include <string_view>

namespace jrq::fuzz {

struct FuzzedPlugin {
    const char* id; // names the fuzz target and its seed folder
    std::unique_ptr<CPresetSystemEffect> (*create)();
};

std::span<const FuzzedPlugin> fuzzedPlugins();

// The plug-in of that id; null when there is none.
const FuzzedPlugin* fuzzedPlugin(std::string_view id);

} // namespace jrq::fuzz
