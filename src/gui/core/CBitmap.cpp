/*
 * Gives a bitmap its picture, loaded through the installed resource provider by id or by name at a
 * scale, or wrapped from pixels already in memory, and draws it through a draw context. If no
 * picture results, isLoaded() is false, both sizes read 0 and draw() does nothing.
 */
#include "gui/core/CBitmap.h"

#include "gui/core/CDrawContext.h"
#include "gui/core/CResourceProvider.h"
#include "gui/core/CWholePicture.h"

#include <utility>

namespace jrq {

CBitmap::CBitmap(int32_t id, double scale) : resourceId(id)
{
    if (CResourceProvider* provider = CResourceProvider::getInstalled())
        picture = provider->loadPicture(id, scale);
}

CBitmap::CBitmap(const char* name, double scale)
{
    if (CResourceProvider* provider = CResourceProvider::getInstalled(); name && provider)
        picture = provider->loadPicture(name, scale);
}

CBitmap::CBitmap(CPixelImage pixels)
{
    // An image is accepted only if it is non-empty and its pixel count equals width × height: a 4
    // × 3 image must hold exactly 12 pixels.
    const bool whole = !pixels.isEmpty() && pixels.pixels.size() ==
                                                static_cast<size_t>(pixels.width) *
                                                    static_cast<size_t>(pixels.height);
    if (whole)
        picture = std::make_shared<CWholePicture>(std::move(pixels));
}

void CBitmap::draw(CDrawContext* context, const CRect& destination, const CPoint& offset,
                   float alpha) const
{
    if (context && isLoaded())
        context->drawBitmap(*this, destination, offset, alpha);
}

} // namespace jrq
