#include "gui/core/CBitmap.h"

#include "gui/core/CDrawContext.h"
#include "gui/core/CResourceProvider.h"

#include <utility>

namespace jrq {

CBitmap::CBitmap(int32_t id) : resourceId(id)
{
    if (CResourceProvider* provider = CResourceProvider::getInstalled();
        provider && !provider->loadImage(id, image))
        image = {};
}

CBitmap::CBitmap(const char* name)
{
    if (CResourceProvider* provider = CResourceProvider::getInstalled();
        name && provider && !provider->loadImage(name, image))
        image = {};
}

CBitmap::CBitmap(CPixelImage pixels) : image(std::move(pixels))
{
    if (image.pixels.size() != static_cast<size_t>(image.width > 0 ? image.width : 0) *
                                   static_cast<size_t>(image.height > 0 ? image.height : 0))
        image = {};
}

void CBitmap::draw(CDrawContext* context, const CRect& destination, const CPoint& offset,
                   float alpha) const
{
    if (context && isLoaded())
        context->drawBitmap(*this, destination, offset, alpha);
}

} // namespace jrq
