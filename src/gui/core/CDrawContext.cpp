#include "gui/core/CDrawContext.h"

#include "gui/core/CBitmap.h"

#include <algorithm>
#include <cmath>

namespace jrq {

// At 100 % an aliased line of odd width sits on the pixels after its coordinate (a 1-pixel
// line at y fills row y), one of even width straddles it. At any scale the line starts
// where that band of rows starts, as a rectangle's edge there would, and is its width in
// whole pixels thick: a 1-pixel line at y fills the rows of layout row y at 200 %.
double CDrawContext::lineCentre(double layout) const
{
    if (drawMode != kAliasing)
        return pixelScale.toPixels(layout);
    const bool oddWidth = std::fmod(std::round(lineWidth), 2.0) == 1.0;
    const double centre = oddWidth ? std::floor(layout) + 0.5 : layout;
    if (pixelScale.isIdentity())
        return centre;
    return pixelScale.toPixels(centre - lineWidth * 0.5) + strokeWidth() * 0.5;
}

CPoint CDrawContext::lineEnd(const CPoint& point, bool horizontal, bool vertical) const
{
    const CPoint moved(point.x + offset.x, point.y + offset.y);
    if (!horizontal && !vertical)
        return pixelScale.toPixelPoint(moved);
    // A horizontal or vertical line runs along whole pixels; its ends are edges.
    return {vertical ? lineCentre(moved.x) : pixelScale.toPixels(moved.x),
            horizontal ? lineCentre(moved.y) : pixelScale.toPixels(moved.y)};
}

void CDrawContext::drawBitmap(const CBitmap& bitmap, const CRect& destination,
                              const CPoint& sourceOffset, float alpha)
{
    const CPicture* picture = bitmap.getPicture();
    if (!picture || destination.isEmpty() || !(alpha > 0.0f))
        return;
    const CPictureGeometry& geometry = picture->geometry();
    CRect target = toSurface(destination);
    double sourceX = geometry.toPixelX(sourceOffset.x);
    double sourceY = geometry.toPixelY(sourceOffset.y);
    // A frame is drawn at its own pixel size: where the destination's edges round to one
    // pixel more than the frame has, that pixel keeps what is behind it rather than showing
    // the first row or column of the next frame.
    target.right = std::min(target.right, target.left + geometry.toPixelX(sourceOffset.x +
                                                                          destination.getWidth()) -
                                              sourceX);
    target.bottom =
        std::min(target.bottom,
                 target.top + geometry.toPixelY(sourceOffset.y + destination.getHeight()) - sourceY);
    // Only the part of the source inside the picture is drawn; the rest of the destination
    // keeps what was there.
    if (sourceX < 0.0) {
        target.left -= sourceX;
        sourceX = 0.0;
    }
    if (sourceY < 0.0) {
        target.top -= sourceY;
        sourceY = 0.0;
    }
    target.right = std::min(target.right, target.left + (geometry.pixelWidth() - sourceX));
    target.bottom = std::min(target.bottom, target.top + (geometry.pixelHeight() - sourceY));
    // Band by band: a picture decodes only the bands a drawing touches.
    while (!target.isEmpty()) {
        int32_t bandTop = 0;
        const CPixelImage* band = picture->bandAt(static_cast<int32_t>(sourceY), bandTop);
        if (!band)
            return;
        const double rows = std::min(target.getHeight(), bandTop + band->height - sourceY);
        if (!(rows > 0.0))
            return;
        drawPixels(*band, CRect(target.left, target.top, target.right, target.top + rows),
                   CPoint(sourceX, sourceY - bandTop), alpha);
        target.top += rows;
        sourceY += rows;
    }
}

} // namespace jrq
