// The 100 % pictures are pinned: one fingerprint per deliverable over every picture's pixels.
// Drawing at other scales goes through the same code, and this keeps the pictures the
// plug-ins embed today exactly as they are. When the artwork is changed on purpose, look at
// the new pictures and write their fingerprints here (the failure prints them).
#include "PixelProbe.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace jrq::artwork {
namespace {

// FNV-1a over the premultiplied ARGB rows of every picture, in catalog order.
uint64_t fingerprint(Deliverable deliverable)
{
    uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const ArtworkPiece& piece : ArtworkCatalog::pieces(deliverable)) {
        const Canvas canvas = ArtworkCatalog::render(piece);
        cairo_surface_flush(canvas.surface());
        const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
        const int stride = cairo_image_surface_get_stride(canvas.surface());
        for (int y = 0; y < canvas.pixelHeight(); ++y)
            for (int i = 0; i < canvas.pixelWidth() * 4; ++i)
                add(data[y * stride + i]);
    }
    return hash;
}

struct Pinned {
    Deliverable deliverable;
    uint64_t fingerprint;
};

class ArtworkPinned : public ::testing::TestWithParam<Pinned> {};

TEST_P(ArtworkPinned, PicturesAt100PercentAreUnchanged)
{
    EXPECT_EQ(fingerprint(GetParam().deliverable), GetParam().fingerprint)
        << std::hex << "0x" << fingerprint(GetParam().deliverable) << "ull";
}

INSTANTIATE_TEST_SUITE_P(Deliverables, ArtworkPinned,
                         ::testing::Values(Pinned{Deliverable::Orvalon2, 0x108813fc2012e41eull},
                                           Pinned{Deliverable::Orvalon1, 0xd9bee3776a61aa4eull},
                                           Pinned{Deliverable::Pimlet, 0x3824fa84ef2f7568ull}),
                         [](const auto& info) {
                             return ArtworkCatalog::name(info.param.deliverable);
                         });

} // namespace
} // namespace jrq::artwork
