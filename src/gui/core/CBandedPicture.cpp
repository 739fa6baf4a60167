/*
 * Reads the banded picture layout. open checks the header, the geometry, the band count and the
 * band table against the blob, then keeps one span per band without decoding anything. bandAt
 * decodes a band the first time a row inside it is requested and caches its pixels; if the decode
 * fails, it records the band as bad and never tries it again. decodeWhole stitches every band into
 * one image, reusing bands already decoded and decoding the rest into temporaries that it does not
 * cache. Neither the blob nor the decoder is copied.
 */
#include "gui/core/CBandedPicture.h"

#include "gui/core/BandedPictureFormat.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace jrq {

namespace {

using namespace banded_picture;

uint32_t readWord(std::span<const uint8_t> blob, size_t offset)
{
    // Little-endian: the bytes 01 02 00 00 give 0x0201, which is 513. The caller must make sure
    // four bytes exist at offset.
    return static_cast<uint32_t>(blob[offset]) | static_cast<uint32_t>(blob[offset + 1]) << 8 |
           static_cast<uint32_t>(blob[offset + 2]) << 16 |
           static_cast<uint32_t>(blob[offset + 3]) << 24;
}

// Sizes up to kMaxSide are read as they are; anything larger (or negative) becomes -1, so
// that no product of two of them can overflow and the checks below refuse it.
int32_t readSide(std::span<const uint8_t> blob, size_t offset)
{
    const uint32_t word = readWord(blob, offset);
    // A word of 0xFFFFFFFF, which would be -1 as a signed value, is above kMaxSide, so it becomes
    // -1 here as well.
    return word <= static_cast<uint32_t>(kMaxSide) ? static_cast<int32_t>(word) : -1;
}

CPictureGeometry readGeometry(std::span<const uint8_t> blob)
{
    CPictureGeometry geometry;
    // Listed in header order, 4 bytes apart from offset 8, so the last field ends at 32.
    int32_t* const fields[] = {&geometry.width,           &geometry.height,
                               &geometry.frameWidth,      &geometry.frameHeight,
                               &geometry.pixelFrameWidth, &geometry.pixelFrameHeight};
    size_t offset = kGeometryOffset;
    for (int32_t* field : fields) {
        *field = readSide(blob, offset);
        offset += 4;
    }
    return geometry;
}

// Whole frames in layout and image pixels, and an image no larger than kMaxSide each way.
bool holdsTogether(const CPictureGeometry& geometry)
{
    if (!geometry.isValid())
        return false;
    // Computed in 64 bits so the product cannot overflow before it is compared.
    const int64_t pixelWidth = int64_t{geometry.columns()} * geometry.pixelFrameWidth;
    const int64_t pixelHeight = int64_t{geometry.rows()} * geometry.pixelFrameHeight;
    return pixelWidth <= kMaxSide && pixelHeight <= kMaxSide;
}

} // namespace

std::shared_ptr<CBandedPicture> CBandedPicture::open(std::span<const uint8_t> blob,
                                                     PngDecoder decoder)
{
    // At least 40 bytes, so every fixed header read stays inside the blob.
    if (!decoder || blob.size() < kBandTableOffset ||
        std::memcmp(blob.data(), kMagic, sizeof kMagic) != 0 || readWord(blob, 4) != kVersion)
        return nullptr;
    const CPictureGeometry geometry = readGeometry(blob);
    const int32_t bandHeight = readSide(blob, kBandHeightOffset);
    if (!holdsTogether(geometry) || bandHeight <= 0)
        return nullptr;
    const int32_t pixelHeight = geometry.pixelHeight();
    const uint32_t bandCount = readWord(blob, kBandCountOffset);
    // The count must be exactly ceil(height / band height): 200 rows in bands of 64 give (200 +
    // 63) / 64 = 4.
    if (bandCount != static_cast<uint32_t>((pixelHeight + bandHeight - 1) / bandHeight))
        return nullptr;
    // The table, then each band inside the blob, after the table and after the band before.
    const size_t tableEnd = kBandTableOffset + size_t{bandCount} * kBandEntrySize;
    if (tableEnd > blob.size())
        return nullptr;
    std::vector<Band> bands(bandCount);
    size_t previousEnd = tableEnd;
    for (uint32_t k = 0; k < bandCount; ++k) {
        const size_t entry = kBandTableOffset + size_t{k} * kBandEntrySize;
        const size_t offset = readWord(blob, entry);
        const size_t size = readWord(blob, entry + 4);
        // Each band must be non-empty, start at or after the end of the one before (the table, for
        // band 0), and fit in the blob. Gaps between bands are allowed. The size is compared
        // against blob.size() - offset only after offset is known to be in range, so nothing
        // overflows.
        if (size == 0 || offset < previousEnd || offset > blob.size() ||
            size > blob.size() - offset)
            return nullptr;
        bands[k].png = blob.subspan(offset, size);
        previousEnd = offset + size;
    }
    return std::shared_ptr<CBandedPicture>(
        new CBandedPicture(geometry, bandHeight, std::move(bands), decoder));
}

bool CBandedPicture::isAlias(std::span<const uint8_t> blob, int32_t& resourceId)
{
    if (blob.size() != kAliasSize ||
        std::memcmp(blob.data(), kAliasMagic, sizeof kAliasMagic) != 0 ||
        readWord(blob, 4) != kVersion)
        return false;
    // The word is read back as a signed resource id.
    resourceId = static_cast<int32_t>(readWord(blob, 8));
    return true;
}

CBandedPicture::CBandedPicture(const CPictureGeometry& geometry, int32_t bandHeight,
                               std::vector<Band> bandTable, PngDecoder decoder)
    : CPicture(geometry), bandRows(bandHeight), decode(decoder), bands(std::move(bandTable))
{
}

int32_t CBandedPicture::rowsOfBand(size_t index) const
{
    const int32_t top = static_cast<int32_t>(index) * bandRows;
    // The last band keeps only the rows left over: 200 rows with bands of 64 give band 3 a top of
    // 192 and 8 rows.
    return std::min(bandRows, geometry().pixelHeight() - top);
}

bool CBandedPicture::decodeBand(size_t index, CPixelImage& image) const
{
    CPixelImage decoded;
    const std::span<const uint8_t> png = bands[index].png;
    if (!decode(png.data(), png.size(), decoded))
        return false;
    // A band counts as failed unless it is exactly as wide as the picture, exactly as high as its
    // band, and has packed pixels.
    const bool fits = decoded.width == geometry().pixelWidth() &&
                      decoded.height == rowsOfBand(index) &&
                      decoded.pixels.size() ==
                          static_cast<size_t>(decoded.width) * static_cast<size_t>(decoded.height);
    if (!fits)
        return false;
    image = std::move(decoded);
    return true;
}

const CPixelImage* CBandedPicture::bandAt(int32_t row, int32_t& bandTop) const
{
    if (row < 0 || row >= geometry().pixelHeight())
        return nullptr;
    // Row 130 with bands of 64 falls in band 2, whose top is 128.
    const size_t index = static_cast<size_t>(row / bandRows);
    Band& band = bands[index];
    if (band.state == BandState::NotDecoded)
        band.state = decodeBand(index, band.pixels) ? BandState::Decoded : BandState::Bad;
    if (band.state != BandState::Decoded)
        return nullptr;
    bandTop = static_cast<int32_t>(index) * bandRows;
    return &band.pixels;
}

int32_t CBandedPicture::decodedBandCount() const
{
    // Bands that failed count here as well as bands that decoded.
    return static_cast<int32_t>(std::count_if(bands.begin(), bands.end(), [](const Band& band) {
        return band.state != BandState::NotDecoded;
    }));
}

bool CBandedPicture::decodeWhole(CPixelImage& image) const
{
    CPixelImage whole;
    whole.width = geometry().pixelWidth();
    whole.height = geometry().pixelHeight();
    whole.pixels.resize(static_cast<size_t>(whole.width) * static_cast<size_t>(whole.height));
    for (size_t k = 0; k < bands.size(); ++k) {
        CPixelImage decoded;
        const CPixelImage* band = &bands[k].pixels;
        if (bands[k].state != BandState::Decoded) {
            // Any band that fails makes the whole decode fail, and image is left untouched.
            if (!decodeBand(k, decoded))
                return false;
            band = &decoded;
        }
        // Band k fills the rows from k × bandRows on; the size check in decodeBand makes sure it
        // fits there.
        std::copy(band->pixels.begin(), band->pixels.end(),
                  whole.pixels.begin() + static_cast<ptrdiff_t>(k * static_cast<size_t>(bandRows) *
                                                                static_cast<size_t>(whole.width)));
    }
    image = std::move(whole);
    return true;
}

} // namespace jrq
