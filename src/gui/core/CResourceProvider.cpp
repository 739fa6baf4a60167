#include "gui/core/CResourceProvider.h"

#include "gui/core/CWholePicture.h"

#include <utility>

namespace jrq {

namespace {
// Only the user-interface thread creates bitmaps, so a plain pointer serves.
CResourceProvider* installedProvider = nullptr;

template <class Key>
std::shared_ptr<const CPicture> wholeImage(CResourceProvider& provider, Key key, double scale)
{
    CPixelImage image;
    if (scale != 1.0 || !provider.loadImage(key, image) || image.isEmpty())
        return nullptr;
    return std::make_shared<CWholePicture>(std::move(image));
}
} // namespace

std::shared_ptr<const CPicture> CResourceProvider::loadPicture(int32_t resourceId, double scale)
{
    return wholeImage(*this, resourceId, scale);
}

std::shared_ptr<const CPicture> CResourceProvider::loadPicture(const char* resourceName,
                                                               double scale)
{
    return resourceName ? wholeImage(*this, resourceName, scale) : nullptr;
}

CResourceProvider* CResourceProvider::getInstalled()
{
    return installedProvider;
}

void CResourceProvider::install(CResourceProvider* provider)
{
    installedProvider = provider;
}

} // namespace jrq
