#include "gui/cairo/CPngResourceTable.h"

#include "gui/cairo/CPngDecoder.h"

namespace jrq {

void CPngResourceTable::addImage(int32_t resourceId, std::span<const uint8_t> png)
{
    byId[resourceId] = png;
}

void CPngResourceTable::addImage(const char* resourceName, std::span<const uint8_t> png)
{
    if (resourceName)
        byName[resourceName] = png;
}

bool CPngResourceTable::loadImage(int32_t resourceId, CPixelImage& image)
{
    const auto found = byId.find(resourceId);
    return found != byId.end() &&
           CPngDecoder::decode(found->second.data(), found->second.size(), image);
}

bool CPngResourceTable::loadImage(const char* resourceName, CPixelImage& image)
{
    if (!resourceName)
        return false;
    const auto found = byName.find(resourceName);
    return found != byName.end() &&
           CPngDecoder::decode(found->second.data(), found->second.size(), image);
}

} // namespace jrq
