// The GDI+ context at 100, 150 and 200 %: one small scene drawn at each scale. Edges land
// where CPixelScale puts them, strokes are whole pixels thick, a bitmap's picture drawn at
// that scale is copied pixel for pixel (never a 100 % picture stretched), and text grows
// with the scale while its width in layout units stays put.
#include "../ScaledLineCases.h"
#include "GdiplusTestImage.h"
#include "gui/core/CBitmap.h"
#include "gui/core/CResourceProvider.h"
#include "gui/core/CWholePicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace jrq {
namespace {

using testing::GdiplusTestImage;

constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kGreen{0, 255, 0, 255};
constexpr CColor kBlue{0, 0, 255, 255};
constexpr CColor kMagenta{255, 0, 255, 255};
constexpr uint32_t kRedPixel = 0xffff0000u;
constexpr uint32_t kGreenPixel = 0xff00ff00u;
constexpr uint32_t kBluePixel = 0xff0000ffu;
constexpr uint32_t kMagentaPixel = 0xffff00ffu;

// The scene, in layout coordinates relative to the origin it is drawn at.
constexpr CRect kSceneSize(0, 0, 64, 48);
constexpr CPoint kOrigin(1, 2);
constexpr CRect kFilled(3, 5, 13, 11);
constexpr CRect kStroked(16, 3, 27, 12);
// A horizontal line at y = 15 and a vertical one at x = 30, one layout pixel wide: at
// 100 % they fill row 15 and column 30. A two-pixel line at y = 19 fills rows 18 and 19.
struct Line {
    CPoint from;
    CPoint to;
    double width;
    CRect bandAt100; // the pixels the line fills at 100 %
};
constexpr Line kLines[] = {
    {{2, 15}, {20, 15}, 1.0, {2, 15, 20, 16}},
    {{30, 3}, {30, 13}, 1.0, {30, 3, 31, 13}},
    {{2, 19}, {20, 19}, 2.0, {2, 18, 20, 20}},
};
// Part of a filled rectangle shows through a clip.
constexpr CRect kClip(48, 10, 53, 14);
constexpr CRect kClipped(46, 8, 58, 16);
// The second frame of a strip of two 6 x 4 frames.
constexpr CRect kBitmapDestination(40, 3, 46, 7);
constexpr CPoint kSecondFrame(0, 4);
constexpr int32_t kFrameWidth = 6;
constexpr int32_t kFrameHeight = 4;
constexpr CRect kTextRect(2, 24, 60, 44);
constexpr char kText[] = "HH";

// A picture pixel that says where it sits in its picture, so any pixel copied from the
// wrong place, or repeated by a stretch, shows.
uint32_t picturePixel(int32_t x, int32_t y)
{
    return 0xff000040u | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8;
}

// Pictures of the strip drawn at each scale, as the artwork has them: each frame whole
// image pixels at that scale.
class StripPictures : public CResourceProvider {
public:
    static constexpr int32_t kId = 7;

    bool loadImage(int32_t, CPixelImage&) override { return false; }
    bool loadImage(const char*, CPixelImage&) override { return false; }
    std::shared_ptr<const CPicture> loadPicture(int32_t id, double scale) override
    {
        if (id != kId)
            return nullptr;
        CPictureGeometry geometry{kFrameWidth,
                                  2 * kFrameHeight,
                                  kFrameWidth,
                                  kFrameHeight,
                                  static_cast<int32_t>(kFrameWidth * scale),
                                  static_cast<int32_t>(kFrameHeight * scale)};
        CPixelImage image;
        image.width = geometry.pixelWidth();
        image.height = geometry.pixelHeight();
        for (int32_t y = 0; y < image.height; ++y)
            for (int32_t x = 0; x < image.width; ++x)
                image.pixels.push_back(picturePixel(x, y));
        return std::make_shared<CWholePicture>(std::move(image), geometry);
    }
    std::shared_ptr<const CPicture> loadPicture(const char*, double) override { return nullptr; }
};

void drawScene(CDrawContext& context, const CBitmap& strip)
{
    context.setOffset(kOrigin);
    context.setDrawMode(kAliasing);
    context.setFillColor(kRed);
    context.drawRect(kFilled, kDrawFilled);
    context.setFrameColor(kGreen);
    context.setLineWidth(1.0);
    context.drawRect(kStroked, kDrawStroked);
    context.setFrameColor(kBlue);
    for (const Line& line : kLines) {
        context.setLineWidth(line.width);
        context.drawLine(line.from, line.to);
    }
    context.setClipRect(kClip);
    context.setFillColor(kMagenta);
    context.drawRect(kClipped, kDrawFilled);
    context.setClipRect(CRect(-kOrigin.x, -kOrigin.y, kSceneSize.right, kSceneSize.bottom));
    context.drawBitmap(strip, kBitmapDestination, kSecondFrame, 1.0f);
    context.setFontColor(kBlackCColor);
    context.setFont(kNormalFont);
    context.drawString(kText, kTextRect, kLeftText);
}

// What the scene must look like outside the text, built from CPixelScale alone: 0 where
// nothing is drawn.
class ExpectedPixels {
public:
    ExpectedPixels(const CPixelScale& pixelScale, int pixelWidth, int pixelHeight)
        : scale(pixelScale), width(pixelWidth), height(pixelHeight),
          pixels(static_cast<size_t>(pixelWidth * pixelHeight), 0u)
    {
    }

    // The pixels of a layout rectangle at the scene's origin.
    CRect toPixels(const CRect& layout) const
    {
        CRect moved = layout;
        return scale.toPixels(moved.offset(kOrigin.x, kOrigin.y));
    }
    void fill(const CRect& pixelRect, uint32_t color)
    {
        for (int y = static_cast<int>(pixelRect.top); y < pixelRect.bottom; ++y)
            for (int x = static_cast<int>(pixelRect.left); x < pixelRect.right; ++x)
                at(x, y) = color;
    }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }

    const CPixelScale scale;
    const int width;
    const int height;
    std::vector<uint32_t> pixels;
};

ExpectedPixels expectedScene(const CPixelScale& scale, int width, int height)
{
    ExpectedPixels expected(scale, width, height);
    expected.fill(expected.toPixels(kFilled), kRedPixel);
    // The stroke lies on the rectangle's outermost pixels, its width in whole pixels.
    const CRect ring = expected.toPixels(kStroked);
    const double w = scale.lineWidth(1.0);
    expected.fill(CRect(ring.left, ring.top, ring.right, ring.top + w), kGreenPixel);
    expected.fill(CRect(ring.left, ring.bottom - w, ring.right, ring.bottom), kGreenPixel);
    expected.fill(CRect(ring.left, ring.top, ring.left + w, ring.bottom), kGreenPixel);
    expected.fill(CRect(ring.right - w, ring.top, ring.right, ring.bottom), kGreenPixel);
    // A line starts where its band at 100 % starts and is its width in whole pixels thick.
    for (const Line& line : kLines) {
        CRect band = expected.toPixels(line.bandAt100);
        const double thickness = scale.lineWidth(line.width);
        if (line.from.y == line.to.y)
            band.bottom = band.top + thickness;
        else
            band.right = band.left + thickness;
        expected.fill(band, kBluePixel);
    }
    CRect clipped = expected.toPixels(kClip);
    expected.fill(clipped, kMagentaPixel);
    // The picture's second frame, pixel for pixel.
    const CRect target = expected.toPixels(kBitmapDestination);
    const int frameTop = static_cast<int>(kFrameHeight * scale.factor());
    for (int y = 0; y < target.getHeight(); ++y)
        for (int x = 0; x < target.getWidth(); ++x)
            expected.at(static_cast<int>(target.left) + x, static_cast<int>(target.top) + y) =
                picturePixel(x, frameTop + y);
    return expected;
}

// Columns and rows of the pixels with any ink inside rect.
struct InkBox {
    int left = 1 << 20;
    int right = -1;
    int top = 1 << 20;
    int bottom = -1;
    int height() const { return bottom - top + 1; }
};

InkBox inkIn(const std::vector<uint32_t>& pixels, int width, const CRect& rect)
{
    InkBox box;
    for (int y = static_cast<int>(rect.top); y < rect.bottom; ++y)
        for (int x = static_cast<int>(rect.left); x < rect.right; ++x)
            if (GdiplusTestImage::alpha(pixels[static_cast<size_t>(y * width + x)]) > 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class GdiplusScale : public ::testing::Test {
protected:
    void SetUp() override { CResourceProvider::install(&pictures); }
    void TearDown() override { CResourceProvider::install(nullptr); }

    StripPictures pictures;
};

TEST_F(GdiplusScale, TheSceneLandsOnThePixelsOfItsScale)
{
    // A few figures worked out by hand for each scale: the filled rectangle's pixels (at
    // 150 % its edges are ceil(4 x 1.5) = 6, ceil(7 x 1.5) = 11, ceil(14 x 1.5) = 21 and
    // ceil(13 x 1.5) = 20) and the rows of the one-pixel line at y = 15 (17 with the
    // origin): ceil(17 x 1.5) = 26 and the next one at 150 %, 34 and 35 at 200 %.
    const struct {
        double scale;
        CRect filledPixels;
        int thinLineTop;
        int thinLineRows;
    } cases[] = {
        {1.0, {4, 7, 14, 13}, 17, 1},
        {1.5, {6, 11, 21, 20}, 26, 2},
        {2.0, {8, 14, 28, 26}, 34, 2},
    };
    int inkHeightAt100 = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale);
        const CPixelScale scale(c.scale);
        const CRect surface = scale.toPixels(kSceneSize);
        const int width = static_cast<int>(surface.getWidth());
        const int height = static_cast<int>(surface.getHeight());
        CBitmap* strip = new CBitmap(StripPictures::kId, c.scale);
        ASSERT_TRUE(strip->isLoaded());
        GdiplusTestImage image(width, height, c.scale);
        drawScene(*image.context, *strip);
        strip->forget();
        EXPECT_TRUE(image.savePng(L"gdiplus-scale-" + std::to_wstring(std::lround(c.scale * 100)) +
                                  L".png"));
        const std::vector<uint32_t> drawn = image.pixels();
        const auto at = [&](double x, double y) {
            return drawn[static_cast<size_t>(static_cast<int>(y) * width + static_cast<int>(x))];
        };

        const CRect& filled = c.filledPixels;
        EXPECT_EQ(at(filled.left, filled.top), kRedPixel);
        EXPECT_EQ(at(filled.right - 1, filled.bottom - 1), kRedPixel);
        EXPECT_EQ(at(filled.left - 1, filled.top), 0u);
        EXPECT_EQ(at(filled.right, filled.bottom - 1), 0u);
        EXPECT_EQ(at(filled.left, filled.bottom), 0u);
        const double column = scale.toPixels(kOrigin.x + 10);
        for (int y = c.thinLineTop - 2; y < c.thinLineTop + c.thinLineRows + 2; ++y) {
            const bool inside = y >= c.thinLineTop && y < c.thinLineTop + c.thinLineRows;
            EXPECT_EQ(at(column, y), inside ? kBluePixel : 0u) << "row " << y;
        }

        // Everything but the text, pixel for pixel.
        const ExpectedPixels expected = expectedScene(scale, width, height);
        const CRect textArea = expected.toPixels(kTextRect);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (textArea.contains(CPoint(x, y)))
                    continue;
                const size_t i = static_cast<size_t>(y * width + x);
                if (drawn[i] != expected.pixels[i] && ++wrong <= 10)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex << drawn[i]
                                  << ", not " << expected.pixels[i];
            }
        EXPECT_EQ(wrong, 0);

        // Text: in its rectangle's pixels and centred there, its height grown with the
        // scale, as wide as its layout width at the scale (hinting moves it a little).
        const InkBox ink = inkIn(drawn, width, textArea);
        ASSERT_GE(ink.right, 0) << "no text drawn";
        EXPECT_NEAR(ink.left, textArea.left, 3.0 * c.scale);
        EXPECT_NEAR((ink.top + ink.bottom + 1) / 2.0, textArea.getCenter().y, 2.0 * c.scale);
        if (c.scale == 1.0)
            inkHeightAt100 = ink.height();
        EXPECT_NEAR(ink.height(), inkHeightAt100 * c.scale, 2.0);
        const double layoutWidth = image.context->getStringWidth(kText);
        EXPECT_NEAR(ink.right - ink.left + 1, layoutWidth * c.scale, 4.0 * c.scale);
    }
}

TEST(GdiplusScaledLines, AliasedLinesFillTheirPixelsAt100PercentGrownToWholePixels)
{
    for (const auto& c : testing::kScaledLineCases) {
        const CPixelScale scale(c.scale);
        const int size = static_cast<int>(scale.toPixels(12));
        const int across = static_cast<int>(scale.toPixels(8));
        for (const bool horizontal : {true, false}) {
            GdiplusTestImage image(size, size, c.scale);
            image.context->setFrameColor(kBlue);
            image.context->setLineWidth(c.width);
            image.context->setDrawMode(kAliasing);
            if (horizontal)
                image.context->drawLine(CPoint(0, 5), CPoint(12, 5));
            else
                image.context->drawLine(CPoint(5, 0), CPoint(5, 12));
            const std::vector<uint32_t> drawn = image.pixels();
            for (int i = 0; i < size; ++i) {
                const bool inside = i >= c.first && i <= c.last;
                const int x = horizontal ? across : i;
                const int y = horizontal ? i : across;
                EXPECT_EQ(drawn[static_cast<size_t>(y * size + x)], inside ? kBluePixel : 0u)
                    << "scale " << c.scale << " width " << c.width
                    << (horizontal ? " row " : " column ") << i;
            }
        }
    }
}

TEST_F(GdiplusScale, StringWidthsStayInLayoutUnits)
{
    double widthAt100 = 0.0;
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        GdiplusTestImage image(8, 8, scale);
        image.context->setFont(kNormalFont);
        const double width = image.context->getStringWidth("Wave 0.5");
        if (scale == 1.0)
            widthAt100 = width;
        EXPECT_GT(width, 20.0) << scale;
        EXPECT_NEAR(width, widthAt100, 2.0) << "scale " << scale;
    }
}

} // namespace
} // namespace jrq
