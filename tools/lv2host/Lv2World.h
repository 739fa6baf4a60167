// A small LV2 host's world: lilv's model of the installed bundles (or of the bundles under
// one folder), the plug-in a user names by URI or by bundle folder, the presets of a
// plug-in, and the URID map every instance of the world shares.
#pragma once

#include <lilv/lilv.h>
#include <lv2/urid/urid.h>

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace jrq::lv2host {

struct Lv2Preset {
    std::string uri;
    std::string label; // its rdfs:label; the URI where it has none
};

// Not thread-safe, as lilv's world is not, except map() and unmap(): plug-ins may map URIs
// from any thread, their run included.
class Lv2World {
public:
    // Every bundle lilv finds in LV2_PATH, or in its default folders without one.
    Lv2World();
    // Only the bundles under lv2Path (folders separated by ':'), never the machine's own.
    explicit Lv2World(const std::string& lv2Path);
    ~Lv2World();
    Lv2World(const Lv2World&) = delete;
    Lv2World& operator=(const Lv2World&) = delete;

    LilvWorld* world() const { return world_; }
    // Null when no plug-in loaded has the URI.
    const LilvPlugin* plugin(const std::string& uri) const;
    // The plug-ins of a bundle folder, loading it first when it is not among the folders
    // already loaded. Empty, with the reason in error, when the folder is not a bundle.
    std::vector<const LilvPlugin*> bundlePlugins(const std::string& folder, std::string& error);
    // The plug-in's presets, in the order of their URIs (a bundle numbers its presets so).
    std::vector<Lv2Preset> presets(const LilvPlugin* plugin);

    // A new node the caller frees.
    LilvNode* uri(const char* text) const { return lilv_new_uri(world_, text); }
    // A node the world keeps until it ends: for the terms a host asks about again and again.
    const LilvNode* term(const char* uri);

    LV2_URID_Map* map() { return &map_; }
    LV2_URID_Unmap* unmap() { return &unmap_; }
    // urid:map and urid:unmap, null-terminated, for instantiate and state calls.
    const LV2_Feature* const* features() const { return features_.data(); }
    uint32_t urid(const char* text) { return map_.map(map_.handle, text); }

private:
    explicit Lv2World(const std::string* lv2Path);
    static LV2_URID mapUri(LV2_URID_Map_Handle handle, const char* uri);
    static const char* unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid);

    LilvWorld* world_;
    std::map<std::string, LilvNode*> terms_;
    std::mutex uridMutex_;
    std::deque<std::string> uris_; // URID n is uris_[n - 1]; a deque keeps each text in place
    std::unordered_map<std::string, LV2_URID> urids_;
    LV2_URID_Map map_;
    LV2_URID_Unmap unmap_;
    LV2_Feature mapFeature_;
    LV2_Feature unmapFeature_;
    std::vector<const LV2_Feature*> features_;
};

} // namespace jrq::lv2host
