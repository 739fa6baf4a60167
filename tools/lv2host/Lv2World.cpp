/*
 * Owns a lilv world and the URID map handed to plug-ins. The constructors load either lilv's
 * default folders or only a given path; after that, plugin and bundlePlugins look plug-ins up,
 * presets loads and sorts a plug-in's presets, and term caches nodes for the world's whole life.
 * mapUri and unmapUrid run as C callbacks from plug-ins and share uris_ and urids_ under
 * uridMutex_.
 */
#include "lv2host/Lv2World.h"

#include <lv2/presets/presets.h>

#include <algorithm>
#include <filesystem>

namespace jrq::lv2host {

namespace fs = std::filesystem;

Lv2World::Lv2World() : Lv2World(nullptr) {}

Lv2World::Lv2World(const std::string& lv2Path) : Lv2World(&lv2Path) {}

// Null means lilv's own search folders. Members are initialised in declaration order, so map_ and
// unmap_ exist before the features that point at them; a copy would hold pointers into the
// original.
Lv2World::Lv2World(const std::string* lv2Path)
    : world_(lilv_world_new()), map_{this, &mapUri}, unmap_{this, &unmapUrid},
      mapFeature_{LV2_URID__map, &map_},
      unmapFeature_{LV2_URID__unmap, &unmap_}, features_{&mapFeature_, &unmapFeature_, nullptr}
{
    if (lv2Path) {
        LilvNode* path = lilv_new_string(world_, lv2Path->c_str());
        // The path must be set before lilv_world_load_all, which reads it.
        lilv_world_set_option(world_, LILV_OPTION_LV2_PATH, path);
        lilv_node_free(path);
    }
    lilv_world_load_all(world_);
}

Lv2World::~Lv2World()
{
    // Cached terms are freed before the world they belong to.
    for (auto& [uri, node] : terms_)
        lilv_node_free(node);
    lilv_world_free(world_);
}

const LilvPlugin* Lv2World::plugin(const std::string& text) const
{
    LilvNode* node = uri(text.c_str());
    const LilvPlugin* found = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(world_), node);
    lilv_node_free(node);
    return found;
}

std::vector<const LilvPlugin*> Lv2World::bundlePlugins(const std::string& folder,
                                                       std::string& error)
{
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        error = folder + " is not a folder";
        return {};
    }
    if (!fs::is_regular_file(fs::path(folder) / "manifest.ttl", code)) {
        error = folder + " is not an LV2 bundle: it has no manifest.ttl";
        return {};
    }
    // lilv names a bundle by the file URI of its folder, with the closing slash.
    const std::string canonical = fs::canonical(folder, code).string() + "/";
    LilvNode* bundle = lilv_new_file_uri(world_, nullptr, canonical.c_str());
    const auto inBundle = [this, bundle] {
        std::vector<const LilvPlugin*> found;
        const LilvPlugins* all = lilv_world_get_all_plugins(world_);
        LILV_FOREACH (plugins, i, all) {
            const LilvPlugin* plugin = lilv_plugins_get(all, i);
            if (lilv_node_equals(lilv_plugin_get_bundle_uri(plugin), bundle))
                found.push_back(plugin);
        }
        return found;
    };
    // A bundle in LV2_PATH is loaded already; loading it twice would describe its plug-ins
    // twice.
    std::vector<const LilvPlugin*> found = inBundle();
    if (found.empty()) {
        lilv_world_load_bundle(world_, bundle);
        found = inBundle();
    }
    lilv_node_free(bundle);
    if (found.empty())
        error = folder + " is an LV2 bundle without plug-ins";
    return found;
}

std::vector<Lv2Preset> Lv2World::presets(const LilvPlugin* plugin)
{
    std::vector<Lv2Preset> found;
    LilvNodes* related = lilv_plugin_get_related(plugin, term(LV2_PRESETS__Preset));
    LILV_FOREACH (nodes, i, related) {
        const LilvNode* preset = lilv_nodes_get(related, i);
        // The preset's own data, its label included, is loaded before it is read.
        lilv_world_load_resource(world_, preset);
        LilvNode* label = lilv_world_get(world_, preset, term(LILV_NS_RDFS "label"), nullptr);
        const char* uri = lilv_node_as_uri(preset);
        found.push_back({uri, label ? lilv_node_as_string(label) : uri});
        lilv_node_free(label);
    }
    lilv_nodes_free(related);
    // This is a plain string order: preset10 sorts before preset2.
    std::sort(found.begin(), found.end(),
              [](const Lv2Preset& a, const Lv2Preset& b) { return a.uri < b.uri; });
    return found;
}

const LilvNode* Lv2World::term(const char* text)
{
    // The first call for a text makes its node; later calls return that same node, which the
    // destructor frees.
    auto [at, added] = terms_.try_emplace(text, nullptr);
    if (added)
        at->second = uri(text);
    return at->second;
}

// Called by plug-ins: nothing may throw back into them. 0 is no URID, the answer for a
// null URI and when memory runs out.
LV2_URID Lv2World::mapUri(LV2_URID_Map_Handle handle, const char* uri)
{
    if (uri == nullptr)
        return 0;
    auto* self = static_cast<Lv2World*>(handle);
    try {
        const std::lock_guard lock(self->uridMutex_);
        // URIDs count from 1 in first-mapped order: the first new URI gets 1, the next 2, and
        // mapping a known URI again returns its old URID.
        auto [at, added] = self->urids_.try_emplace(uri, 0);
        if (added) {
            self->uris_.emplace_back(uri);
            at->second = static_cast<LV2_URID>(self->uris_.size());
        }
        return at->second;
    } catch (...) {
        return 0;
    }
}

const char* Lv2World::unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid)
{
    auto* self = static_cast<Lv2World*>(handle);
    const std::lock_guard lock(self->uridMutex_);
    // 0 and any URID not yet handed out give null; the text returned stays in place for the
    // world's life.
    return urid >= 1 && urid <= self->uris_.size() ? self->uris_[urid - 1].c_str() : nullptr;
}

} // namespace jrq::lv2host
