// Legends and the texts the controls draw must read: at least 4.5:1 contrast against the
// ground they sit on, for every pairing the artwork uses.
#include "PixelProbe.h"

#include "artwork/draw/Palette.h"

#include <gtest/gtest.h>

namespace jrq::artwork {
namespace {

// Scales each channel by 255 and rounds half up, so 0.5 becomes 128, with full alpha; the ratio is
// then taken on the same 8-bit values a canvas would hold.
Pixel toPixel(Rgb c)
{
    auto byte = [](double v) { return static_cast<uint8_t>(v * 255 + 0.5); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// One text colour and the ground it is drawn on; the label names the failing pair in the test
// output.
struct Pairing {
    const char* what;
    Rgb text;
    Rgb ground;
};

TEST(PaletteContrast, EveryTextReadsOnItsGround)
{
    using namespace palette;
    const Pairing pairings[] = {
        {"legend on Orvalon plate", kLegend, kFaceplateOrvalon},
        {"legend on Pimlet plate", kLegend, kFaceplatePimlet},
        {"legend on a recessed panel", kLegend, kPanelRecess},
        {"legend on the preset bar", kLegend, kBar},
        {"dim legend on Orvalon plate", kLegendDim, kFaceplateOrvalon},
        {"scale marks on Orvalon plate", kScaleMark, kFaceplateOrvalon},
        {"scale marks on Pimlet plate", kScaleMark, kFaceplatePimlet},
        {"main-page display text on the light plate", rgb8(40, 40, 40), kLightPlate},
        {"settings display text on its well", rgb8(170, 170, 170), kDisplayWell},
        {"program name on its field", kNameFieldText, kNameField},
        {"meter ink on the card", kMeterInk, kMeterCream},
        {"meter red on the card", kMeterRed, kMeterCream},
        {"lit segment on the glass", kSegmentLit, kGlass},
    };
    // Order does not matter, since contrastRatio puts the lighter luminance on top, so light text
    // on a dark well is checked the same way as dark text on a light plate.
    for (const Pairing& p : pairings)
        EXPECT_GE(test::contrastRatio(test::luminance(toPixel(p.text)),
                                      test::luminance(toPixel(p.ground))),
                  4.5)
            << p.what;
}

} // namespace
} // namespace jrq::artwork
