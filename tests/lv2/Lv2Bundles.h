// Our three LV2 bundles beside their VST 2.4 plug-ins, and settings that both formats
// take: what the tests that compare the two formats walk through.
#pragma once

#include <cstdint>
#include <vector>

namespace jrq::lv2::test {

struct Bundle {
    const char* uri;
    const char* vst;
    int32_t numParams;
    int32_t numPrograms;
    int32_t uniqueId;
    const char* folder; // under the build's LV2 folder
};

// Each bundle is constexpr, so kBundles can take their addresses in a constant expression.
inline constexpr Bundle kOrvalon2{"https://www.quvox-audio.com/plugins/jrq/orvalon2",
                                  JRQ_ORVALON2_PLUGIN,
                                  42,
                                  30,
                                  0x4A714F32,
                                  "JRQ_Orvalon2.lv2"};
inline constexpr Bundle kOrvalon{"https://www.quvox-audio.com/plugins/jrq/orvalon",
                                 JRQ_ORVALON_PLUGIN,
                                 48,
                                 30,
                                 0x4A714F31,
                                 "JRQ_Orvalon.lv2"};
inline constexpr Bundle kPimlet{"https://www.quvox-audio.com/plugins/jrq/pimlet",
                                JRQ_PIMLET_PLUGIN,
                                22,
                                13,
                                0x4A714C74,
                                "JRQ_Pimlet.lv2"};
// The order is Orvalon2, Orvalon, Pimlet, and tests that walk this array see exactly these three
// bundles.
inline constexpr const Bundle* kBundles[] = {&kOrvalon2, &kOrvalon, &kPimlet};

// A setting as both hosts take it: the LV2 port's value in its unit, and the same
// parameter's normalised value as jrq-render's --param takes it.
struct Setting {
    // The parameter's index; the editor test adds kFirstControl to it to get the LV2 port, so the
    // two numberings are assumed to line up.
    int32_t parameter;
    // The value in the port's own unit. The normalised value beside it is the same setting mapped
    // to 0..1: HighFreq 4000 Hz is "0.5", Pimlet Drive +6 dB is "0.625" and +12 dB is "0.75".
    float portValue;
    // The normalised value is kept as text so that it reaches --param exactly as written, with no
    // float formatting in between.
    const char* normalised;
};

// One render that both formats run with the same settings, with the largest difference allowed
// between their outputs.
struct RenderCase {
    const char* what;
    const Bundle* bundle;
    // When this is empty the plug-in renders at its defaults, as in the first case for each
    // bundle.
    std::vector<Setting> settings;
    // 0 where every value maps back exactly.
    double tolerance;
};

// This is inline const rather than constexpr because each case holds a std::vector. Only one case
// has a nonzero tolerance: Speed 33.3 % and Knee 71.7 % round in their unit, so the pair 33.3 and
// "0.333" is allowed a difference of 1e-6. Every other pair maps exactly, for example Knee 30 %
// and "0.3", or Mix 80 % and "0.8".
inline const RenderCase kRenderCases[] = {
    {"Orvalon2 at its defaults", &kOrvalon2, {}, 0.0},
    {"Orvalon2 single band, Knee 30 %, HighFreq 4000 Hz, Mix 80 %",
     &kOrvalon2,
     {{1, 0.0f, "0"},
      {4, 0.75f, "0.75"},
      {5, 30.0f, "0.3"},
      {10, 4000.0f, "0.5"},
      {12, 80.0f, "0.8"}},
     0.0},
    {"Orvalon2 three bands, LowFreq 100 Hz, Release 1, LowSat 0.7",
     &kOrvalon2,
     {{1, 1.0f, "1"}, {4, 0.7f, "0.7"}, {11, 100.0f, "0.5"}, {7, 1.0f, "0.5"}, {15, 0.7f, "0.7"}},
     0.0},
    {"Orvalon2 three bands at twice the rate (FAT), Brickwall",
     &kOrvalon2,
     {{1, 1.0f, "1"}, {26, 1.0f, "1"}, {4, 0.8f, "0.8"}, {29, 1.0f, "1"}},
     0.0},
    {"Orvalon2 single band unlinked at twice the rate",
     &kOrvalon2,
     {{1, 0.0f, "0"}, {3, 0.0f, "0"}, {26, 1.0f, "1"}, {4, 0.7f, "0.7"}},
     0.0},
    {"Orvalon2 three bands on the left channel alone (L R)",
     &kOrvalon2,
     {{1, 1.0f, "1"}, {30, 0.5f, "0.5"}, {4, 0.75f, "0.75"}},
     0.0},
    {"Orvalon2, Speed and Knee that round in their unit",
     &kOrvalon2,
     {{5, 33.3f, "0.333"}, {6, 71.7f, "0.717"}, {4, 0.8f, "0.8"}},
     1e-6},
    {"Orvalon at its defaults", &kOrvalon, {}, 0.0},
    {"Orvalon mono, single band, Speed 20 %",
     &kOrvalon,
     {{2, 0.0f, "0"}, {1, 0.0f, "0"}, {6, 20.0f, "0.2"}},
     0.0},
    {"Orvalon three bands, Drive 0.8, Mix 90 %",
     &kOrvalon,
     {{1, 1.0f, "1"}, {4, 0.8f, "0.8"}, {12, 90.0f, "0.9"}},
     0.0},
    {"Pimlet at its defaults", &kPimlet, {}, 0.0},
    {"Pimlet stereo unlinked, Drive +6 dB, Knee 50 %",
     &kPimlet,
     {{2, 1.0f, "1"}, {3, 0.0f, "0"}, {6, 6.0f, "0.625"}, {12, 50.0f, "0.5"}},
     0.0},
    {"Pimlet stereo linked, Release factor 2, Output -3 dB",
     &kPimlet,
     {{2, 1.0f, "1"}, {3, 1.0f, "1"}, {5, 2.0f, "0.75"}, {13, -3.0f, "0.375"}},
     0.0},
    {"Pimlet mono, Drive +12 dB", &kPimlet, {{2, 0.0f, "0"}, {6, 12.0f, "0.75"}}, 0.0},
    {"Pimlet off", &kPimlet, {{0, 0.0f, "0"}}, 0.0},
};

} // namespace jrq::lv2::test
