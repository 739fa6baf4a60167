// The read-out's six glyphs per mode, as the text a user reads off the display:
// digits, "." point, "k", "+", "-", "%", "D" for the dB glyph, "H" for Hz, " " for blank.
#include "editor/controls/CounterGlyphs.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace jrq {
namespace {

std::string shown(const CounterGlyphs& glyphs)
{
    static const char kNames[kGlyphCount + 1] = "0123456789.k+-%DH ";
    std::string text;
    for (int32_t glyph : glyphs)
        text += glyph >= 0 && glyph < kGlyphCount ? kNames[glyph] : '?';
    return text;
}

TEST(CounterGlyphs, SixGlyphsPerModeAndValue)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int32_t mode;
        float value;
        const char* text;
    } cases[] = {
        {0, 12.34f, "      "},   {1, 12.34f, "+12.3D"},
        {1, -3.456f, "-3.46D"},  {1, 0.004f, " 0.00D"},
        {1, -0.004f, " 0.00D"},  {1, 0.01f, " 0.01D"}, // a sign only beyond +-0.01
        {1, 0.02f, "+0.02D"},    {1, 15.32f, "+15.3D"},
        {1, -24.0f, "-24.0D"},   {1, 12.7f, "+12.7D"}, // held as 12.6999998, still read as 12.7
        {1, 12.96f, "+12.9D"}, // from 10 dB on the tenth is cut, not rounded
        {1, 9.996f, "+10.0D"}, // rounds over into the wider form
        {1, -9.994f, "-9.99D"},  {2, 200.0f, "200.0H"},
        {2, 25.0f, " 25.0H"},    {2, 5.0f, "  5.0H"},
        {2, 0.0f, "  0.0H"},     {2, 12500.0f, "12k50H"},
        {2, 1000.0f, " 1k00H"},  {2, 999.96f, " 1k00H"}, // rounds to 1000: the kilohertz form
        {2, 20000.0f, "20k00H"}, {2, 2345.6f, " 2k35H"},
        {3, 50.0f, " 50.0%"},    {3, 100.0f, "100.0%"},
        {3, 0.55f, "  0.6%"},    {4, 1.25f, "  1.25"},
        {4, 0.5f, "  0.50"},     {4, 123.456f, "123.46"},
        {7, 2.675f, "  2.68"}, // any other mode is plain; 2.675 rounds up as written
        {1, kNaN, "      "},     {2, std::numeric_limits<float>::infinity(), "      "},
        {4, 1e9f, "      "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(counterGlyphs(c.value, c.mode)), c.text)
            << "mode " << c.mode << " value " << c.value;
}

} // namespace
} // namespace jrq
