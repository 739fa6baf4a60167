/*
 * Keeps the installed provider in one file-level pointer and gives loadPicture a default: only at
 * scale 1.0 does it load the whole image through loadImage and wrap it in a CWholePicture.
 */
#include "gui/core/CResourceProvider.h"

#include "gui/core/CWholePicture.h"

#include <cmath>
#include <utility>

namespace jrq {

namespace {
// Only the user-interface thread creates bitmaps, so a plain pointer serves.
CResourceProvider* installedProvider = nullptr;

template <class Key>
std::shared_ptr<const CPicture> wholeImage(CResourceProvider& provider, Key key, double scale)
{
    CPixelImage image;
    // Any other scale, a failed load or an empty image gives null.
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
    // A null name gives null without calling loadImage.
    return resourceName ? wholeImage(*this, resourceName, scale) : nullptr;
}

int32_t CResourceProvider::percentOf(double scale)
{
    // The negated test also rejects NaN. Example: 1.5 gives 150; 1.234 gives 123.4, which is 0.4
    // away from 123, so the answer is 0.
    if (!(scale > 0.0 && scale <= 100.0))
        return 0;
    const double percent = std::round(scale * 100.0);
    return std::fabs(scale * 100.0 - percent) < 1e-6 ? static_cast<int32_t>(percent) : 0;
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
