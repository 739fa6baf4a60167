// A picture of the artwork, usually a filmstrip of control states stacked vertically.
// Sizes and offsets are layout pixels (the editor at 100 %); the pixels behind them are the
// picture drawn at the scale the bitmap was loaded for. Shared by reference count: a
// control keeps the bitmap alive after the editor that created it has let go of its own
// reference.
#pragma once

#include "gui/core/CBaseObject.h"
#include "gui/core/CPicture.h"
#include "gui/core/CPixelImage.h"
#include "gui/core/CPoint.h"
#include "gui/core/CRect.h"

#include <cstdint>
#include <memory>

namespace jrq {

class CDrawContext;

class CBitmap : public CBaseObject {
public:
    // Loaded through the installed resource provider at a scale; a missing resource (or a
    // scale it was not drawn at) gives an empty bitmap (0 x 0) that draws nothing.
    explicit CBitmap(int32_t resourceId, double scale = 1.0);
    explicit CBitmap(const char* resourceName, double scale = 1.0);
    explicit CBitmap(CPixelImage image);

    double getWidth() const { return picture ? picture->geometry().width : 0.0; }
    double getHeight() const { return picture ? picture->geometry().height : 0.0; }
    bool isLoaded() const { return picture != nullptr; }
    int32_t getResourceId() const { return resourceId; }
    const CPicture* getPicture() const { return picture.get(); }

    // Draws the part of the bitmap that starts at offset into destination (same size).
    void draw(CDrawContext* context, const CRect& destination, const CPoint& offset = {},
              float alpha = 1.0f) const;

private:
    std::shared_ptr<const CPicture> picture;
    int32_t resourceId = -1;
};

} // namespace jrq
