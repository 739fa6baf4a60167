// The GDI+ draw context checked by pixels: the same edges, line rows, clip, origin, text
// placement and bitmap drawing as the cairo context, so an editor looks alike on both.
#include "GdiplusTestImage.h"
#include "gui/core/CBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace jrq {
namespace {

using testing::GdiplusTestImage;

// Pixels read back as 0xAARRGGBB words, so opaque red is 0xffff0000; an untouched pixel reads 0.
constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kGreen{0, 255, 0, 255};
constexpr uint32_t kRedPixel = 0xffff0000u;
constexpr uint32_t kGreenPixel = 0xff00ff00u;

TEST(GdiplusDrawContext, RectsCoverTheirPixelsExactly)
{
    GdiplusTestImage image(20, 20);
    image.context->setFillColor(kRed);
    // Right and bottom edges are excluded: (2,3,10,12) fills x 2..9 and y 3..11, which (9,11) and
    // the empty (10,11) and (9,12) confirm.
    image.context->drawRect(CRect(2, 3, 10, 12), kDrawFilled);
    image.context->setFrameColor(kGreen);
    // The one-pixel frame lies inside the rect: columns 12 and 19 and rows 2 and 9, as the loop
    // checks.
    image.context->drawRect(CRect(12, 2, 20, 10), kDrawStroked);
    const auto px = image.pixels();
    // Row-major index into the 20-pixel-wide image.
    const auto at = [&](int x, int y) { return px[static_cast<size_t>(y * 20 + x)]; };
    EXPECT_EQ(at(2, 3), kRedPixel);
    EXPECT_EQ(at(9, 11), kRedPixel);
    EXPECT_EQ(at(10, 11), 0u);
    EXPECT_EQ(at(9, 12), 0u);
    EXPECT_EQ(at(1, 3), 0u);
    for (int i = 2; i < 10; ++i) {
        EXPECT_EQ(at(i + 10, 2), kGreenPixel) << i;
        EXPECT_EQ(at(i + 10, 9), kGreenPixel) << i;
        EXPECT_EQ(at(12, i), kGreenPixel) << i;
        EXPECT_EQ(at(19, i), kGreenPixel) << i;
    }
    EXPECT_EQ(at(15, 5), 0u) << "a stroked rect stays hollow";
    // Just below the frame's bottom row 9.
    EXPECT_EQ(at(15, 10), 0u);
}

TEST(GdiplusDrawContext, AliasedLinesCoverWholePixelRowsOfTheirWidth)
{
    const struct {
        double width;
        int firstRow;
        int lastRow;
    } cases[] = {{1.0, 5, 5}, {3.0, 4, 6}, {2.0, 4, 5}};
    for (const auto& c : cases) {
        GdiplusTestImage image(20, 12);
        image.context->setFrameColor(kRed);
        image.context->setLineWidth(c.width);
        image.context->setDrawMode(kAliasing);
        image.context->drawLine(CPoint(0, 5), CPoint(20, 5));
        for (int y = 0; y < 12; ++y) {
            const bool inside = y >= c.firstRow && y <= c.lastRow;
            EXPECT_EQ(image.pixel(10, y), inside ? kRedPixel : 0u)
                << "width " << c.width << " row " << y;
        }
    }
}

TEST(GdiplusDrawContext, AntiAliasedLinesHavePartialCoverageAliasedOnesDoNot)
{
    // The same diagonal in both modes. partial counts pixels whose alpha lies strictly between 0
    // and 255.
    for (CDrawMode mode : {kAliasing, kAntiAliasing}) {
        GdiplusTestImage image(20, 20);
        image.context->setFrameColor(kRed);
        image.context->setDrawMode(mode);
        image.context->moveTo(CPoint(1, 1));
        image.context->lineTo(CPoint(19, 12));
        int partial = 0;
        int drawn = 0;
        for (const uint32_t p : image.pixels()) {
            const uint32_t a = GdiplusTestImage::alpha(p);
            partial += a > 0 && a < 255;
            drawn += a > 0;
        }
        // The line spans 18 columns, so either mode colours more than 15 pixels.
        EXPECT_GT(drawn, 15) << mode;
        if (mode == kAliasing) {
            EXPECT_EQ(partial, 0);
        } else if (!testing::runsUnderWine()) {
            EXPECT_GT(partial, 5);
        }
    }
}

TEST(GdiplusDrawContext, ClipAndOffset)
{
    GdiplusTestImage image(20, 20);
    // The clip (5,5,10,10) limits the fill to x and y 5..9.
    image.context->setClipRect(CRect(5, 5, 10, 10));
    image.fill(kRed);
    EXPECT_EQ(image.pixel(5, 5), kRedPixel);
    EXPECT_EQ(image.pixel(9, 9), kRedPixel);
    EXPECT_EQ(image.pixel(4, 5), 0u);
    EXPECT_EQ(image.pixel(10, 9), 0u);

    image.context->setOffset(CPoint(3, 4));
    // The clip stays where it was on the surface and is reported minus the offset: 5-3 = 2, 5-4 =
    // 1, 10-3 = 7, 10-4 = 6.
    EXPECT_EQ(image.context->getClipRect(), CRect(2, 1, 7, 6)) << "clip in the moved coordinates";
    image.context->setFillColor(kGreen);
    // Starting at (-3,-4), the rect covers the surface from (0,0), yet only the clipped pixels
    // 5..9 turn green.
    image.context->drawRect(CRect(-3, -4, 20, 20), kDrawFilled);
    EXPECT_EQ(image.pixel(5, 5), kGreenPixel) << "the clip stayed on the surface";
    EXPECT_EQ(image.pixel(10, 10), 0u);
    // The new clip is given in the moved coordinates. The rect (0,0,2,2) lands on surface pixels
    // (3,4) to (4,5), so (2,4) stays empty.
    image.context->setClipRect(CRect(0, 0, 20, 20));
    image.context->drawRect(CRect(0, 0, 2, 2), kDrawFilled);
    EXPECT_EQ(image.pixel(3, 4), kGreenPixel);
    EXPECT_EQ(image.pixel(4, 5), kGreenPixel);
    EXPECT_EQ(image.pixel(2, 4), 0u);
}

// A bitmap of solid columns: column x has red = 10 * x + 5.
CPixelImage columns(int32_t width, int32_t height)
{
    CPixelImage image;
    image.width = width;
    image.height = height;
    // Red also grows by one per row: red = 10 * x + 5 + y, so a pixel names its column and row;
    // (3,4) gives 39.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.pixels.push_back(0xff000000u | static_cast<uint32_t>(10 * x + 5 + y) << 16);
    return image;
}

TEST(GdiplusDrawContext, BitmapsAreCopiedFromTheirSourceOffsetWithAlpha)
{
    CBitmap* bitmap = new CBitmap(columns(10, 10));
    GdiplusTestImage image(20, 20);
    // Destination pixel (2,2) takes source pixel (3,4), red 39; (5,4) takes (6,6), red 71. The
    // destination is 4 x 3, so (6,4) and (5,5) stay empty.
    image.context->drawBitmap(*bitmap, CRect(2, 2, 6, 5), CPoint(3, 4), 1.0f);
    EXPECT_EQ(image.pixel(2, 2), 0xff000000u | (10u * 3 + 5 + 4) << 16);
    EXPECT_EQ(image.pixel(5, 4), 0xff000000u | (10u * 6 + 5 + 6) << 16);
    EXPECT_EQ(image.pixel(6, 4), 0u);
    EXPECT_EQ(image.pixel(5, 5), 0u);

    // Past the bitmap's edge nothing is drawn.
    image.context->drawBitmap(*bitmap, CRect(10, 10, 20, 20), CPoint(6, 6), 1.0f);
    // From offset (6,6) only source columns and rows 6..9 exist, so just surface pixels 10..13 are
    // drawn; (13,13) takes (9,9), red 104.
    EXPECT_EQ(image.pixel(13, 13), 0xff000000u | (10u * 9 + 5 + 9) << 16);
    EXPECT_EQ(image.pixel(14, 13), 0u);

    // At alpha 0.5, source red 5 is stored premultiplied, about 2.5, so about 3 with alpha near
    // 128.
    image.context->drawBitmap(*bitmap, CRect(0, 15, 4, 19), CPoint(), 0.5f);
    const uint32_t half = image.pixel(0, 15);
    EXPECT_NEAR(static_cast<int>(GdiplusTestImage::alpha(half)), 128, 2);
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xff), 3, 1) << "premultiplied red 5 x 0.5";
    bitmap->forget();
}

// Columns and rows of the pixels with any ink.
struct InkBox {
    // The box starts inverted, so the first ink pixel sets all four sides; if nothing is drawn,
    // right stays -1, which the callers assert against.
    int left = 1 << 20;
    int right = -1;
    int top = 1 << 20;
    int bottom = -1;
};

// Any pixel with non-zero alpha counts as ink.
InkBox inkOf(const GdiplusTestImage& image)
{
    InkBox box;
    const auto px = image.pixels();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (GdiplusTestImage::alpha(px[static_cast<size_t>(y * image.width + x)]) > 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(GdiplusDrawContext, StringsAreAlignedInTheirRectAndCentredVertically)
{
    // This rect's centre is x 100, y 25.
    const CRect rect(20, 10, 180, 40);
    for (CHoriTxtAlign align : {kLeftText, kCenterText, kRightText}) {
        GdiplusTestImage image(200, 50);
        image.context->setFont(kNormalFont);
        image.context->setFontColor(kBlackCColor);
        image.context->drawString("HHH", rect, align);
        const InkBox ink = inkOf(image);
        ASSERT_GE(ink.right, 0) << "no text drawn";
        const double width = image.context->getStringWidth("HHH");
        // The ink width must be within 4 pixels of the measured string width.
        EXPECT_NEAR(ink.right - ink.left + 1, width, 4.0);
        // Left ink starts at 20, right ink ends at 180, and centred ink is centred on 100, each
        // within the given tolerance.
        if (align == kLeftText)
            EXPECT_NEAR(ink.left, rect.left, 3.0);
        else if (align == kRightText)
            EXPECT_NEAR(ink.right + 1, rect.right, 3.0);
        else
            EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, 100.0, 2.0);
        EXPECT_NEAR((ink.top + ink.bottom + 1) / 2.0, rect.getCenter().y, 3.0);
        EXPECT_LE(ink.bottom - ink.top + 1, 12) << "12-pixel font";
    }
}

TEST(GdiplusDrawContext, TextAntiAliasingFollowsTheRequestAndTheRectCutsIt)
{
    // The flag is passed straight to drawString. Without antialiasing only fully opaque pixels may
    // appear; under Wine the test only checks that text was drawn.
    for (bool antialias : {false, true}) {
        GdiplusTestImage image(100, 30);
        image.context->setFont(kNormalFont);
        image.context->drawString("Wave 0.5", CRect(0, 0, 100, 30), kLeftText, antialias);
        int partial = 0;
        int full = 0;
        for (const uint32_t p : image.pixels()) {
            const uint32_t a = GdiplusTestImage::alpha(p);
            partial += a > 0 && a < 255;
            full += a == 255;
        }
        if (testing::runsUnderWine()) {
            EXPECT_GT(partial + full, 10);
        } else if (antialias) {
            EXPECT_GT(partial, 10);
        } else {
            EXPECT_GT(full, 10);
            EXPECT_EQ(partial, 0);
        }
    }
    GdiplusTestImage image(100, 30);
    // The text is cut at its rect, so no ink lies left of column 10 or at column 40 or beyond.
    image.context->drawString("a long text that does not fit", CRect(10, 0, 40, 30), kLeftText);
    const InkBox ink = inkOf(image);
    EXPECT_GE(ink.left, 10);
    EXPECT_LT(ink.right, 40);
}

TEST(GdiplusDrawContext, FontsFallBackToAFamilyThatExists)
{
    // The image is kept alive only so that GDI+ is running during the lookups.
    const testing::GdiplusTestImage image(1, 1); // keeps GDI+ running
    // An unknown family resolves to one of three fallbacks, and a null name resolves to the same
    // one.
    const std::wstring missing = CGdiplusDrawContext::resolveFontFamily("No Such Family 42");
    EXPECT_FALSE(missing.empty());
    EXPECT_TRUE(missing == L"Arial" || missing == L"Tahoma" || missing == L"DejaVu Sans");
    EXPECT_EQ(CGdiplusDrawContext::resolveFontFamily(nullptr), missing);
}

} // namespace
} // namespace jrq
