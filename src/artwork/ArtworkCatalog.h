// Every bitmap of each deliverable's editor: resource id (or name), size, frame layout, and
// the recipe that draws it. The generator writes them; the tests check them against the
// sizes the editors need.
#pragma once

#include "artwork/draw/Canvas.h"
#include "gui/core/CPicture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jrq::artwork {

enum class Deliverable { Orvalon2, Orvalon1, Pimlet };

struct ArtworkPiece {
    int32_t id = 0;             // resource id; 0 for the one picture found by name
    const char* name = nullptr; // that picture's name
    int width = 0;
    int height = 0;
    int frames = 1;
    int rowsPerColumn = 0;       // frames per column for a frame grid; 0: one column
    bool pageBackground = false; // a page picture (the layouts add their content)
    std::function<void(Canvas&)> draw;

    std::string fileName() const;
    // The file of the picture at a scale as a banded picture: "<id>@<percent>.jrqpic", or
    // the name without ".png" before the "@".
    std::string bandedFileName(double scale) const;
    int frameHeight() const { return rowsPerColumn ? height / rowsPerColumn : height / frames; }
    int frameWidth() const { return rowsPerColumn ? width / columns() : width; }
    int rows() const { return rowsPerColumn ? rowsPerColumn : frames; }
    int columns() const { return rowsPerColumn ? (frames + rowsPerColumn - 1) / rowsPerColumn : 1; }

    // At another scale each frame is rounded to whole pixels (round(size * scale)) and the
    // picture is the same grid of frames of that size, so the widget layer cuts a scaled
    // strip exactly as it cuts the 100 % one and no frame drifts along a long strip.
    int scaledFrameWidth(double scale) const;
    int scaledFrameHeight(double scale) const;
    int scaledWidth(double scale) const { return columns() * scaledFrameWidth(scale); }
    int scaledHeight(double scale) const { return rows() * scaledFrameHeight(scale); }
    // The picture as the widget layer sees it at that scale.
    CPictureGeometry geometry(double scale) const;
};

class ArtworkCatalog {
public:
    static std::vector<ArtworkPiece> pieces(Deliverable deliverable);
    static const char* name(Deliverable deliverable);
    static std::optional<Deliverable> parse(const std::string& name);
    // The scales the pictures are drawn at: 100 % and the steps for high-density screens.
    static constexpr double kScales[] = {1.0, 1.25, 1.5, 1.75, 2.0};
    static bool isScale(double scale);

    // Draws the picture at a scale: the same description drawn again at that size.
    static Canvas render(const ArtworkPiece& piece, double scale = 1.0);
};

} // namespace jrq::artwork
