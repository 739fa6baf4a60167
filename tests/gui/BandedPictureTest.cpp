// Banded pictures (gui/core/BandedPictureFormat.h): what the artwork generator writes reads
// back row for row; a blob that does not hold together is refused whole; a band that does not
// decode to its place is drawn as nothing, without touching the others; drawing one frame
// decodes only the bands under it; and the embedded resource table serves the pictures at
// their scales, aliases and the 100 % picture whole.
#include "artwork/BandedPictureWriter.h"
#include "gui/cairo/CCairoDrawContext.h"
#include "gui/cairo/CPngDecoder.h"
#include "gui/cairo/CPngResourceTable.h"
#include "gui/core/BandedPictureFormat.h"
#include "gui/core/CBandedPicture.h"
#include "gui/core/CBitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace jrq {
namespace {

using artwork::BandedPictureWriter;
using artwork::Canvas;
namespace format = banded_picture;

using Bytes = std::vector<uint8_t>;

// Opaque, and different at every pixel of the pictures below, so a row or column out of
// place shows.
uint32_t colourAt(int x, int y)
{
    // Each pixel is opaque, with blue = x % 256, red = y % 256 and green = y / 256. So rows stay
    // distinct up to 65536, and columns up to 256, which is wider than any strip here. For
    // example, colourAt(3, 300) is 0xff2c0103.
    return 0xff000000u | static_cast<uint32_t>(y % 256) << 16 |
           static_cast<uint32_t>(y / 256) << 8 | static_cast<uint32_t>(x % 256);
}

// Writes colourAt into every pixel of the canvas's image surface directly. The flush before and
// the mark_dirty after keep cairo's view of the surface in step with the raw writes.
void paint(const Canvas& canvas)
{
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < canvas.pixelHeight(); ++y)
        for (int x = 0; x < canvas.pixelWidth(); ++x) {
            const uint32_t argb = colourAt(x, y);
            // Rows are stride bytes apart, which can be more than width * 4. A native-endian word
            // matches cairo's ARGB32 layout.
            std::memcpy(data + y * stride + x * 4, &argb, 4);
        }
    cairo_surface_mark_dirty(canvas.surface());
}

// A strip of frames frameWidth x frameHeight (layout pixels) at a scale, painted.
struct Strip {
    // Declared before canvas on purpose, because the canvas initializer reads geometry's sizes.
    // Members are built in declaration order, not in initializer-list order.
    CPictureGeometry geometry;
    Canvas canvas;

    // The geometry holds the layout size of the whole strip, the layout frame, then the pixel
    // frame rounded from the scale. For example, 30 x 23 at 1.25 gives a pixel frame of
    // lround(37.5) x lround(28.75) = 38 x 29.
    Strip(int frameWidth, int frameHeight, int frames, double scale = 1.0)
        : geometry{frameWidth,
                   frameHeight * frames,
                   frameWidth,
                   frameHeight,
                   static_cast<int32_t>(std::lround(frameWidth * scale)),
                   static_cast<int32_t>(std::lround(frameHeight * scale))},
          canvas(geometry.width, geometry.height, geometry.pixelWidth(), geometry.pixelHeight())
    {
        paint(canvas);
    }
    Bytes blob(int bandHeight) const
    {
        return BandedPictureWriter::encode(canvas, geometry, bandHeight);
    }
};

// Reads a little-endian 32-bit word. The blob must hold four bytes at offset.
uint32_t word(const Bytes& blob, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(blob[offset + i]) << (8 * i);
    return value;
}

// Writes a little-endian word over four bytes that must already exist in the blob.
void setWord(Bytes& blob, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        blob[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Band table entries follow one another, each holding the band's offset and then its size as
// words. bandEntry(count) is where the table ends.
size_t bandEntry(uint32_t band)
{
    return format::kBandTableOffset + band * format::kBandEntrySize;
}

// The PNG of a picture (or of rows of one), as a band would hold it.
Bytes pngOf(int width, int height)
{
    // The picture is painted with the same pattern as a strip, so its rows match the strip's rows
    // 0 up to height - 1, not the rows of any later band.
    Canvas canvas(width, height);
    paint(canvas);
    Bytes png;
    // The captureless lambda converts to cairo's write function. Each chunk is appended to the
    // vector passed as the closure.
    cairo_surface_write_to_png_stream(
        canvas.surface(),
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<Bytes*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    return png;
}

// The blob with band k's PNG replaced by other bytes (the table moved to match).
Bytes withBand(const Bytes& blob, uint32_t band, const Bytes& replacement)
{
    // Copies the header and band table whole, then appends the bands in order. Each entry gets its
    // new offset (the output size so far) and the new size. Bands after the replaced one therefore
    // move along with it.
    const uint32_t count = word(blob, format::kBandCountOffset);
    Bytes out(blob.begin(), blob.begin() + static_cast<ptrdiff_t>(bandEntry(count)));
    for (uint32_t k = 0; k < count; ++k) {
        const auto begin = blob.begin() + word(blob, bandEntry(k));
        const Bytes png =
            k == band ? replacement : Bytes(begin, begin + word(blob, bandEntry(k) + 4));
        setWord(out, bandEntry(k), static_cast<uint32_t>(out.size()));
        setWord(out, bandEntry(k) + 4, static_cast<uint32_t>(png.size()));
        out.insert(out.end(), png.begin(), png.end());
    }
    return out;
}

// Reset by a test before the calls it counts. countingDecoder has the decoder's signature, so it
// can be handed to open in place of CPngDecoder::decode.
int decodes = 0;
bool countingDecoder(const uint8_t* data, size_t size, CPixelImage& image)
{
    ++decodes;
    return CPngDecoder::decode(data, size, image);
}

// The pixel of the picture at an image row, through its band; 0 when there is no band.
uint32_t pixelOf(const CBandedPicture& picture, int x, int row)
{
    // bandAt sets top to the image row where the found band begins, and the pixel is read at the
    // row within that band. For example, with bands of 16, row 40 is band 2, top 32, local row 8.
    int32_t top = -1;
    const CPixelImage* band = picture.bandAt(row, top);
    return band ? band->at(x, row - top) : 0u;
}

TEST(BandedPicture, ReadsBackEveryRowOfEveryBandAtEachScaleAndBandHeight)
{
    // The cases cover bands of a single row, heights that do not divide the strip, one band for
    // the whole picture, and a height the writer must refuse.
    const struct {
        double scale;
        int bandHeight;
    } cases[] = {{1.0, 64}, {1.0, 7}, {1.0, 1}, {1.25, 64}, {1.75, 13}, {2.0, 500}, {2.0, 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scale << " x, bands of " << c.bandHeight);
        const Strip strip(30, 23, 7, c.scale);
        const Bytes blob = strip.blob(c.bandHeight);
        // Above the format's side limit the writer returns no bytes rather than a blob the reader
        // would refuse.
        if (c.bandHeight > format::kMaxSide) {
            EXPECT_TRUE(blob.empty()) << "the writer refuses what the reader would";
            continue;
        }
        const auto picture = CBandedPicture::open(blob, &CPngDecoder::decode);
        ASSERT_TRUE(picture);
        const CPictureGeometry& read = picture->geometry();
        EXPECT_EQ(read.width, strip.geometry.width);
        EXPECT_EQ(read.height, strip.geometry.height);
        EXPECT_EQ(read.frameWidth, strip.geometry.frameWidth);
        EXPECT_EQ(read.frameHeight, strip.geometry.frameHeight);
        EXPECT_EQ(read.pixelFrameWidth, strip.geometry.pixelFrameWidth);
        EXPECT_EQ(read.pixelFrameHeight, strip.geometry.pixelFrameHeight);
        const int height = strip.canvas.pixelHeight();
        // Ceiling division: 161 rows in bands of 64 give (161 + 63) / 64 = 3 bands, the last
        // holding 33 rows.
        EXPECT_EQ(picture->bandCount(), (height + c.bandHeight - 1) / c.bandHeight);
        EXPECT_EQ(picture->decodedBandCount(), 0) << "nothing decoded before it is drawn";
        const int lastColumn = strip.canvas.pixelWidth() - 1;
        // Both edge columns of every row are checked, so a band placed at the wrong row or cut
        // short fails at the first row it touches.
        for (int row = 0; row < height; ++row) {
            ASSERT_EQ(pixelOf(*picture, 0, row), colourAt(0, row)) << row;
            ASSERT_EQ(pixelOf(*picture, lastColumn, row), colourAt(lastColumn, row)) << row;
        }
        int32_t top = 0;
        EXPECT_EQ(picture->bandAt(height, top), nullptr);
        EXPECT_EQ(picture->bandAt(-1, top), nullptr);
        CPixelImage whole;
        // decodeWhole joins every band into one image of the full height.
        ASSERT_TRUE(picture->decodeWhole(whole));
        ASSERT_EQ(whole.height, height);
        EXPECT_EQ(whole.at(lastColumn, height - 1), colourAt(lastColumn, height - 1));
    }
}

TEST(BandedPicture, RefusesABlobThatDoesNotHoldTogether)
{
    // The image is 20 x 80, so bands of 16 rows give five bands, numbered 0 to 4.
    const Bytes good = Strip(20, 10, 8).blob(16); // 80 rows: five bands
    ASSERT_TRUE(CBandedPicture::open(good, &CPngDecoder::decode));
    // The geometry words follow the fields of CPictureGeometry in order: width at +0, height +4,
    // frameWidth +8, frameHeight +12, pixelFrameWidth +16, pixelFrameHeight +20. For example,
    // 0xfffffff6 at +12 reads as -10.
    const size_t geometry = format::kGeometryOffset;
    const size_t lastBand = bandEntry(4);
    const struct {
        const char* what;
        std::function<void(Bytes&)> change;
    } cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"cut inside the header", [](Bytes& b) { b.resize(20); }},
        {"cut inside the band table", [](Bytes& b) { b.resize(bandEntry(3)); }},
        {"cut inside the last band", [](Bytes& b) { b.pop_back(); }},
        {"another magic", [](Bytes& b) { b[0] = 'X'; }},
        {"the alias magic", [](Bytes& b) { std::memcpy(b.data(), format::kAliasMagic, 4); }},
        {"another version", [](Bytes& b) { setWord(b, 4, format::kVersion + 1); }},
        {"width not whole frames", [&](Bytes& b) { setWord(b, geometry, 30); }},
        {"height not whole frames", [&](Bytes& b) { setWord(b, geometry + 4, 85); }},
        {"no frame width", [&](Bytes& b) { setWord(b, geometry + 8, 0); }},
        {"negative frame height", [&](Bytes& b) { setWord(b, geometry + 12, 0xfffffff6u); }},
        {"no image frame height", [&](Bytes& b) { setWord(b, geometry + 20, 0); }},
        {"a side beyond the limit", [&](Bytes& b) { setWord(b, geometry + 16, 0x7fffffffu); }},
        {"an image taller than the limit",
         [&](Bytes& b) { setWord(b, geometry + 20, format::kMaxSide / 4); }},
        {"band height 0", [](Bytes& b) { setWord(b, format::kBandHeightOffset, 0); }},
        {"band height against the count",
         [](Bytes& b) { setWord(b, format::kBandHeightOffset, 32); }},
        {"one band too many", [](Bytes& b) { setWord(b, format::kBandCountOffset, 6); }},
        {"one band too few", [](Bytes& b) { setWord(b, format::kBandCountOffset, 4); }},
        {"a huge band count", [](Bytes& b) { setWord(b, format::kBandCountOffset, 0xffffffffu); }},
        {"a band inside the table", [](Bytes& b) { setWord(b, bandEntry(0), 8); }},
        {"a band before the one before",
         [](Bytes& b) { setWord(b, bandEntry(2), word(b, bandEntry(1))); }},
        {"a band past the end",
         [&](Bytes& b) { setWord(b, lastBand, static_cast<uint32_t>(b.size())); }},
        {"a band reaching past the end",
         [&](Bytes& b) { setWord(b, lastBand + 4, word(b, lastBand + 4) + 1); }},
        {"a band whose end wraps around", [&](Bytes& b) { setWord(b, lastBand + 4, 0xffffffffu); }},
        {"an empty band", [](Bytes& b) { setWord(b, bandEntry(1) + 4, 0); }},
    };
    // Each case changes its own copy of the good blob, so exactly one fault is tested at a time.
    for (const auto& c : cases) {
        Bytes blob = good;
        c.change(blob);
        EXPECT_EQ(CBandedPicture::open(blob, &CPngDecoder::decode), nullptr) << c.what;
    }
    EXPECT_EQ(CBandedPicture::open(good, nullptr), nullptr) << "no decoder";
}

TEST(BandedPicture, ABandThatDoesNotDecodeToItsPlaceIsNothingAndIsNotTriedAgain)
{
    // Band 2 covers image rows 32 to 47 and must decode to exactly 20 x 16. Each case breaks one
    // side of that or the PNG itself.
    const Strip strip(20, 10, 8);      // 20 x 80 image pixels
    const Bytes good = strip.blob(16); // bands of 16 rows, the last full too
    const Bytes png = pngOf(20, 16);
    Bytes notPng = png;
    notPng.resize(notPng.size() / 2);
    const struct {
        const char* what;
        Bytes band;
    } cases[] = {
        {"too narrow", pngOf(19, 16)},   {"too wide", pngOf(21, 16)},
        {"too few rows", pngOf(20, 15)}, {"too many rows", pngOf(20, 17)},
        {"cut short", notPng},           {"not a PNG", Bytes(40, 0x5a)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The picture reads its bytes in place: they must outlive it.
        const Bytes blob = withBand(good, 2, c.band);
        const auto picture = CBandedPicture::open(blob, &countingDecoder);
        ASSERT_TRUE(picture) << "the header still holds together";
        // Counting starts after open, so only the decodes triggered by bandAt are seen.
        decodes = 0;
        int32_t top = 0;
        // Rows 32 and 47 lie in the same bad band. The first request decodes and fails, and the
        // second must not try again, which leaves the count at 1.
        EXPECT_EQ(picture->bandAt(32, top), nullptr);
        EXPECT_EQ(picture->bandAt(47, top), nullptr);
        EXPECT_EQ(decodes, 1) << "a bad band is decoded once";
        // Rows 31 and 48 fall in bands 1 and 3, which still decode after band 2 failed.
        EXPECT_EQ(pixelOf(*picture, 3, 31), colourAt(3, 31)) << "the band above";
        EXPECT_EQ(pixelOf(*picture, 3, 48), colourAt(3, 48)) << "the band below";
        CPixelImage whole;
        // The whole picture cannot be assembled once any band fails.
        EXPECT_FALSE(picture->decodeWhole(whole));
    }
    // The same bytes in their place decode.
    const Bytes repairedBlob = withBand(good, 2, pngOf(20, 16));
    const auto repaired = CBandedPicture::open(repairedBlob, &CPngDecoder::decode);
    ASSERT_TRUE(repaired);
    EXPECT_EQ(pixelOf(*repaired, 3, 40), colourAt(3, 40 - 32));
}

// A strip drawn one frame at a time through a bitmap, as a control draws it.
class DrawnStrip : public ::testing::Test {
protected:
    // Uninstalls the provider so that no later test sees a table that has already been destroyed.
    void TearDown() override { CResourceProvider::install(nullptr); }

    CPngResourceTable table;
};

TEST_F(DrawnStrip, OneFrameDecodesOnlyTheBandsUnderIt)
{
    // bands is the number of bands that drawing one frame must decode. For example, at 1.0 with
    // bands of 64, frame 1 spans rows 50 to 99 and touches bands 0 and 1. Frame 64 spans rows 3200
    // to 3249, all within band 50. At 2.0, frame 57 spans rows 5700 to 5799, which is bands 89 and
    // 90.
    const struct {
        double scale;
        int frameHeight;
        int bandHeight;
        int frame;
        int bands; // decoded for it
    } cases[] = {
        {1.0, 50, 50, 0, 1},    {1.0, 50, 50, 60, 1},  {1.0, 50, 64, 1, 2},
        {1.0, 50, 64, 64, 1},   {1.0, 50, 64, 99, 2},  {2.0, 50, 100, 57, 1},
        {2.0, 50, 64, 57, 2},   {1.5, 56, 84, 30, 1},  {1.25, 56, 70, 80, 1},
        {1.75, 30, 106, 44, 1}, {1.75, 30, 53, 99, 1}, {1.0, 50, 5000, 40, 1},
    };
    constexpr int kFrames = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.scale << " x, frame " << c.frame << ", bands of " << c.bandHeight);
        const Strip strip(12, c.frameHeight, kFrames, c.scale);
        const Bytes blob = strip.blob(c.bandHeight);
        CPngResourceTable pictures;
        // The table keys a picture by scale as a whole percentage, so 1.75 is stored as 175.
        pictures.addPicture(19008, static_cast<int32_t>(std::lround(c.scale * 100)), blob);
        CResourceProvider::install(&pictures);
        // The bitmap is made with new and let go through forget() below. The cast confirms the
        // table served a banded picture for it.
        auto* bitmap = new CBitmap(19008, c.scale);
        const auto* picture = dynamic_cast<const CBandedPicture*>(bitmap->getPicture());
        ASSERT_TRUE(picture);
        const int pixelFrame = strip.geometry.pixelFrameHeight;
        CairoSurfaceHandle surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, strip.canvas.pixelWidth(), pixelFrame));
        CCairoDrawContext context(surface.get(), CRect(0, 0, 12, c.frameHeight), c.scale);
        // The offset is in layout units and picks frame c.frame out of the strip into the
        // one-frame surface.
        bitmap->draw(&context, CRect(0, 0, 12, c.frameHeight), CPoint(0, c.frame * c.frameHeight));
        EXPECT_EQ(picture->decodedBandCount(), c.bands);
        cairo_surface_flush(surface.get());
        const auto* rows = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        // The test expects an exact match at the top, middle and bottom rows of column 1 (byte
        // offset 4). So the frame must come through pixel for pixel from rows c.frame * pixelFrame
        // onward.
        for (int y : {0, pixelFrame / 2, pixelFrame - 1}) {
            uint32_t drawn;
            std::memcpy(&drawn, rows + y * stride + 4, 4);
            EXPECT_EQ(drawn, colourAt(1, c.frame * pixelFrame + y)) << "row " << y;
        }
        bitmap->forget();
        // Uninstalled before pictures leaves scope at the end of the iteration.
        CResourceProvider::install(nullptr);
    }
}

TEST_F(DrawnStrip, TheTableServesEachScaleAnAliasAndThe100PercentPictureWhole)
{
    const Strip at100(20, 10, 4);
    const Strip at150(20, 10, 4, 1.5);
    const Bytes blob100 = at100.blob(16);
    const Bytes blob150 = at150.blob(16);
    // Each alias blob names another key. 19077 is never added, and 19012 is itself an alias. Both
    // of these must resolve to nothing.
    const Bytes alias150 = BandedPictureWriter::encodeAlias(19010);
    const Bytes aliasOfMissing = BandedPictureWriter::encodeAlias(19077);
    const Bytes aliasOfAlias = BandedPictureWriter::encodeAlias(19012);
    table.addPicture(19010, 100, blob100);
    table.addPicture(19010, 150, blob150);
    table.addPicture(19012, 150, alias150);
    table.addPicture(19013, 150, aliasOfMissing);
    table.addPicture(19014, 150, aliasOfAlias);
    table.addPicture("bezel.png", 150, alias150);
    const Bytes png = pngOf(7, 5);
    // A plain PNG image, as opposed to a banded picture. The expectations below serve it only at
    // 100 %.
    table.addImage(19020, png);

    // Returns -1 when the table serves nothing for that key and scale.
    const auto height = [&](const auto& key, double scale) {
        const auto picture = table.loadPicture(key, scale);
        return picture ? picture->geometry().pixelHeight() : -1;
    };
    EXPECT_EQ(height(19010, 1.0), 40);
    EXPECT_EQ(height(19010, 1.5), 60);
    EXPECT_EQ(height(19012, 1.5), 60) << "an alias";
    EXPECT_EQ(height("bezel.png", 1.5), 60) << "a named alias";
    EXPECT_EQ(height(19013, 1.5), -1) << "an alias of nothing";
    EXPECT_EQ(height(19014, 1.5), -1) << "an alias of an alias";
    EXPECT_EQ(height(19010, 1.25), -1) << "a scale it was not drawn at";
    // 1.505 is 150.5 %, which is not rounded to the 150 entry but refused.
    EXPECT_EQ(height(19010, 1.505), -1) << "no whole percentage";
    EXPECT_EQ(height(19020, 1.0), 5) << "a PNG, whole at 100 %";
    EXPECT_EQ(height(19020, 2.0), -1);

    CPixelImage image;
    // loadImage decodes the 100 % banded picture whole, at 20 x 40. The alias exists only at 150,
    // so it gives nothing.
    ASSERT_TRUE(table.loadImage(19010, image)) << "the 100 % picture decoded whole";
    EXPECT_EQ(image.width, 20);
    ASSERT_EQ(image.height, 40);
    EXPECT_EQ(image.at(19, 39), colourAt(19, 39));
    EXPECT_FALSE(table.loadImage(19012, image)) << "only at 100 %";
}

} // namespace
} // namespace jrq
