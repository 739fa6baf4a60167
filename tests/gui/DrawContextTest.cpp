// The cairo draw context checked by pixels: rectangles, lines in both draw modes, clip
// and origin, and text placement by alignment.
#include "CairoTestImage.h"
#include "ScaledLineCases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace jrq {
namespace {

using testing::CairoTestImage;

constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kGreen{0, 255, 0, 255};
constexpr uint32_t kRedPixel = 0xffff0000u;
constexpr uint32_t kGreenPixel = 0xff00ff00u;

// CRect takes left, top, right, bottom, so CRect(2, 3, 10, 12) fills columns 2 to 9 and rows 3 to
// 11. The probes at (10, 11) and (9, 12) sit one past the right and bottom edges and stay at 0,
// the value of a pixel nothing was drawn on.
TEST(CairoDrawContext, FilledRectCoversLeftTopUpToRightBottomExclusive)
{
    CairoTestImage image(20, 20);
    image.context.setFillColor(kRed);
    image.context.drawRect(CRect(2, 3, 10, 12), kDrawFilled);
    EXPECT_EQ(image.pixel(2, 3), kRedPixel);
    EXPECT_EQ(image.pixel(9, 11), kRedPixel);
    EXPECT_EQ(image.pixel(10, 11), 0u);
    EXPECT_EQ(image.pixel(9, 12), 0u);
    EXPECT_EQ(image.pixel(1, 3), 0u);
}

// With no line width set, the frame of CRect(2, 2, 10, 10) covers columns 2 and 9 and rows 2 and
// 9. These are the rect's own outermost pixels, so the stroke does not straddle the edge. The
// interior at (5, 5) and the neighbours at (10, 5) and (5, 1) stay empty.
TEST(CairoDrawContext, StrokedRectLiesOnTheOutermostPixels)
{
    CairoTestImage image(20, 20);
    image.context.setFrameColor(kGreen);
    image.context.drawRect(CRect(2, 2, 10, 10), kDrawStroked);
    for (int i = 2; i < 10; ++i) {
        EXPECT_EQ(image.pixel(i, 2), kGreenPixel) << i;
        EXPECT_EQ(image.pixel(i, 9), kGreenPixel) << i;
        EXPECT_EQ(image.pixel(2, i), kGreenPixel) << i;
        EXPECT_EQ(image.pixel(9, i), kGreenPixel) << i;
    }
    EXPECT_EQ(image.pixel(5, 5), 0u);
    EXPECT_EQ(image.pixel(10, 5), 0u);
    EXPECT_EQ(image.pixel(5, 1), 0u);
}

TEST(CairoDrawContext, AliasedLinesCoverWholePixelRowsOfTheirWidth)
{
    const struct {
        double width;
        int firstRow;
        int lastRow;
    } cases[] = {{1.0, 5, 5}, {3.0, 4, 6}};
    for (const auto& c : cases) {
        CairoTestImage image(20, 12);
        image.context.setFrameColor(kRed);
        image.context.setLineWidth(c.width);
        image.context.setDrawMode(kAliasing);
        image.context.drawLine(CPoint(0, 5), CPoint(20, 5));
        for (int y = 0; y < 12; ++y) {
            const bool inside = y >= c.firstRow && y <= c.lastRow;
            // Column 10 lies in the middle of the line from x = 0 to x = 20, away from both ends,
            // so every row is checked where the line surely runs.
            EXPECT_EQ(image.pixel(10, y), inside ? kRedPixel : 0u)
                << "width " << c.width << " row " << y;
        }
    }
}

TEST(CairoDrawContext, AliasedLinesAtAScaleFillTheirPixelsAt100PercentGrownToWholePixels)
{
    // Each case from kScaledLineCases gives a scale, a line width and the first and last pixel
    // index the line must fill at that scale.
    for (const auto& c : testing::kScaledLineCases) {
        const CPixelScale scale(c.scale);
        // Both the image side and the sampling position are 12 and 8 units turned into pixels, so
        // the image and the probe scale with the line.
        const int size = static_cast<int>(scale.toPixels(12));
        const int across = static_cast<int>(scale.toPixels(8));
        // A horizontal line at y = 5 is checked down column across. A vertical line at x = 5 is
        // checked along row across. Both use the same expected range.
        for (const bool horizontal : {true, false}) {
            CairoTestImage image(size, size, c.scale);
            image.context.setFrameColor(kRed);
            image.context.setLineWidth(c.width);
            image.context.setDrawMode(kAliasing);
            if (horizontal)
                image.context.drawLine(CPoint(0, 5), CPoint(12, 5));
            else
                image.context.drawLine(CPoint(5, 0), CPoint(5, 12));
            for (int i = 0; i < size; ++i) {
                const bool inside = i >= c.first && i <= c.last;
                EXPECT_EQ(horizontal ? image.pixel(across, i) : image.pixel(i, across),
                          inside ? kRedPixel : 0u)
                    << "scale " << c.scale << " width " << c.width
                    << (horizontal ? " row " : " column ") << i;
            }
        }
    }
}

// The line from (1, 1) to (19, 12) is diagonal, so anti-aliasing must leave edge pixels partly
// covered. An axis-aligned line might not show the difference.
TEST(CairoDrawContext, AntiAliasedLinesHavePartialCoverageAliasedOnesDoNot)
{
    for (CDrawMode mode : {kAliasing, kAntiAliasing}) {
        CairoTestImage image(20, 20);
        image.context.setFrameColor(kRed);
        image.context.setDrawMode(mode);
        image.context.moveTo(CPoint(1, 1));
        image.context.lineTo(CPoint(19, 12));
        int partial = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const uint32_t a = CairoTestImage::alpha(image.pixel(x, y));
                // Only alpha strictly between 0 and 255 counts as partial coverage. Empty and
                // fully covered pixels are not counted.
                partial += a > 0 && a < 255;
            }
        if (mode == kAliasing)
            EXPECT_EQ(partial, 0);
        else
            EXPECT_GT(partial, 5);
    }
}

TEST(CairoDrawContext, ClipAndOffset)
{
    CairoTestImage image(20, 20);
    // The fill that follows reaches only the clip, pixels 5 to 9 on both axes.
    image.context.setClipRect(CRect(5, 5, 10, 10));
    image.fill(kRed);
    EXPECT_EQ(image.pixel(5, 5), kRedPixel);
    EXPECT_EQ(image.pixel(9, 9), kRedPixel);
    EXPECT_EQ(image.pixel(4, 5), 0u);
    EXPECT_EQ(image.pixel(10, 9), 0u);

    image.context.setOffset(CPoint(3, 4));
    // After moving the origin by (3, 4), the clip (5, 5, 10, 10) reads back as (5−3, 5−4, 10−3,
    // 10−4) = (2, 1, 7, 6).
    EXPECT_EQ(image.context.getClipRect(), CRect(2, 1, 7, 6)) << "clip in the moved coordinates";
    // The clip is set in the moved coordinates, so it starts at pixel (3, 4). The rect (0, 0, 2,
    // 2) then lands on pixels 3–4 by 4–5, and pixel (2, 4) to its left stays empty.
    image.context.setClipRect(CRect(0, 0, 20, 20));
    image.context.setFillColor(kGreen);
    image.context.drawRect(CRect(0, 0, 2, 2), kDrawFilled);
    EXPECT_EQ(image.pixel(3, 4), kGreenPixel);
    EXPECT_EQ(image.pixel(4, 5), kGreenPixel);
    EXPECT_EQ(image.pixel(2, 4), 0u);
}

// Columns and rows of the pixels with any ink.
struct InkBox {
    // The starting values make any real pixel replace them. If the image has no ink, right stays
    // at −1, which is what the "no text drawn" check relies on.
    int left = 1 << 20;
    int right = -1;
    int top = 1 << 20;
    int bottom = -1;
};

// Any pixel with nonzero alpha counts, including faint anti-aliased edges. All four bounds are
// inclusive pixel indices, so the ink width is right − left + 1.
InkBox inkOf(const CairoTestImage& image, int width, int height)
{
    InkBox box;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (CairoTestImage::alpha(image.pixel(x, y)) > 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(CairoDrawContext, StringsAreAlignedInTheirRectAndCentredVertically)
{
    // The rect's horizontal centre is (20 + 180) / 2 = 100 and its vertical centre is (10 + 40) /
    // 2 = 25.
    const CRect rect(20, 10, 180, 40);
    const struct {
        CHoriTxtAlign align;
        double expectedCentre;
    } cases[] = {{kLeftText, 0}, {kCenterText, 100}, {kRightText, 0}};
    for (const auto& c : cases) {
        CairoTestImage image(200, 50);
        image.context.setFont(kNormalFont);
        image.context.setFontColor(kBlackCColor);
        image.context.drawString("HHH", rect, c.align);
        const InkBox ink = inkOf(image, 200, 50);
        ASSERT_GE(ink.right, 0) << "no text drawn";
        const double width = image.context.getStringWidth("HHH");
        // The inked width must match the measured string width within 4 pixels, so measuring and
        // drawing agree.
        EXPECT_NEAR(ink.right - ink.left + 1, width, 4.0);
        if (c.align == kLeftText)
            EXPECT_NEAR(ink.left, rect.left, 3.0);
        else if (c.align == kRightText)
            EXPECT_NEAR(ink.right + 1, rect.right, 3.0);
        else
            EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, c.expectedCentre, 2.0);
        EXPECT_NEAR((ink.top + ink.bottom + 1) / 2.0, rect.getCenter().y, 3.0);
        // The height of the ink is capped at 12 pixels for kNormalFont.
        EXPECT_LE(ink.bottom - ink.top + 1, 12) << "12-pixel font";
    }
}

TEST(CairoDrawContext, TextAntiAliasingFollowsTheRequest)
{
    // The fourth argument of drawString asks for anti-aliasing. The font colour is left at its
    // default because only alpha is examined.
    for (bool antialias : {false, true}) {
        CairoTestImage image(100, 30);
        image.context.setFont(kNormalFont);
        image.context.drawString("Wave 0.5", CRect(0, 0, 100, 30), kLeftText, antialias);
        int partial = 0;
        int full = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 100; ++x) {
                const uint32_t a = CairoTestImage::alpha(image.pixel(x, y));
                partial += a > 0 && a < 255;
                full += a == 255;
            }
        // With anti-aliasing on, more than 10 partly covered pixels are expected. With it off,
        // glyphs must be built only from fully covered pixels.
        if (antialias) {
            EXPECT_GT(partial, 10);
        } else {
            EXPECT_GT(full, 10);
            EXPECT_EQ(partial, 0);
        }
    }
}

TEST(CairoDrawContext, TextOutsideItsRectIsCut)
{
    CairoTestImage image(100, 30);
    // The string is far wider than the 30-pixel span from x = 10 to x = 40. Every inked column
    // must stay in 10 to 39.
    image.context.drawString("a long text that does not fit", CRect(10, 0, 40, 30), kLeftText);
    const InkBox ink = inkOf(image, 100, 30);
    EXPECT_GE(ink.left, 10);
    EXPECT_LT(ink.right, 40);
}

} // namespace
} // namespace jrq
