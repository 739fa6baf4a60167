// Where bitmaps come from: the plug-in's own resources, by numeric id or by name, at the
// scale an editor is drawn at. Each platform (and each test) installs one provider for
// the library; bitmaps ask it when they are created.
#pragma once

#include "gui/core/CPicture.h"
#include "gui/core/CPixelImage.h"

#include <cstdint>
#include <memory>

namespace jrq {

class CResourceProvider {
public:
    virtual ~CResourceProvider() = default;

    // Fill image and answer true when the resource exists and decodes (100 %).
    virtual bool loadImage(int32_t resourceId, CPixelImage& image) = 0;
    virtual bool loadImage(const char* resourceName, CPixelImage& image) = 0;

    // The resource's picture at a scale; null when it is missing or was not drawn at that
    // scale. A provider without scaled pictures has only its 100 % images, whole.
    virtual std::shared_ptr<const CPicture> loadPicture(int32_t resourceId, double scale);
    virtual std::shared_ptr<const CPicture> loadPicture(const char* resourceName, double scale);

    // The provider bitmaps use; null means no resources (bitmaps are then empty).
    static CResourceProvider* getInstalled();
    static void install(CResourceProvider* provider);

protected:
    // A scale as the whole percentage that names its pictures (1.5: 150); 0 for a scale that
    // is no whole percentage.
    static int32_t percentOf(double scale);
};

} // namespace jrq
