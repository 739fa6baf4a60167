// The pictures of one deliverable drawn by the artwork generator's own code at whatever
// scale a bitmap asks for, each frame rounded to whole pixels as the generator rounds it:
// the reference a scaled editor is compared with, independent of how a module carries its
// pictures. Drawn on first use and kept.
#pragma once

#include "artwork/ArtworkCatalog.h"
#include "gui/core/CResourceProvider.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jrq::testing {

class CatalogPictures : public CResourceProvider {
public:
    explicit CatalogPictures(artwork::Deliverable deliverable);

    bool loadImage(int32_t resourceId, CPixelImage& image) override;
    bool loadImage(const char* resourceName, CPixelImage& image) override;
    std::shared_ptr<const CPicture> loadPicture(int32_t resourceId, double scale) override;
    std::shared_ptr<const CPicture> loadPicture(const char* resourceName, double scale) override;

private:
    std::shared_ptr<const CPicture> draw(const artwork::ArtworkPiece* piece, double scale);
    const artwork::ArtworkPiece* byId(int32_t resourceId) const;
    const artwork::ArtworkPiece* byName(const char* resourceName) const;

    std::vector<artwork::ArtworkPiece> pieces;
    std::map<std::pair<const artwork::ArtworkPiece*, double>, std::shared_ptr<const CPicture>>
        drawn;
};

} // namespace jrq::testing
