// Where bitmaps come from: the plug-in's own resources, by numeric id or by name. Each
// platform (and each test) installs one provider for the library; bitmaps ask it when they
// are created.
#pragma once

#include "gui/core/CPixelImage.h"

#include <cstdint>

namespace jrq {

class CResourceProvider {
public:
    virtual ~CResourceProvider() = default;

    // Fill image and answer true when the resource exists and decodes.
    virtual bool loadImage(int32_t resourceId, CPixelImage& image) = 0;
    virtual bool loadImage(const char* resourceName, CPixelImage& image) = 0;

    // The provider bitmaps use; null means no resources (bitmaps are then empty).
    static CResourceProvider* getInstalled();
    static void install(CResourceProvider* provider);
};

} // namespace jrq
