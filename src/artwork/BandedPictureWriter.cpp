#include "artwork/BandedPictureWriter.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace jrq::artwork {

namespace {

using namespace banded_picture;

void putWord(std::vector<uint8_t>& out, uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(word >> shift));
}

void setWord(std::vector<uint8_t>& out, size_t offset, uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        out[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(word >> (8 * i));
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Rows [top, top + rows) of the canvas as a PNG appended to out. The band borrows the
// canvas's memory: a surface over its rows, with the canvas's stride.
bool appendBandPng(const Canvas& canvas, int top, int rows, std::vector<uint8_t>& out)
{
    cairo_surface_t* surface = canvas.surface();
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (!data)
        return false;
    CairoSurfaceHandle band(cairo_image_surface_create_for_data(
        data + static_cast<size_t>(top) * static_cast<size_t>(stride), CAIRO_FORMAT_ARGB32,
        canvas.pixelWidth(), rows, stride));
    return cairo_surface_write_to_png_stream(band.get(), appendBytes, &out) == CAIRO_STATUS_SUCCESS;
}

// Whole frames (as CPictureGeometry::isValid asks, written out here: the generator is also
// built for the build machine of a cross-build, without the widget layer) that make up the
// canvas.
bool isPictureOf(const Canvas& canvas, const CPictureGeometry& geometry)
{
    const bool wholeFrames = geometry.frameWidth > 0 && geometry.frameHeight > 0 &&
                             geometry.width % geometry.frameWidth == 0 &&
                             geometry.height % geometry.frameHeight == 0;
    return wholeFrames && canvas.width() == geometry.width && canvas.height() == geometry.height &&
           canvas.pixelWidth() == geometry.pixelWidth() &&
           canvas.pixelHeight() == geometry.pixelHeight() && canvas.pixelWidth() <= kMaxSide &&
           canvas.pixelHeight() <= kMaxSide;
}

} // namespace

std::vector<uint8_t> BandedPictureWriter::encode(const Canvas& canvas,
                                                 const CPictureGeometry& geometry, int bandHeight)
{
    if (!isPictureOf(canvas, geometry) || bandHeight <= 0 || bandHeight > kMaxSide)
        return {};
    cairo_surface_flush(canvas.surface());
    const int height = canvas.pixelHeight();
    const uint32_t bandCount = static_cast<uint32_t>((height + bandHeight - 1) / bandHeight);

    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    putWord(out, kVersion);
    for (int32_t field :
         {geometry.width, geometry.height, geometry.frameWidth, geometry.frameHeight,
          geometry.pixelFrameWidth, geometry.pixelFrameHeight})
        putWord(out, static_cast<uint32_t>(field));
    putWord(out, static_cast<uint32_t>(bandHeight));
    putWord(out, bandCount);
    out.resize(kBandTableOffset + bandCount * kBandEntrySize); // the table, filled in below
    for (uint32_t k = 0; k < bandCount; ++k) {
        const int top = static_cast<int>(k) * bandHeight;
        const size_t start = out.size();
        if (!appendBandPng(canvas, top, std::min(bandHeight, height - top), out))
            return {};
        const size_t entry = kBandTableOffset + k * kBandEntrySize;
        setWord(out, entry, static_cast<uint32_t>(start));
        setWord(out, entry + 4, static_cast<uint32_t>(out.size() - start));
    }
    return out;
}

// A strip or grid is cut between its frames, as many frame rows to a band as come nearest
// to kBandHeight rows (one at least): showing one frame then decodes that frame's band and
// nothing else. A picture of one frame (a page) is drawn whole whenever it is drawn, so it
// is one band: every decode has a fixed cost (large under wine's GDI+), paid once.
int BandedPictureWriter::bandHeightFor(const CPictureGeometry& geometry)
{
    const int frame = geometry.pixelFrameHeight;
    if (geometry.frameHeight <= 0 || frame <= 0)
        return kBandHeight;
    if (geometry.height / geometry.frameHeight < 2)
        return std::max(1, geometry.pixelHeight());
    return frame * std::max(1, (kBandHeight + frame / 2) / frame);
}

std::vector<uint8_t> BandedPictureWriter::encodeAlias(int32_t resourceId)
{
    std::vector<uint8_t> out(kAliasMagic, kAliasMagic + sizeof kAliasMagic);
    putWord(out, kVersion);
    putWord(out, static_cast<uint32_t>(resourceId));
    return out;
}

bool BandedPictureWriter::writeFile(const std::vector<uint8_t>& blob, const std::string& path)
{
    if (blob.empty())
        return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    return file && std::fwrite(blob.data(), 1, blob.size(), file.get()) == blob.size() &&
           std::fclose(file.release()) == 0;
}

} // namespace jrq::artwork
