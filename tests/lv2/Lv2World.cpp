/*
 * Sets up a lilv world that loads only the bundles under the given path. It serves urid:map and
 * urid:unmap from a list of URI strings that only grows. The static map and unmap callbacks reach
 * the instance through the handle, which the constructor sets to this.
 */
#include "Lv2World.h"

namespace jrq::lv2::test {

Lv2World::Lv2World(const std::string& lv2Path)
    : world_(lilv_world_new()), map_{this, &mapUri}, unmap_{this, &unmapUrid},
      mapFeature_{LV2_URID__map, &map_}, unmapFeature_{LV2_URID__unmap, &unmap_},
      features_{&mapFeature_, &unmapFeature_, nullptr}
{
    LilvNode* path = lilv_new_string(world_, lv2Path.c_str());
    lilv_world_set_option(world_, LILV_OPTION_LV2_PATH, path);
    lilv_node_free(path);
    lilv_world_load_all(world_);
}

Lv2World::~Lv2World()
{
    lilv_world_free(world_);
}

const LilvPlugin* Lv2World::plugin(const std::string& text) const
{
    LilvNode* node = uri(text.c_str());
    const LilvPlugin* found = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(world_), node);
    lilv_node_free(node);
    return found;
}

LV2_URID Lv2World::mapUri(LV2_URID_Map_Handle handle, const char* uri)
{
    auto* self = static_cast<Lv2World*>(handle);
    // The linear search keeps each URI at one URID: the first new URI gets 1, the next gets 2, and
    // 0 is never handed out.
    for (std::size_t n = 0; n < self->uris_.size(); ++n)
        if (self->uris_[n] == uri)
            return static_cast<LV2_URID>(n + 1);
    self->uris_.emplace_back(uri);
    return static_cast<LV2_URID>(self->uris_.size());
}

const char* Lv2World::unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid)
{
    auto* self = static_cast<Lv2World*>(handle);
    return urid >= 1 && urid <= self->uris_.size() ? self->uris_[urid - 1].c_str() : nullptr;
}

} // namespace jrq::lv2::test
