// A picture of the artwork, usually a filmstrip of control states stacked vertically.
// Shared by reference count: a control keeps the bitmap alive after the editor that
// created it has let go of its own reference.
#pragma once

#include "gui/core/CBaseObject.h"
#include "gui/core/CPixelImage.h"
#include "gui/core/CPoint.h"
#include "gui/core/CRect.h"

#include <cstdint>

namespace jrq {

class CDrawContext;

class CBitmap : public CBaseObject {
public:
    // Loaded through the installed resource provider; a missing resource gives an empty
    // bitmap (0 x 0) that draws nothing.
    explicit CBitmap(int32_t resourceId);
    explicit CBitmap(const char* resourceName);
    explicit CBitmap(CPixelImage image);

    double getWidth() const { return image.width; }
    double getHeight() const { return image.height; }
    bool isLoaded() const { return !image.isEmpty(); }
    int32_t getResourceId() const { return resourceId; }
    const CPixelImage& getPixels() const { return image; }

    // Draws the part of the bitmap that starts at offset into destination (same size).
    void draw(CDrawContext* context, const CRect& destination, const CPoint& offset = {},
              float alpha = 1.0f) const;

private:
    CPixelImage image;
    int32_t resourceId = -1;
};

} // namespace jrq
