// The read-out's glyph strip: 18 glyphs of 9 x 17 in the order the read-out indexes them
// (digits 0 to 9, point, k, plus, minus, percent, dB, Hz, blank), each digit lighting the
// seven-segment pattern of its number, with the unlit segments faintly visible.
#include "PixelProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace jrq::artwork {
namespace {

constexpr int kWidth = 9;
constexpr int kHeight = 17;

struct Region {
    int x0, x1, y0, y1;
};

// Where each segment of a 9 x 17 seven-segment digit lies: a top, b upper right, c lower
// right, d bottom, e lower left, f upper left, g middle.
constexpr Region kSegmentRegions[7] = {{3, 5, 1, 3},  {6, 8, 4, 7},  {6, 8, 10, 13}, {3, 5, 14, 16},
                                       {0, 2, 10, 13}, {0, 2, 4, 7}, {3, 5, 7, 10}};
const char* const kDigitSegments[10] = {"abcdef", "bc",   "abdeg",  "abcdg",   "bcfg",
                                        "acdfg",  "acdefg", "abc",  "abcdefg", "abcdfg"};

bool isLit(const Pixel& p) { return p.r > 180 && p.r > p.b + 80; }

class GlyphStrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto pieces = ArtworkCatalog::pieces(Deliverable::Orvalon2);
        const ArtworkPiece* strip = test::findPiece(pieces, "19021.png");
        ASSERT_NE(strip, nullptr);
        canvas_ = std::make_unique<Canvas>(ArtworkCatalog::render(*strip));
    }
    Pixel at(int glyph, int x, int y) const { return canvas_->pixel(x, glyph * kHeight + y); }
    bool regionLit(int glyph, const Region& r) const
    {
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                if (isLit(at(glyph, x, y)))
                    return true;
        return false;
    }
    std::string litSegments(int glyph) const
    {
        std::string lit;
        for (int s = 0; s < 7; ++s)
            if (regionLit(glyph, kSegmentRegions[s]))
                lit += static_cast<char>('a' + s);
        return lit;
    }
    std::vector<bool> litMask(int glyph) const
    {
        std::vector<bool> mask;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                mask.push_back(isLit(at(glyph, x, y)));
        return mask;
    }
    int litCount(int glyph) const
    {
        int count = 0;
        for (bool lit : litMask(glyph))
            count += lit;
        return count;
    }
    std::unique_ptr<Canvas> canvas_;
};

TEST_F(GlyphStrip, DigitsLightTheirSegments)
{
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(litSegments(digit), kDigitSegments[digit]) << "digit " << digit;
}

TEST_F(GlyphStrip, PointSignsAndBlankSitWhereTheReadoutLooksForThem)
{
    // Point: a small dot at the bottom only.
    EXPECT_GT(litCount(10), 0);
    EXPECT_LE(litCount(10), 8);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_FALSE(isLit(at(10, x, y))) << x << "," << y;
    // Plus: the middle bar and a vertical bar through it; minus: the middle bar alone.
    EXPECT_EQ(litSegments(12).find('g') != std::string::npos, true);
    EXPECT_TRUE(isLit(at(12, 4, 5)) && isLit(at(12, 4, 12)));
    EXPECT_EQ(litSegments(13), "g");
    EXPECT_FALSE(isLit(at(13, 4, 5)));
    // Blank: nothing lit.
    EXPECT_EQ(litCount(17), 0);
}

TEST_F(GlyphStrip, UnitGlyphsAreLitAndAllDifferent)
{
    std::set<std::vector<bool>> shapes;
    for (int glyph : {11, 14, 15, 16}) {
        EXPECT_GT(litCount(glyph), 8) << "glyph " << glyph;
        shapes.insert(litMask(glyph));
    }
    EXPECT_EQ(shapes.size(), 4u);
}

TEST_F(GlyphStrip, UnlitSegmentsShowFaintlyOnTheGlass)
{
    // Digit 1 leaves segment a unlit: it shows, darker than lit, lighter than the glass.
    const Pixel glass = at(1, 0, 0);
    const Pixel ghost = at(1, 4, 2);
    const Pixel lit = at(8, 4, 2);
    EXPECT_FALSE(isLit(ghost));
    EXPECT_GT(test::luminance(ghost), test::luminance(glass) * 1.3);
    EXPECT_GT(test::luminance(lit), test::luminance(ghost) * 4);
}

} // namespace
} // namespace jrq::artwork
