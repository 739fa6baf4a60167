// A resource provider over PNGs embedded in the library: a table of ids and names to
// bytes, decoded when a bitmap asks. The bytes are not copied; they must outlive the table
// (embedded data lives as long as the library).
#pragma once

#include "gui/core/CResourceProvider.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace jrq {

class CPngResourceTable : public CResourceProvider {
public:
    void addImage(int32_t resourceId, std::span<const uint8_t> png);
    void addImage(const char* resourceName, std::span<const uint8_t> png);

    bool loadImage(int32_t resourceId, CPixelImage& image) override;
    bool loadImage(const char* resourceName, CPixelImage& image) override;

private:
    std::map<int32_t, std::span<const uint8_t>> byId;
    std::map<std::string, std::span<const uint8_t>> byName;
};

} // namespace jrq
