// The pictures one deliverable's module carries (the build names the deliverable in
// JRQ_DELIVERABLE and links its embedded pictures): at every scale, each picture the catalog
// draws comes out of the embedded provider with the catalog's scaled geometry, and its
// first, middle and last frames, drawn through a bitmap at that scale, are the generator's
// pixels; at 100 % the picture decoded whole is too.
#include "artwork/ArtworkCatalog.h"
#include "gui/cairo/CCairoDrawContext.h"
#include "gui/core/CBitmap.h"
#include "gui/core/CResourceProvider.h"
#include "gui/x11/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

namespace jrq::artwork {
namespace {

Deliverable deliverable()
{
    // A JRQ_DELIVERABLE that does not parse falls back to Orvalon2.
    return ArtworkCatalog::parse(JRQ_DELIVERABLE).value_or(Deliverable::Orvalon2);
}

// The premultiplied pixel of a cairo image surface.
uint32_t pixelOf(cairo_surface_t* surface, int x, int y)
{
    // Copies the four bytes at row y (stride bytes per row) and column x into one word; for
    // CAIRO_FORMAT_ARGB32 that word is the premultiplied pixel. The caller must flush the surface
    // before reading.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    uint32_t argb;
    std::memcpy(&argb, data + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
    return argb;
}

CBitmap* load(const ArtworkPiece& piece, double scale)
{
    // A piece with a name is loaded by name, otherwise by its id; the caller releases it with
    // forget().
    return piece.name ? new CBitmap(piece.name, scale) : new CBitmap(piece.id, scale);
}

// Pixels of the frame that differ from the drawn picture's, at most a few reported.
int differingPixels(const ArtworkPiece& piece, const Canvas& drawn, int frame, double scale)
{
    const int frameWidth = piece.scaledFrameWidth(scale);
    const int frameHeight = piece.scaledFrameHeight(scale);
    // Frames run down columns of piece.rows(): frame k lies in column k / rows and row k % rows.
    const int column = frame / piece.rows();
    const int row = frame % piece.rows();
    CairoSurfaceHandle image(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frameWidth + 1, frameHeight + 1));
    // The destination and the source offset are in unscaled frame units. The context's scale turns
    // them into the scaled pixel frame that is compared below, and the surface's extra pixel in
    // each direction is left outside that comparison.
    const CRect destination(0, 0, piece.frameWidth(), piece.frameHeight());
    CCairoDrawContext context(image.get(), destination, scale);
    CBitmap* bitmap = load(piece, scale);
    bitmap->draw(&context, destination,
                 CPoint(column * piece.frameWidth(), row * piece.frameHeight()));
    bitmap->forget();
    cairo_surface_flush(image.get());
    cairo_surface_flush(drawn.surface());
    int differing = 0;
    for (int y = 0; y < frameHeight; ++y)
        for (int x = 0; x < frameWidth; ++x) {
            const uint32_t expected =
                pixelOf(drawn.surface(), column * frameWidth + x, row * frameHeight + y);
            const uint32_t got = pixelOf(image.get(), x, y);
            // Short-circuit evaluation counts only mismatches. Every mismatch is counted, but only
            // the first three are reported.
            if (expected != got && ++differing <= 3)
                ADD_FAILURE() << "frame " << frame << " at (" << x << ", " << y << "): " << std::hex
                              << got << " instead of " << expected;
        }
    return differing;
}

class EmbeddedPictures : public ::testing::TestWithParam<double> {
protected:
    // Each test runs with the embedded provider installed, and it is removed again afterwards.
    void SetUp() override { CResourceProvider::install(embeddedResourceProvider()); }
    void TearDown() override { CResourceProvider::install(nullptr); }
};

TEST_P(EmbeddedPictures, EveryPictureHasTheCatalogsGeometryAndTheGeneratorsPixels)
{
    const double scale = GetParam();
    for (const ArtworkPiece& piece : ArtworkCatalog::pieces(deliverable())) {
        SCOPED_TRACE(piece.bandedFileName(scale));
        CBitmap* bitmap = load(piece, scale);
        const CPicture* picture = bitmap->getPicture();
        const CPictureGeometry expected = piece.geometry(scale);
        ASSERT_NE(picture, nullptr);
        const CPictureGeometry& carried = picture->geometry();
        EXPECT_EQ(carried.width, expected.width);
        EXPECT_EQ(carried.height, expected.height);
        EXPECT_EQ(carried.frameWidth, expected.frameWidth);
        EXPECT_EQ(carried.frameHeight, expected.frameHeight);
        EXPECT_EQ(carried.pixelFrameWidth, expected.pixelFrameWidth);
        EXPECT_EQ(carried.pixelFrameHeight, expected.pixelFrameHeight);
        bitmap->forget();

        const Canvas drawn = ArtworkCatalog::render(piece, scale);
        // The set removes repeated frame indices: a one-frame picture is compared once, and a
        // two-frame one at frames 0 and 1.
        for (int frame : std::set<int>{0, piece.frames / 2, piece.frames - 1})
            EXPECT_EQ(differingPixels(piece, drawn, frame, scale), 0);

        // Only at 100 % is the picture decoded whole. Its size must equal the drawn canvas, and
        // one pixel is compared, at the middle of the bottom row: (68, 7069) for a 136 x 7070
        // strip.
        if (scale == 1.0) {
            CPixelImage whole;
            CResourceProvider* provider = CResourceProvider::getInstalled();
            ASSERT_TRUE(piece.name ? provider->loadImage(piece.name, whole)
                                   : provider->loadImage(piece.id, whole));
            ASSERT_EQ(whole.width, drawn.pixelWidth());
            ASSERT_EQ(whole.height, drawn.pixelHeight());
            const int x = drawn.pixelWidth() / 2;
            const int y = drawn.pixelHeight() - 1;
            EXPECT_EQ(whole.at(x, y), pixelOf(drawn.surface(), x, y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, EmbeddedPictures, ::testing::ValuesIn(ArtworkCatalog::kScales),
                         [](const auto& which) {
                             // Names each instance by deliverable and percent, so a scale of 1.5
                             // gives the suffix _150.
                             return std::string(JRQ_DELIVERABLE) + "_" +
                                    std::to_string(std::lround(which.param * 100));
                         });

} // namespace
} // namespace jrq::artwork
