// The one palette of the editors' artwork: every picture takes its colours from here, so the
// two instruments read as one family. Colours the controls draw themselves (display texts,
// the name field, the typed entry, the needle) are matched by the grounds given here.
#pragma once

#include <cstdint>

namespace jrq::artwork {

struct Rgb {
    double r;
    double g;
    double b;
};

constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

constexpr Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Rgb scaled(Rgb c, double factor)
{
    auto clamp = [](double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); };
    return {clamp(c.r * factor), clamp(c.g * factor), clamp(c.b * factor)};
}

namespace palette {

// Faceplates: dark anodised aluminium; Pimlet's plate is the same material a shade lighter.
inline constexpr Rgb kFaceplateOrvalon = rgb8(50, 52, 56);
inline constexpr Rgb kFaceplatePimlet = rgb8(60, 63, 67);
inline constexpr Rgb kPanelRecess = rgb8(33, 35, 38);
inline constexpr Rgb kPanelEdgeLight = rgb8(92, 95, 100);
inline constexpr Rgb kPanelEdgeDark = rgb8(16, 17, 19);

// Light plates (value displays of the main page, the version plate): brushed light alloy.
inline constexpr Rgb kLightPlate = rgb8(214, 211, 200);
inline constexpr Rgb kLightPlateText = rgb8(40, 40, 40);

// Type on the faceplate and on dark panels.
inline constexpr Rgb kLegend = rgb8(214, 216, 218);
inline constexpr Rgb kLegendDim = rgb8(160, 164, 170);
inline constexpr Rgb kScaleMark = rgb8(190, 193, 198);

// Accents: Orvalon's amber, Pimlet's teal; the lamps and switches share green and red.
inline constexpr Rgb kAccentOrvalon = rgb8(236, 160, 52);
inline constexpr Rgb kAccentPimlet = rgb8(70, 190, 196);
inline constexpr Rgb kLedGreen = rgb8(96, 232, 112);
inline constexpr Rgb kLedGreenOff = rgb8(30, 56, 36);
inline constexpr Rgb kLedAmber = rgb8(255, 178, 60);
inline constexpr Rgb kLedAmberOff = rgb8(62, 46, 24);
inline constexpr Rgb kLampRedBright = rgb8(255, 62, 40);
inline constexpr Rgb kLampRedDark = rgb8(58, 14, 12);

// Metal of knobs, levers and bezels.
inline constexpr Rgb kAluminiumLight = rgb8(226, 228, 230);
inline constexpr Rgb kAluminiumMid = rgb8(160, 163, 168);
inline constexpr Rgb kAluminiumDark = rgb8(96, 99, 104);
inline constexpr Rgb kBlackCap = rgb8(30, 31, 34);
inline constexpr Rgb kBlackCapLight = rgb8(84, 86, 92);
inline constexpr Rgb kPointerEngraving = rgb8(16, 16, 18);
inline constexpr Rgb kPointerIvory = rgb8(244, 238, 222);

// Meter faces: cream card, black scale, red zone.
inline constexpr Rgb kMeterCream = rgb8(240, 230, 198);
inline constexpr Rgb kMeterCreamShade = rgb8(214, 202, 166);
inline constexpr Rgb kMeterInk = rgb8(22, 22, 22);
inline constexpr Rgb kMeterRed = rgb8(196, 36, 28);
inline constexpr Rgb kNeedle = rgb8(24, 24, 26);

// Read-out: segments on dark glass.
inline constexpr Rgb kGlass = rgb8(14, 12, 10);
inline constexpr Rgb kSegmentLit = rgb8(255, 150, 44);
inline constexpr Rgb kSegmentGhost = rgb8(44, 30, 20);

// The preset bar: the program name field's own light blue and text, and the bar around it.
inline constexpr Rgb kNameField = rgb8(209, 227, 238);
inline constexpr Rgb kNameFieldText = rgb8(36, 36, 32);
inline constexpr Rgb kBar = rgb8(28, 29, 32);
inline constexpr Rgb kSaveRed = rgb8(232, 72, 56);
inline constexpr Rgb kLoadGreen = rgb8(86, 206, 104);

// Settings page: dark wells under the light grey value texts the displays draw.
inline constexpr Rgb kDisplayWell = rgb8(22, 23, 25);

} // namespace palette

} // namespace jrq::artwork
