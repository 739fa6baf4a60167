// A small LV2 host's world, as the tests use it: lilv's model of the bundles under one
// folder (never the machine's own LV2_PATH) and the URID map every instance shares.
#pragma once

#include <lilv/lilv.h>
#include <lv2/urid/urid.h>

#include <string>
#include <vector>

namespace jrq::lv2::test {

class Lv2World {
public:
    explicit Lv2World(const std::string& lv2Path);
    ~Lv2World();
    Lv2World(const Lv2World&) = delete;
    Lv2World& operator=(const Lv2World&) = delete;

    LilvWorld* world() const { return world_; }
    // Null when no plug-in under the path has the URI.
    const LilvPlugin* plugin(const std::string& uri) const;
    LilvNode* uri(const char* text) const { return lilv_new_uri(world_, text); }

    LV2_URID_Map* map() { return &map_; }
    LV2_URID_Unmap* unmap() { return &unmap_; }
    // urid:map and urid:unmap, null-terminated, for instantiate and state calls.
    const LV2_Feature* const* features() const { return features_.data(); }
    uint32_t urid(const char* text) { return map_.map(map_.handle, text); }

private:
    static LV2_URID mapUri(LV2_URID_Map_Handle handle, const char* uri);
    static const char* unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid);

    LilvWorld* world_;
    std::vector<std::string> uris_; // URID n is uris_[n - 1]
    LV2_URID_Map map_;
    LV2_URID_Unmap unmap_;
    LV2_Feature mapFeature_;
    LV2_Feature unmapFeature_;
    std::vector<const LV2_Feature*> features_;
};

} // namespace jrq::lv2::test
