// Every bitmap of each deliverable's editor: resource id (or name), size, frame layout, and
// the recipe that draws it. The generator writes them; the tests check them against the
// sizes the editors need.
#pragma once

#include "artwork/draw/Canvas.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jrq::artwork {

enum class Deliverable { Orvalon2, Orvalon1, Pimlet };

struct ArtworkPiece {
    int32_t id = 0;            // resource id; 0 for the one picture found by name
    const char* name = nullptr; // that picture's name
    int width = 0;
    int height = 0;
    int frames = 1;
    int rowsPerColumn = 0;       // frames per column for a frame grid; 0: one column
    bool pageBackground = false; // a page picture (the layouts add their content)
    std::function<void(Canvas&)> draw;

    std::string fileName() const;
    int frameHeight() const { return rowsPerColumn ? height / rowsPerColumn : height / frames; }
    int frameWidth() const { return rowsPerColumn ? width / ((frames + rowsPerColumn - 1) / rowsPerColumn) : width; }
};

class ArtworkCatalog {
public:
    static std::vector<ArtworkPiece> pieces(Deliverable deliverable);
    static const char* name(Deliverable deliverable);
    static std::optional<Deliverable> parse(const std::string& name);
    static Canvas render(const ArtworkPiece& piece);
};

} // namespace jrq::artwork
