// A picture read from a banded blob (BandedPictureFormat.h) that a module carries: the
// header is checked when the picture is made, each band is decoded the first time it is
// drawn and kept from then on. The blob's bytes are not copied; they must outlive the
// picture (embedded data lives as long as the module). Platform-neutral: the platform hands
// in its PNG decoder.
#pragma once

#include "gui/core/CPicture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace jrq {

class CBandedPicture : public CPicture {
public:
    // Decodes a whole PNG held in memory; false when it cannot.
    using PngDecoder = bool (*)(const uint8_t* data, size_t size, CPixelImage& image);

    // The picture over blob; null when the blob does not hold together (its magic, version,
    // geometry, band table or sizes) or no decoder is given.
    static std::shared_ptr<CBandedPicture> open(std::span<const uint8_t> blob, PngDecoder decoder);

    // True when blob is an alias (BandedPictureFormat.h): the module carries the picture
    // under resourceId instead.
    static bool isAlias(std::span<const uint8_t> blob, int32_t& resourceId);

    // A band that cannot be decoded, or decodes to another size than its place in the
    // picture, is null (drawn as nothing) now and at every later call.
    const CPixelImage* bandAt(int32_t row, int32_t& bandTop) const override;

    int32_t bandHeight() const { return bandRows; }
    int32_t bandCount() const { return static_cast<int32_t>(bands.size()); }
    // How many bands have been decoded so far (kept, or found bad).
    int32_t decodedBandCount() const;

    // Every band as one image, for callers that want the picture whole; the bands decoded
    // for this are not kept. False when a band cannot be decoded.
    bool decodeWhole(CPixelImage& image) const;

private:
    enum class BandState { NotDecoded, Decoded, Bad };
    struct Band {
        std::span<const uint8_t> png;
        BandState state = BandState::NotDecoded;
        CPixelImage pixels;
    };

    CBandedPicture(const CPictureGeometry& geometry, int32_t bandHeight, std::vector<Band> bands,
                   PngDecoder decoder);
    int32_t rowsOfBand(size_t index) const;
    bool decodeBand(size_t index, CPixelImage& image) const;

    int32_t bandRows;
    PngDecoder decode;
    // Filled in as bands are first drawn, on the user-interface thread only.
    mutable std::vector<Band> bands;
};

} // namespace jrq
