/*
 * Maps each plug-in id to a factory that builds its engine on the quiet host; fuzzedPlugins hands
 * out the whole table, and fuzzedPlugin finds one entry by a linear search on id.
 */
#include "FuzzedPlugins.h"

#include "engines/orvalon/Orvalon.h"
#include "engines/pimlet/Pimlet.h"
#include "host/QuietHost.h"

#include <algorithm>

namespace jrq::fuzz {
namespace {

// The version is a template argument, so each Orvalon variant gets its own plain function.
template <const OrvalonVersion& version> std::unique_ptr<CPresetSystemEffect> createOrvalon()
{
    return std::make_unique<Orvalon>(&host::quietHost, version);
}

std::unique_ptr<CPresetSystemEffect> createPimlet()
{
    return std::make_unique<Pimlet>(&host::quietHost);
}

constexpr FuzzedPlugin kPlugins[] = {
    {"orvalon2", createOrvalon<kOrvalonVersion2>},
    {"orvalon", createOrvalon<kOrvalonVersion1>},
    {"pimlet", createPimlet},
};

} // namespace

std::span<const FuzzedPlugin> fuzzedPlugins()
{
    return kPlugins;
}

const FuzzedPlugin* fuzzedPlugin(std::string_view id)
{
    const auto found = std::ranges::find(kPlugins, id, &FuzzedPlugin::id);
    // Null when no id matches.
    return found == std::end(kPlugins) ? nullptr : &*found;
}

} // namespace jrq::fuzz
