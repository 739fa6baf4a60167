// How the editor's layout coordinates (its size at 100 %) fall on the pixels of a window
// drawn at a scale. Every edge is rounded the same way, up to the next whole pixel, so a
// rectangle from l to r covers the pixels ceil(l * s) to ceil(r * s) - 1, neighbours share
// no pixel, and a pointer at pixel p, seen at p / s in layout coordinates, lies inside the
// layout rectangle exactly when p lies inside its pixels. At 100 % nothing moves: layout
// coordinates are pixel coordinates, fractions included.
#pragma once

#include "gui/core/CPoint.h"
#include "gui/core/CRect.h"

#include <algorithm>
#include <cmath>

namespace jrq {

class CPixelScale {
public:
    constexpr CPixelScale() = default;
    explicit constexpr CPixelScale(double factor) : factor_(factor > 0.0 ? factor : 1.0) {}

    constexpr double factor() const { return factor_; }
    constexpr bool isIdentity() const { return factor_ == 1.0; }

    // An edge in layout coordinates to its pixel edge.
    double toPixels(double layout) const
    {
        // The tolerance keeps products such as 3 x 1.1 that land a hair above a whole
        // number on that number.
        return isIdentity() ? layout : std::ceil(layout * factor_ - 1e-7);
    }
    CRect toPixels(const CRect& rect) const
    {
        return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.right),
                toPixels(rect.bottom)};
    }
    // A point that is not an edge (the end of a slanted line, a needle's pivot) scales
    // exactly.
    CPoint toPixelPoint(const CPoint& point) const
    {
        return {point.x * factor_, point.y * factor_};
    }
    // A pixel position (a pointer, a damaged area's edge) in layout coordinates.
    double toLayout(double pixels) const { return pixels / factor_; }
    CPoint toLayout(const CPoint& pixels) const
    {
        return {toLayout(pixels.x), toLayout(pixels.y)};
    }
    // The smallest layout rectangle whose pixels cover the given pixel rectangle.
    CRect toLayout(const CRect& pixels) const
    {
        if (isIdentity())
            return pixels;
        return {std::floor(toLayout(pixels.left)), std::floor(toLayout(pixels.top)),
                std::ceil(toLayout(pixels.right)), std::ceil(toLayout(pixels.bottom))};
    }
    // A stroke's width in whole pixels (at least one), so lines stay solid and crisp.
    double lineWidth(double layoutWidth) const
    {
        if (isIdentity())
            return layoutWidth;
        return std::max(1.0, std::round(layoutWidth * factor_));
    }

private:
    double factor_ = 1.0;
};

} // namespace jrq
