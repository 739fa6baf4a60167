/*
 * Maps resource ids and names to borrowed byte spans and decodes them on request. Plain PNGs are
 * kept in byId and byName. Banded pictures are keyed by id or name together with a scale in
 * percent. Loading an image prefers the PNG and falls back to the 100 % banded picture decoded
 * whole. Loading a picture looks for the banded picture at the requested percent and otherwise
 * defers to CResourceProvider. Adding under an existing key replaces the earlier bytes.
 */
#include "gui/cairo/CPngResourceTable.h"

#include "gui/cairo/CPngDecoder.h"
#include "gui/core/CBandedPicture.h"

namespace jrq {

void CPngResourceTable::addImage(int32_t resourceId, std::span<const uint8_t> png)
{
    byId[resourceId] = png;
}

void CPngResourceTable::addImage(const char* resourceName, std::span<const uint8_t> png)
{
    // A null name is ignored.
    if (resourceName)
        byName[resourceName] = png;
}

void CPngResourceTable::addPicture(int32_t resourceId, int32_t percent,
                                   std::span<const uint8_t> blob)
{
    picturesById[{resourceId, percent}] = blob;
}

void CPngResourceTable::addPicture(const char* resourceName, int32_t percent,
                                   std::span<const uint8_t> blob)
{
    if (resourceName)
        picturesByName[{resourceName, percent}] = blob;
}

// The picture under key at percent; an alias is followed once, to a numbered picture.
template <class Key>
std::shared_ptr<const CBandedPicture>
CPngResourceTable::banded(const PictureTable<Key>& pictures, const Key& key, int32_t percent) const
{
    const auto found = pictures.find({key, percent});
    if (found == pictures.end())
        return nullptr;
    std::span<const uint8_t> blob = found->second;
    // An alias is looked up only in picturesById, at the same percent, and only one step is
    // followed. If the target is itself an alias, open rejects it because its magic differs.
    if (int32_t original = 0; CBandedPicture::isAlias(blob, original)) {
        const auto target = picturesById.find({original, percent});
        if (target == picturesById.end())
            return nullptr;
        blob = target->second;
    }
    // Only the header and band table are checked here; the bytes stay in place and bands decode
    // later.
    return CBandedPicture::open(blob, &CPngDecoder::decode);
}

template <class Key>
bool CPngResourceTable::decodeImage(const Table<Key>& images, const PictureTable<Key>& pictures,
                                    const Key& key, CPixelImage& image) const
{
    // A PNG wins over a banded picture stored under the same key.
    if (const auto found = images.find(key); found != images.end())
        return CPngDecoder::decode(found->second.data(), found->second.size(), image);
    const auto picture = banded(pictures, key, 100);
    return picture && picture->decodeWhole(image);
}

bool CPngResourceTable::loadImage(int32_t resourceId, CPixelImage& image)
{
    return decodeImage(byId, picturesById, resourceId, image);
}

bool CPngResourceTable::loadImage(const char* resourceName, CPixelImage& image)
{
    // A null name fails. The name is copied into a std::string only so that the map lookup can use
    // it.
    return resourceName && decodeImage(byName, picturesByName, std::string(resourceName), image);
}

std::shared_ptr<const CPicture> CPngResourceTable::loadPicture(int32_t resourceId, double scale)
{
    // percentOf turns the scale into the percent key used by the picture tables.
    if (auto picture = banded(picturesById, resourceId, percentOf(scale)))
        return picture;
    // When no banded picture exists at that scale, the base provider decides the result.
    return CResourceProvider::loadPicture(resourceId, scale);
}

std::shared_ptr<const CPicture> CPngResourceTable::loadPicture(const char* resourceName,
                                                               double scale)
{
    if (!resourceName)
        return nullptr;
    if (auto picture = banded(picturesByName, std::string(resourceName), percentOf(scale)))
        return picture;
    return CResourceProvider::loadPicture(resourceName, scale);
}

} // namespace jrq
