/*
 * Serves catalog pieces as pictures. A piece is looked up by id or name, rendered by the artwork
 * catalog at a scale it accepts, copied from the Cairo surface into a CPixelImage and wrapped in a
 * CWholePicture with the piece's frame geometry. Each result is cached under the piece's address
 * and scale, so a repeated request returns the same picture. The image loaders ask for scale 1.0
 * and copy the band at the top.
 */
#include "CatalogPictures.h"

#include "gui/core/CWholePicture.h"

#include <cstring>

namespace jrq::testing {

CatalogPictures::CatalogPictures(artwork::Deliverable deliverable)
    : pieces(artwork::ArtworkCatalog::pieces(deliverable))
{
}

const artwork::ArtworkPiece* CatalogPictures::byId(int32_t resourceId) const
{
    // Only unnamed pieces answer to an id; a named piece with the same id is skipped.
    for (const artwork::ArtworkPiece& piece : pieces)
        if (piece.id == resourceId && !piece.name)
            return &piece;
    return nullptr;
}

const artwork::ArtworkPiece* CatalogPictures::byName(const char* resourceName) const
{
    for (const artwork::ArtworkPiece& piece : pieces)
        if (resourceName && piece.name && std::strcmp(piece.name, resourceName) == 0)
            return &piece;
    return nullptr;
}

std::shared_ptr<const CPicture> CatalogPictures::draw(const artwork::ArtworkPiece* piece,
                                                      double scale)
{
    // A null piece or a scale the catalog rejects returns null before the cache is touched, so no
    // empty entry is left behind.
    if (!piece || !artwork::ArtworkCatalog::isScale(scale))
        return nullptr;
    // On a miss, operator[] inserts an empty slot that is filled below. The reference stays valid
    // because std::map never moves its nodes.
    auto& picture = drawn[{piece, scale}];
    if (picture)
        return picture;
    const artwork::Canvas canvas = artwork::ArtworkCatalog::render(*piece, scale);
    // Cairo requires a flush before its pixel data is read directly.
    cairo_surface_flush(canvas.surface());
    CPixelImage image;
    image.width = canvas.pixelWidth();
    image.height = canvas.pixelHeight();
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    const unsigned char* rows = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // Rows are copied one at a time because the stride may be wider than a row. For example, width
    // 3 with stride 16 copies 12 bytes from byte y*16 to pixel y*3.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width)],
                    rows + static_cast<size_t>(y) * static_cast<size_t>(stride),
                    static_cast<size_t>(image.width) * sizeof(uint32_t));
    const CPictureGeometry geometry{piece->width,
                                    piece->height,
                                    piece->frameWidth(),
                                    piece->frameHeight(),
                                    piece->scaledFrameWidth(scale),
                                    piece->scaledFrameHeight(scale)};
    picture = std::make_shared<CWholePicture>(std::move(image), geometry);
    return picture;
}

namespace {
bool copyWhole(const std::shared_ptr<const CPicture>& picture, CPixelImage& image)
{
    int32_t top = 0;
    // A null picture, or no band at the top, reports failure and leaves the image untouched.
    const CPixelImage* pixels = picture ? picture->bandAt(0, top) : nullptr;
    if (!pixels)
        return false;
    image = *pixels;
    return true;
}
} // namespace

bool CatalogPictures::loadImage(int32_t resourceId, CPixelImage& image)
{
    return copyWhole(loadPicture(resourceId, 1.0), image);
}

bool CatalogPictures::loadImage(const char* resourceName, CPixelImage& image)
{
    return copyWhole(loadPicture(resourceName, 1.0), image);
}

std::shared_ptr<const CPicture> CatalogPictures::loadPicture(int32_t resourceId, double scale)
{
    return draw(byId(resourceId), scale);
}

std::shared_ptr<const CPicture> CatalogPictures::loadPicture(const char* resourceName,
                                                             double scale)
{
    return draw(byName(resourceName), scale);
}

} // namespace jrq::testing
