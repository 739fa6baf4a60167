// Every control of a layout hit at its scaled rectangle: for each control, its centre and
// the pixels just inside its four edges, found at a scale as the window finds them (pixel
// over scale), must reach the view the same spots reach at 100 %. Edges are rounded within
// a pixel of the exact product.
#pragma once

#include "layout/EditorLayout.h"
#include "gui/core/CPixelScale.h"
#include "gui/core/CViewContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace jrq::testing {

// The number of spots checked (the entry field, not on a page while closed, has none).
inline int expectControlsHitAtScale(const layout::EditorLayout& editorLayout,
                                    const CViewContainer& mainPage,
                                    const CViewContainer& settingsPage, double factor)
{
    const CPixelScale scale(factor);
    const CPixelScale unscaled;
    const auto viewAt = [](const CViewContainer& page, const CPixelScale& pixels, CPoint at) {
        return page.getViewAt(pixels.toLayout(at));
    };
    int checked = 0;
    for (const layout::ControlSpec& entry : editorLayout.controls) {
        const CViewContainer& page = entry.page == layout::Page::Main ? mainPage : settingsPage;
        const CRect rect(entry.rect.left, entry.rect.top, entry.rect.right, entry.rect.bottom);
        const CRect pixels = scale.toPixels(rect);
        EXPECT_LT(std::abs(pixels.left - rect.left * factor), 1.0);
        EXPECT_LT(std::abs(pixels.top - rect.top * factor), 1.0);
        EXPECT_LT(std::abs(pixels.right - rect.right * factor), 1.0);
        EXPECT_LT(std::abs(pixels.bottom - rect.bottom * factor), 1.0);
        const CPoint centre = rect.getCenter();
        const CPoint scaledCentre(std::floor(centre.x * factor), std::floor(centre.y * factor));
        const std::pair<CPoint, CPoint> spots[] = {
            {centre, scaledCentre},
            {{rect.left, centre.y}, {pixels.left, scaledCentre.y}},
            {{rect.right - 1, centre.y}, {pixels.right - 1, scaledCentre.y}},
            {{centre.x, rect.top}, {scaledCentre.x, pixels.top}},
            {{centre.x, rect.bottom - 1}, {scaledCentre.x, pixels.bottom - 1}},
        };
        for (const auto& [at100, atScale] : spots) {
            const CView* expected = viewAt(page, unscaled, at100);
            if (!expected)
                continue;
            EXPECT_EQ(viewAt(page, scale, atScale), expected)
                << "control at (" << rect.left << ", " << rect.top << "), pixel (" << atScale.x
                << ", " << atScale.y << ") at " << factor;
            ++checked;
        }
    }
    return checked;
}

} // namespace jrq::testing
