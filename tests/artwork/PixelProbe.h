// Pixel measurements the artwork tests share: luminance, frames cut out of a strip or grid,
// alpha-weighted centroids.
#pragma once

#include "artwork/ArtworkCatalog.h"

namespace jrq::artwork::test {

struct Point {
    double x;
    double y;
};

// Relative luminance (0..1) of a pixel's colour, as the WCAG contrast formula defines it.
double luminance(const Pixel& p);
double contrastRatio(double luminanceA, double luminanceB);

// Top-left corner of frame k of a piece (a single column or a grid), in image pixels of the
// picture drawn at the scale.
Point frameOrigin(const ArtworkPiece& piece, int frame, double scale = 1.0);

// Centroid of the alpha of one frame, relative to the frame's corner, in image pixels.
Point alphaCentroid(const Canvas& canvas, const ArtworkPiece& piece, int frame, double scale = 1.0);

// The piece of a deliverable with a file name; fails the test when absent.
const ArtworkPiece* findPiece(const std::vector<ArtworkPiece>& pieces, const std::string& file);

} // namespace jrq::artwork::test
