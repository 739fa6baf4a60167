// A resource provider over pictures embedded in the library: a table of ids and names to
// bytes, decoded when a bitmap asks. A picture is a PNG (100 %, decoded whole) or a banded
// picture at a scale (gui/core/BandedPictureFormat.h, decoded band by band as it is drawn).
// The bytes are not copied; they must outlive the table (embedded data lives as long as the
// library).
#pragma once

#include "gui/core/CResourceProvider.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>

namespace jrq {

class CBandedPicture;

class CPngResourceTable : public CResourceProvider {
public:
    void addImage(int32_t resourceId, std::span<const uint8_t> png);
    void addImage(const char* resourceName, std::span<const uint8_t> png);
    // The banded picture (or its alias) of a resource at a scale given in percent.
    void addPicture(int32_t resourceId, int32_t percent, std::span<const uint8_t> blob);
    void addPicture(const char* resourceName, int32_t percent, std::span<const uint8_t> blob);

    // The PNG, or else the banded picture at 100 % decoded whole.
    bool loadImage(int32_t resourceId, CPixelImage& image) override;
    bool loadImage(const char* resourceName, CPixelImage& image) override;
    // The banded picture at that scale, or else (at 100 %) the PNG whole.
    std::shared_ptr<const CPicture> loadPicture(int32_t resourceId, double scale) override;
    std::shared_ptr<const CPicture> loadPicture(const char* resourceName, double scale) override;

private:
    template <class Key> using Table = std::map<Key, std::span<const uint8_t>>;
    template <class Key>
    using PictureTable = std::map<std::pair<Key, int32_t>, std::span<const uint8_t>>;

    template <class Key>
    std::shared_ptr<const CBandedPicture> banded(const PictureTable<Key>& pictures, const Key& key,
                                                 int32_t percent) const;
    template <class Key>
    bool decodeImage(const Table<Key>& images, const PictureTable<Key>& pictures, const Key& key,
                     CPixelImage& image) const;

    Table<int32_t> byId;
    Table<std::string> byName;
    PictureTable<int32_t> picturesById;
    PictureTable<std::string> picturesByName;
};

} // namespace jrq
