/*
 * Computes the shared probes: linearised sRGB channels weighted into relative luminance, contrast
 * ratios between two luminances, and each frame's position and alpha centroid, which must use the
 * scale the picture was drawn at.
 */
#include "PixelProbe.h"

#include <cmath>

namespace jrq::artwork::test {

namespace {

double linear(uint8_t channel)
{
    const double c = channel / 255.0;
    // Channel 128 gives c ≈ 0.502, above the linear segment, so ((0.502 + 0.055) / 1.055)^2.4 ≈
    // 0.216.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(const Pixel& p)
{
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

double contrastRatio(double a, double b)
{
    const double light = std::max(a, b);
    const double dark = std::min(a, b);
    // White on black gives 1.05 / 0.05 = 21, the largest possible ratio.
    return (light + 0.05) / (dark + 0.05);
}

Point frameOrigin(const ArtworkPiece& piece, int frame, double scale)
{
    // Frames fill columns of rows() each: with 4 rows, frame 5 sits one frame width across and one
    // frame height down.
    return {static_cast<double>(frame / piece.rows() * piece.scaledFrameWidth(scale)),
            static_cast<double>(frame % piece.rows() * piece.scaledFrameHeight(scale))};
}

Point alphaCentroid(const Canvas& canvas, const ArtworkPiece& piece, int frame, double scale)
{
    const Point origin = frameOrigin(piece, frame, scale);
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < piece.scaledFrameHeight(scale); ++y)
        for (int x = 0; x < piece.scaledFrameWidth(scale); ++x) {
            const double a =
                canvas.pixel(static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y).a;
            sum += a;
            sx += a * x;
            sy += a * y;
        }
    return sum > 0 ? Point{sx / sum, sy / sum} : Point{-1, -1};
}

const ArtworkPiece* findPiece(const std::vector<ArtworkPiece>& pieces, const std::string& file)
{
    for (const ArtworkPiece& piece : pieces)
        if (piece.fileName() == file)
            return &piece;
    return nullptr;
}

} // namespace jrq::artwork::test
