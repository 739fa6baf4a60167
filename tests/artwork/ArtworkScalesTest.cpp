// The pictures at 125 % to 200 %: every picture of every deliverable has its scaled size
// with the same frames, each frame drawn where the widget layer will cut it; one-pixel lines
// grow into solid whole-pixel lines; and the 200 % picture is drawn again, not a 100 %
// picture enlarged.
#include "PixelProbe.h"
#include "artwork/draw/Palette.h"
#include "artwork/pieces/PresetRocker.h"
#include "artwork/pieces/SlideSwitch.h"
#include "artwork/pieces/StereoSelector.h"
#include "layout/PresetBarLayout.h"
#include "layout/orvalon/OrvalonLayouts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

namespace jrq::artwork {
namespace {

constexpr double kHigherScales[] = {1.25, 1.5, 1.75, 2.0};

bool hasClearFrames(const Canvas& canvas, const ArtworkPiece& piece)
{
    return piece.frames > 1 && canvas.pixel(0, 0).a == 0;
}

class ArtworkScales : public ::testing::TestWithParam<std::tuple<Deliverable, double>> {};

// Size and frames, and every frame's content where the scaled frame grid puts it: the alpha
// centroid of each frame at the scale is the 100 % centroid grown with its frame, within a
// pixel (edges snap to whole pixels); a drifting frame pitch would move the later frames of
// a 101-frame strip by many pixels.
TEST_P(ArtworkScales, EveryPictureHasItsScaledSizeAndTheSameFrames)
{
    const auto [deliverable, scale] = GetParam();
    for (const ArtworkPiece& piece : ArtworkCatalog::pieces(deliverable)) {
        SCOPED_TRACE(piece.fileName());
        const Canvas scaled = ArtworkCatalog::render(piece, scale);
        const int frameWidth = static_cast<int>(std::lround(piece.frameWidth() * scale));
        const int frameHeight = static_cast<int>(std::lround(piece.frameHeight() * scale));
        EXPECT_EQ(scaled.pixelWidth(), piece.width / piece.frameWidth() * frameWidth);
        EXPECT_EQ(scaled.pixelHeight(), piece.height / piece.frameHeight() * frameHeight);
        EXPECT_EQ(scaled.width(), piece.width) << "drawn in the 100 % layout's coordinates";
        const Canvas unscaled = ArtworkCatalog::render(piece);
        if (!hasClearFrames(unscaled, piece))
            continue;
        for (int frame = 0; frame < piece.frames; ++frame) {
            const test::Point at100 = test::alphaCentroid(unscaled, piece, frame);
            const test::Point atScale = test::alphaCentroid(scaled, piece, frame, scale);
            EXPECT_NEAR(atScale.x, at100.x * frameWidth / piece.frameWidth(), 1.0)
                << "frame " << frame;
            EXPECT_NEAR(atScale.y, at100.y * frameHeight / piece.frameHeight(), 1.0)
                << "frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DeliverablesAndScales, ArtworkScales,
                         ::testing::Combine(::testing::Values(Deliverable::Orvalon2,
                                                              Deliverable::Orvalon1,
                                                              Deliverable::Pimlet),
                                            ::testing::ValuesIn(kHigherScales)),
                         [](const auto& info) {
                             const int percent =
                                 static_cast<int>(std::lround(std::get<1>(info.param) * 100));
                             return std::string(ArtworkCatalog::name(std::get<0>(info.param))) +
                                    "_" + std::to_string(percent);
                         });

// The program name field of the preset bar, drawn in the main page (layout coordinates).
struct NameField {
    double left;
    double top;
    double bottom;
};

NameField nameField(const layout::EditorLayout& editor)
{
    for (const layout::PresetControlSpec& control : layout::kPresetBarControls)
        if (control.kind == layout::PresetControlKind::CTextEdit)
            return {control.row.left, editor.presetBar.top + control.row.top,
                    editor.presetBar.top + control.row.bottom};
    return {};
}

bool same(const Pixel& p, Rgb colour)
{
    return p.a == 255 && p.r == std::lround(colour.r * 255) && p.g == std::lround(colour.g * 255) &&
           p.b == std::lround(colour.b * 255);
}

// Across the field's left edge, at its middle row: how many image pixels of the dark seat,
// then of the field's frame line, and whether the field's own blue follows at once. Every
// pixel of the run is one of the three colours exactly, or the run stops short.
struct EdgeRun {
    int seat = 0;
    int line = 0;
    bool fieldFollows = false;
    int intermediate = 0; // pixels between the seat and the blue of no pure colour
};

constexpr Rgb kSeat = rgb8(10, 10, 12);

EdgeRun edgeRun(const Canvas& page, const NameField& field, double scale)
{
    const int y = static_cast<int>(std::floor((field.top + field.bottom) / 2 * scale));
    int x = static_cast<int>(std::floor((field.left - 3) * scale));
    for (const int end = x + static_cast<int>(3 * scale); x < end; ++x)
        if (same(page.pixel(x, y), kSeat))
            break;
    EdgeRun run;
    for (; same(page.pixel(x, y), kSeat); ++x)
        ++run.seat;
    for (; same(page.pixel(x, y), palette::kNameFieldText); ++x)
        ++run.line;
    for (; !same(page.pixel(x, y), palette::kNameField) && run.intermediate < 8; ++x)
        ++run.intermediate;
    run.fieldFollows = run.intermediate == 0;
    return run;
}

Canvas mainPage(double scale)
{
    const auto pieces = ArtworkCatalog::pieces(Deliverable::Orvalon2);
    const ArtworkPiece* page = test::findPiece(pieces, "19000.png");
    EXPECT_NE(page, nullptr);
    return ArtworkCatalog::render(*page, scale);
}

struct LineCase {
    double scale;
    int pixels; // a one-pixel line's width: the scale rounded, never blurred across two
};

class OnePixelLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(OnePixelLine, StaysASolidLineOfWholePixels)
{
    const auto [scale, pixels] = GetParam();
    const EdgeRun run = edgeRun(mainPage(scale), nameField(layout::kOrvalon2Layout), scale);
    EXPECT_EQ(run.seat, pixels);
    EXPECT_EQ(run.line, pixels);
    EXPECT_TRUE(run.fieldFollows) << run.intermediate << " blended pixels before the field";
}

INSTANTIATE_TEST_SUITE_P(Scales, OnePixelLine,
                         ::testing::Values(LineCase{1.0, 1}, LineCase{1.25, 1}, LineCase{1.5, 2},
                                           LineCase{1.75, 2}, LineCase{2.0, 2}),
                         [](const auto& info) {
                             return std::to_string(std::lround(info.param.scale * 100));
                         });

// The 100 % page enlarged twice with bilinear filtering: what resampling would give.
Canvas bilinearDouble(const Canvas& source)
{
    Canvas big(source.width() * 2, source.height() * 2);
    cairo_t* cr = big.cr();
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    return big;
}

TEST(ArtworkAt200Percent, IsDrawnAgainNotEnlarged)
{
    const NameField field = nameField(layout::kOrvalon2Layout);
    const EdgeRun drawn = edgeRun(mainPage(2.0), field, 2.0);
    const EdgeRun enlarged = edgeRun(bilinearDouble(mainPage(1.0)), field, 2.0);
    // Drawn again, the edge goes from seat to line to field with no pixel in between; the
    // enlarged picture smears the one-pixel line into blended pixels.
    EXPECT_EQ(drawn.intermediate, 0);
    EXPECT_EQ(drawn.line, 2);
    EXPECT_GE(enlarged.intermediate, 1);
    EXPECT_LT(enlarged.line, 2);
}

// Legends keep their proportions: the capitals of "LATENCY" (5 pixels at 100 %) are 10
// image pixels tall at 200 %. Counted as the rows of light ink left of the latency plate.
int latencyLegendRows(const Canvas& page, double scale)
{
    const auto displays = [] {
        std::vector<layout::Box> found;
        for (const layout::ControlSpec& c : layout::kOrvalon2Layout.controls)
            if (c.page == layout::Page::Main && c.kind == layout::ControlKind::CBackDisplay)
                found.push_back(c.rect);
        return found;
    }();
    if (displays.size() != 2)
        return -1;
    const double left = std::min(displays[0].left, displays[1].left) - 2; // the plate
    const double top = std::min(displays[0].top, displays[1].top) - 2;
    const double bottom = std::max(displays[0].bottom, displays[1].bottom) + 2;
    int rows = 0;
    for (int y = static_cast<int>(top * scale); y < static_cast<int>(bottom * scale); ++y) {
        bool ink = false;
        for (int x = static_cast<int>((left - 40) * scale);
             x < static_cast<int>((left - 4) * scale); ++x)
            ink = ink || test::luminance(page.pixel(x, y)) > 0.35;
        rows += ink ? 1 : 0;
    }
    return rows;
}

TEST(ArtworkAt200Percent, LegendsAreTwiceAsTall)
{
    EXPECT_EQ(latencyLegendRows(mainPage(1.0), 1.0), 5);
    EXPECT_EQ(latencyLegendRows(mainPage(2.0), 2.0), 10);
}

// Straight sides of the pieces that place themselves by rounding in layout pixels: drawn at
// 150 %, each side must land on a whole image pixel. A side that does is drawn the same with
// and without antialiasing in the pixels either side of it; a side falling inside a pixel
// covers it partly, which antialiasing blends and aliasing does not.
enum class Sides { LeftAndRight, TopAndBottom };

struct CrispSideCase {
    const char* name;
    Deliverable deliverable;
    const char* file;
    int frame;
    Sides sides;
    // The piece's box in layout pixels relative to its frame, from the frame's size.
    std::function<Box(const ArtworkPiece&)> box;
};

Canvas renderAliased(const ArtworkPiece& piece, double scale)
{
    Canvas canvas(piece.width, piece.height, piece.scaledWidth(scale), piece.scaledHeight(scale));
    cairo_set_antialias(canvas.cr(), CAIRO_ANTIALIAS_NONE);
    piece.draw(canvas);
    return canvas;
}

bool samePixel(const Pixel& a, const Pixel& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Pixels either side of the image pixel edge nearest to one side (at `at` layout pixels
// across, along [from, to) layout pixels) that the antialiased picture draws differently.
int blendedPixels(const Canvas& smooth, const Canvas& aliased, Sides sides, double at, double from,
                  double to)
{
    const double sx = static_cast<double>(smooth.pixelWidth()) / smooth.width();
    const double sy = static_cast<double>(smooth.pixelHeight()) / smooth.height();
    const bool vertical = sides == Sides::LeftAndRight;
    const int edge = static_cast<int>(std::lround(at * (vertical ? sx : sy)));
    const double along = vertical ? sy : sx;
    int blended = 0;
    for (int i = static_cast<int>(std::ceil(from * along)); i < static_cast<int>(to * along); ++i)
        for (const int across : {edge - 1, edge}) {
            const int x = vertical ? across : i;
            const int y = vertical ? i : across;
            blended += samePixel(smooth.pixel(x, y), aliased.pixel(x, y)) ? 0 : 1;
        }
    return blended;
}

class CrispSides : public ::testing::TestWithParam<CrispSideCase> {};

TEST_P(CrispSides, LandOnWholePixelsAt150Percent)
{
    constexpr double kScale = 1.5;
    constexpr double kCorner = 3; // rounded corners stay clear of the measured stretch
    const CrispSideCase& c = GetParam();
    const auto pieces = ArtworkCatalog::pieces(c.deliverable);
    const ArtworkPiece* piece = test::findPiece(pieces, c.file);
    ASSERT_NE(piece, nullptr);
    const Canvas smooth = ArtworkCatalog::render(*piece, kScale);
    const Canvas aliased = renderAliased(*piece, kScale);
    const Box box = c.box(*piece).offset(0, c.frame * piece->frameHeight());
    const bool vertical = c.sides == Sides::LeftAndRight;
    const double from = (vertical ? box.y : box.x) + kCorner;
    const double to = (vertical ? box.bottom() : box.right()) - kCorner;
    ASSERT_LT(from, to);
    const std::array<double, 2> sides =
        vertical ? std::array{box.x, box.right()} : std::array{box.y, box.bottom()};
    for (const double at : sides)
        EXPECT_EQ(blendedPixels(smooth, aliased, c.sides, at, from, to), 0)
            << "side at " << at << " layout pixels";
}

// The slot of a three-position switch, below the cap standing at the top; the cap of the
// middle position; the left key of the stereo selector lit; the rocker's left half, whose
// right side is the seam between the halves.
const CrispSideCase kCrispSideCases[] = {
    {"SlideSwitchSlot", Deliverable::Orvalon2, "19005.png", 0, Sides::LeftAndRight,
     [](const ArtworkPiece& p) {
         // The open stretch of the slot: below the cap and its shadow, above the round end.
         const Box slot = SlideSwitch::slot(0, 0, p.frameWidth(), p.frameHeight(), 3);
         const Box cap = SlideSwitch::cap(0, 0, p.frameWidth(), p.frameHeight(), 3, 0);
         const double top = cap.bottom() + 3;
         return Box{slot.x, top, slot.w, slot.bottom() - slot.w / 2 - top};
     }},
    {"SlideSwitchCap", Deliverable::Orvalon2, "19005.png", 1, Sides::TopAndBottom,
     [](const ArtworkPiece& p) {
         return SlideSwitch::cap(0, 0, p.frameWidth(), p.frameHeight(), 3, 1);
     }},
    {"StereoKey", Deliverable::Orvalon2, "19016.png", 1, Sides::TopAndBottom,
     [](const ArtworkPiece& p) { return StereoSelector::key(p.frameWidth(), p.frameHeight(), 1); }},
    {"Rocker", Deliverable::Orvalon2, "19997.png", 0, Sides::LeftAndRight,
     [](const ArtworkPiece& p) {
         return Box{0, 0, PresetRocker::leftWidth(p.frameWidth()),
                    static_cast<double>(p.frameHeight())};
     }},
};

INSTANTIATE_TEST_SUITE_P(Pieces, CrispSides, ::testing::ValuesIn(kCrispSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace jrq::artwork
