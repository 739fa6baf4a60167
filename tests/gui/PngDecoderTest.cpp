// PNG decoding from memory and bitmaps loaded through the resource provider.
#include "CairoTestImage.h"
#include "gui/cairo/CPngDecoder.h"
#include "gui/cairo/CPngResourceTable.h"
#include "gui/core/CBitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace jrq {
namespace {

using testing::CairoTestImage;

// Encodes an image surface as PNG bytes in memory.
std::vector<uint8_t> encodePng(cairo_surface_t* surface)
{
    // cairo hands over the PNG in chunks through the callback. The closure is the vector, and each
    // chunk is appended to its end. The write's overall status is not checked; the bytes are
    // returned as collected.
    std::vector<uint8_t> bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return bytes;
}

// 3 x 2 pixels: opaque red, green, blue / fully transparent, half-transparent white, black.
std::vector<uint8_t> samplePng()
{
    // The surface is flushed before its memory is written directly and marked dirty afterwards, so
    // cairo sees the change. The stride can exceed 3 x 4 bytes, so the rows are copied one by one.
    // ARGB32 pixels are premultiplied, which is why half-transparent white holds 0x80 in every
    // channel.
    CairoSurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2));
    cairo_surface_flush(surface.get());
    auto* rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const uint32_t pixels[2][3] = {{0xffff0000u, 0xff00ff00u, 0xff0000ffu},
                                   {0x00000000u, 0x80808080u, 0xff000000u}};
    for (int y = 0; y < 2; ++y)
        std::memcpy(rows + y * stride, pixels[y], sizeof pixels[y]);
    cairo_surface_mark_dirty(surface.get());
    return encodePng(surface.get());
}

// The decoder must give premultiplied ARGB, matching the words written in samplePng. The
// half-transparent pixel only has to match within 1 per channel, because PNG stores colour without
// premultiplying and the round trip can round.
TEST(PngDecoder, DecodesIntoPremultipliedArgbRows)
{
    const std::vector<uint8_t> png = samplePng();
    CPixelImage image;
    ASSERT_TRUE(CPngDecoder::decode(png.data(), png.size(), image));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.at(0, 0), 0xffff0000u);
    EXPECT_EQ(image.at(1, 0), 0xff00ff00u);
    EXPECT_EQ(image.at(2, 0), 0xff0000ffu);
    EXPECT_EQ(image.at(0, 1), 0u);
    EXPECT_EQ(image.at(1, 1) >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((image.at(1, 1) >> 16) & 0xff), 0x80, 1);
    EXPECT_EQ(image.at(2, 1), 0xff000000u);
}

// An RGB24 surface is encoded as a PNG without alpha. Decoding it must still give alpha 0xff.
TEST(PngDecoder, OpaquePngsGetFullAlpha)
{
    CairoSurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2));
    CairoHandle cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 0.0, 0.0, 1.0);
    cairo_paint(cr.get());
    const std::vector<uint8_t> png = encodePng(surface.get());
    CPixelImage image;
    ASSERT_TRUE(CPngDecoder::decode(png.data(), png.size(), image));
    for (uint32_t pixel : image.pixels)
        EXPECT_EQ(pixel, 0xff0000ffu);
}

// The cases are: no data, zero bytes, the first half of a valid file, and 64 bytes that are not a
// PNG. Each must fail. The width set to 7 beforehand shows that a failed decode writes nothing
// into the image.
TEST(PngDecoder, RejectsWhatIsNotACompletePng)
{
    const std::vector<uint8_t> png = samplePng();
    const std::vector<uint8_t> garbage(64, 0x5a);
    const struct {
        const uint8_t* data;
        size_t size;
    } cases[] = {
        {nullptr, 10}, {png.data(), 0}, {png.data(), png.size() / 2}, {garbage.data(), 64}};
    for (const auto& c : cases) {
        CPixelImage image;
        image.width = 7;
        EXPECT_FALSE(CPngDecoder::decode(c.data, c.size, image)) << c.size;
        EXPECT_EQ(image.width, 7) << "left untouched";
    }
}

// The same bytes are registered under a number and a name. The provider is uninstalled before any
// check, so each bitmap must have loaded inside its constructor. An unknown id, and an id looked
// up with no provider installed, both leave the bitmap unloaded.
TEST(ResourceBitmaps, LoadedByIdOrNameThroughTheInstalledProvider)
{
    const std::vector<uint8_t> png = samplePng();
    CPngResourceTable table;
    table.addImage(19000, png);
    table.addImage("background", png);
    CResourceProvider::install(&table);
    CBitmap byId(19000);
    CBitmap byName("background");
    CBitmap missing(19001);
    CResourceProvider::install(nullptr);
    CBitmap withoutProvider(19000);

    EXPECT_EQ(byId.getWidth(), 3.0);
    EXPECT_EQ(byId.getHeight(), 2.0);
    EXPECT_EQ(byId.getResourceId(), 19000);
    EXPECT_EQ(byName.getWidth(), 3.0);
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_FALSE(withoutProvider.isLoaded());

    // A missing bitmap draws nothing.
    CairoTestImage image(4, 4);
    missing.draw(&image.context, CRect(0, 0, 4, 4));
    EXPECT_EQ(image.pixel(0, 0), 0u);
    // With a source offset of (1, 0), destination pixel (0, 0) shows source pixel (1, 0), which is
    // the green one.
    byId.draw(&image.context, CRect(0, 0, 3, 2), CPoint(1, 0));
    EXPECT_EQ(image.pixel(0, 0), 0xff00ff00u) << "source offset one pixel right";
}

} // namespace
} // namespace jrq
