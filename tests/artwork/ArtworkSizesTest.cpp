// Every bitmap each editor asks for is drawn, at the size and frame layout the editor cuts
// it by, with the transparency its use needs: opaque grounds (pages, meter cards, glyphs),
// strips transparent outside what turns or lights, a bezel with real transparency.
#include "PixelProbe.h"
#include "artwork/draw/Typeface.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace jrq::artwork {
namespace {

// Only Opaque, ClearCorners and Translucent lead to a pixel check in the size test; a piece marked
// Any is checked for name, size and frame count alone.
enum class Alpha {
    Opaque,      // every pixel fully opaque
    ClearCorners, // the frame's corners fully transparent (only the part drawn shows)
    Translucent,  // glass: a large part partly transparent, beside opaque parts
    Any,          // drawn over a ground of its own; edges may be soft
};

// width and height are those of the whole rendered strip, not of one frame: 19003.png at 136 x
// 7070 with 101 frames stacks frames of 70 rows, while 19009.png at 1243 x 930 is 11 columns of
// 113 by 10 rows of 93.
struct Expected {
    const char* file;
    int width;
    int height;
    int frames;
    Alpha alpha;
};

// The preset bar, the same in every editor.
const std::vector<Expected> kPresetBar = {
    {"19990.png", 37, 30, 3, Alpha::Any},  {"19899.png", 47, 30, 3, Alpha::Any},
    {"19991.png", 12, 42, 3, Alpha::ClearCorners},  {"19992.png", 12, 42, 3, Alpha::ClearCorners},
    {"19993.png", 12, 42, 3, Alpha::ClearCorners},  {"19994.png", 12, 42, 3, Alpha::ClearCorners},
    {"19995.png", 12, 42, 3, Alpha::ClearCorners},  {"19996.png", 12, 42, 3, Alpha::ClearCorners},
    {"19997.png", 31, 70, 5, Alpha::Opaque},        {"19998.png", 12, 42, 3, Alpha::ClearCorners},
    {"19999.png", 12, 42, 3, Alpha::ClearCorners},
};

// version1 swaps two names (19100 for 19000, 19114 for 19014) and leaves out 19034.png, so
// Orvalon1 expects 23 pictures here and Orvalon2 expects 24.
std::vector<Expected> orvalon(bool version1)
{
    std::vector<Expected> list = {
        {version1 ? "19100.png" : "19000.png", 450, 460, 1, Alpha::Opaque},
        {"19002.png", 450, 445, 1, Alpha::Opaque},
        {"19003.png", 136, 7070, 101, Alpha::Opaque},
        {"19004.png", 136, 7070, 101, Alpha::Opaque},
        {"19005.png", 40, 150, 3, Alpha::ClearCorners},
        {"19006.png", 40, 100, 2, Alpha::ClearCorners},
        {"19008.png", 60, 5050, 101, Alpha::ClearCorners},
        {"19009.png", 1243, 930, 101, Alpha::ClearCorners},
        {"19010.png", 60, 5656, 101, Alpha::ClearCorners},
        {"19012.png", 60, 5656, 101, Alpha::ClearCorners},
        {"19013.png", 60, 5050, 101, Alpha::ClearCorners},
        {version1 ? "19114.png" : "19014.png", 36, 80, 2, Alpha::ClearCorners},
        {"19015.png", 36, 80, 2, Alpha::ClearCorners},
        {"19016.png", 51, 192, 4, Alpha::ClearCorners},
        {"19017.png", 38, 80, 2, Alpha::ClearCorners},
        {"19021.png", 9, 306, 18, Alpha::Opaque},
        {"19024.png", 60, 5656, 101, Alpha::ClearCorners},
        {"19026.png", 21, 126, 6, Alpha::ClearCorners},
        {"19032.png", 30, 1530, 51, Alpha::ClearCorners},
        {"19033.png", 15, 58, 2, Alpha::ClearCorners},
        {"19035.png", 25, 50, 2, Alpha::ClearCorners},
        {"19036.png", 25, 50, 2, Alpha::ClearCorners},
        {"19037.png", 25, 50, 2, Alpha::ClearCorners},
    };
    if (!version1)
        list.push_back({"19034.png", 38, 80, 2, Alpha::ClearCorners});
    return list;
}

std::vector<Expected> pimlet()
{
    return {
        {"19100.png", 450, 377, 1, Alpha::Opaque},
        {"19002.png", 450, 360, 1, Alpha::Opaque},
        {"19005.png", 41, 150, 3, Alpha::ClearCorners},
        {"19006.png", 38, 94, 2, Alpha::ClearCorners},
        {"19007.png", 62, 2542, 41, Alpha::ClearCorners},
        {"19008.png", 62, 2542, 41, Alpha::ClearCorners},
        {"19009.png", 114, 5586, 49, Alpha::ClearCorners},
        {"19011.png", 62, 3038, 49, Alpha::ClearCorners},
        {"19013.png", 62, 3038, 49, Alpha::ClearCorners},
        {"19014.png", 42, 98, 2, Alpha::ClearCorners},
        {"19016.png", 40, 98, 2, Alpha::ClearCorners},
        {"19017.png", 40, 98, 2, Alpha::ClearCorners},
        {"19021.png", 9, 306, 18, Alpha::Opaque},
        {"19022.png", 62, 3038, 49, Alpha::ClearCorners},
        {"19024.png", 62, 1550, 25, Alpha::ClearCorners},
        {"19026.png", 21, 63, 3, Alpha::ClearCorners},
        {"19028.png", 145, 78, 1, Alpha::Opaque},
        {"bmp19029.png", 146, 41, 1, Alpha::Translucent},
        {"19032.png", 38, 1887, 51, Alpha::ClearCorners},
    };
}

// Any deliverable other than Pimlet takes the Orvalon list, and only Orvalon1 takes its
// first-version names; the shared preset bar is appended after either list.
std::vector<Expected> expectedFor(Deliverable deliverable)
{
    std::vector<Expected> list = deliverable == Deliverable::Pimlet
                                     ? pimlet()
                                     : orvalon(deliverable == Deliverable::Orvalon1);
    list.insert(list.end(), kPresetBar.begin(), kPresetBar.end());
    return list;
}

class ArtworkSizes : public ::testing::TestWithParam<Deliverable> {};

// Two checks: no file name may be produced twice, and the names produced must match the expected
// ones exactly, so a missing or an extra picture fails as well.
TEST_P(ArtworkSizes, EveryBitmapIsDrawnOnceAndNothingElse)
{
    std::set<std::string> drawn;
    for (const ArtworkPiece& piece : ArtworkCatalog::pieces(GetParam()))
        EXPECT_TRUE(drawn.insert(piece.fileName()).second) << piece.fileName() << " twice";
    std::set<std::string> expected;
    for (const Expected& e : expectedFor(GetParam()))
        expected.insert(e.file);
    // Comparing sets ignores the order the catalog yields pieces in.
    EXPECT_EQ(drawn, expected);
}

// Tests only the four corner pixels of one frame. The minus one lands on the last pixel inside the
// frame: frame 100 of the drive knob, at (1130, 0) and 113 x 93, is probed at (1130, 0), (1242,
// 0), (1130, 92) and (1242, 92).
bool cornersClear(const Canvas& canvas, const ArtworkPiece& piece, int frame)
{
    const test::Point o = test::frameOrigin(piece, frame);
    const int x0 = static_cast<int>(o.x);
    const int y0 = static_cast<int>(o.y);
    const int x1 = x0 + piece.frameWidth() - 1;
    const int y1 = y0 + piece.frameHeight() - 1;
    return canvas.pixel(x0, y0).a == 0 && canvas.pixel(x1, y0).a == 0 &&
           canvas.pixel(x0, y1).a == 0 && canvas.pixel(x1, y1).a == 0;
}

// Scans the whole canvas across every frame and stops at the first pixel whose alpha is below 255.
bool allOpaque(const Canvas& canvas)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y).a != 255)
                return false;
    return true;
}

struct AlphaShares {
    double clear;
    double partial;
    double opaque;
};

// Sorts every pixel into fully clear (alpha 0), fully opaque (255) or partial, and returns each
// count as a fraction of the pixel total, so the three shares add up to 1.
AlphaShares alphaShares(const Canvas& canvas)
{
    double clear = 0, partial = 0, opaque = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const uint8_t a = canvas.pixel(x, y).a;
            (a == 0 ? clear : (a == 255 ? opaque : partial)) += 1;
        }
    const double total = static_cast<double>(canvas.width()) * canvas.height();
    return {clear / total, partial / total, opaque / total};
}

TEST_P(ArtworkSizes, SizeFramesAndTransparencyAsTheEditorUsesThem)
{
    const std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(GetParam());
    for (const Expected& e : expectedFor(GetParam())) {
        SCOPED_TRACE(e.file);
        const ArtworkPiece* piece = test::findPiece(pieces, e.file);
        // ASSERT ends the whole test here, so the expected entries after a missing piece go
        // unchecked.
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->frames, e.frames);
        const Canvas canvas = ArtworkCatalog::render(*piece);
        EXPECT_EQ(canvas.width(), e.width);
        EXPECT_EQ(canvas.height(), e.height);
        if (e.alpha == Alpha::Opaque) {
            EXPECT_TRUE(allOpaque(canvas));
        } else if (e.alpha == Alpha::Translucent) {
            // The glass bezel needs more than a quarter of its pixels partly transparent and more
            // than a tenth fully opaque; the clear share is not tested.
            const auto [clear, partial, opaque] = alphaShares(canvas);
            EXPECT_GT(partial, 0.25);
            EXPECT_GT(opaque, 0.10);
            (void)clear;
        } else if (e.alpha == Alpha::ClearCorners) {
            // Loops over the piece's own frame count, so corners are still probed when that count
            // differs from the expected one.
            for (int frame = 0; frame < piece->frames; ++frame)
                EXPECT_TRUE(cornersClear(canvas, *piece, frame)) << "frame " << frame;
        }
    }
}

// Each deliverable runs both parameterised tests, and the catalog's name for it names the
// instance.
INSTANTIATE_TEST_SUITE_P(Deliverables, ArtworkSizes,
                         ::testing::Values(Deliverable::Orvalon2, Deliverable::Orvalon1,
                                           Deliverable::Pimlet),
                         [](const auto& info) { return ArtworkCatalog::name(info.param); });

// 113 by 93 frames in columns of ten explain the strip's 1243 x 930: 11 columns by 10 rows.
TEST(ArtworkGrid, DriveKnobFramesRunDownColumnsOfTen)
{
    const auto pieces = ArtworkCatalog::pieces(Deliverable::Orvalon2);
    const ArtworkPiece* drive = test::findPiece(pieces, "19009.png");
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->frameWidth(), 113);
    EXPECT_EQ(drive->frameHeight(), 93);
    // Frame k in column k / 10, row k % 10; the eleventh column holds only frame 100.
    const test::Point last = test::frameOrigin(*drive, 100);
    // Frame 100 is in column 100 / 10 = 10 and row 100 % 10 = 0, so its origin is 10 x 113 = 1130
    // across, at the top.
    EXPECT_EQ(last.x, 1130);
    EXPECT_EQ(last.y, 0);
    const Canvas canvas = ArtworkCatalog::render(*drive);
    // (56, 46) is near the middle of a 113 x 93 frame. Frame 100 must show there, and the same
    // point one frame lower in that column must be clear, since no frame 110 exists.
    EXPECT_GT(canvas.pixel(1130 + 56, 46).a, 0) << "frame 100 is drawn";
    EXPECT_EQ(canvas.pixel(1130 + 56, 93 + 46).a, 0) << "below frame 100 is empty";
}

TEST(ArtworkTypeface, TheFamilyIsLiberationSans)
{
    // Both weights must resolve to the same family.
    EXPECT_EQ(Typeface::loadedFamily(Weight::Regular), "Liberation Sans");
    EXPECT_EQ(Typeface::loadedFamily(Weight::Bold), "Liberation Sans");
}

} // namespace
} // namespace jrq::artwork
