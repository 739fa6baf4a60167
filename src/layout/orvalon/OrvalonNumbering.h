// The two numberings of the Orvalon editor. Both versions show the same controls at the same
// places; what differs is the index each role carries (version 1 has more host parameters, so
// its switches, preferences and editor-only tags sit higher), the main background and the
// Process toggle's picture, and version 1 has no FAT switch. Everything else of the layout is
// written once, in OrvalonLayoutTable.h, in terms of these roles.
#pragma once

#include "layout/EditorLayout.h"

#include <cstdint>

namespace jrq::layout {

struct OrvalonNumbering {
    const char* name;
    int32_t hostParameterCount;
    int32_t presetBaseTag;
    int32_t mainBackground;
    int32_t processBitmap;
    bool hasFat;

    // Host parameters whose index differs between the versions.
    int32_t reserved; // no control
    int32_t fineTune;
    int32_t meterScale;
    int32_t fat;
    int32_t longRelease;
    int32_t autoRelease;
    int32_t brickwall;
    int32_t leftRight;
    // The six preferences, in this order: VU Integr, VU Refer, PPM Integr, PPM Return,
    // OverIndic, Knob Mode.
    int32_t firstPreference;

    // Editor-only tags.
    int32_t readout;
    int32_t logoPlate;
    int32_t namePlate;
    int32_t leftLamp;
    int32_t rightLamp;
    int32_t latencyArea;
    int32_t selector;
    int32_t valueEntry;

    constexpr int32_t vuIntegration() const { return firstPreference; }
    constexpr int32_t vuReference() const { return firstPreference + 1; }
    constexpr int32_t ppmIntegration() const { return firstPreference + 2; }
    constexpr int32_t ppmReturn() const { return firstPreference + 3; }
    constexpr int32_t overIndicator() const { return firstPreference + 4; }
    constexpr int32_t knobMode() const { return firstPreference + 5; }
};

// Indices both versions share.
namespace orvalon {
enum SharedTag : int32_t {
    kProcess = 0,
    kMode = 1,
    kMonoStereo = 2,
    kLink = 3,
    kDrive = 4,
    kKnee = 5,
    kSpeed = 6,
    kRelease = 7,
    kHighAdjust = 8,
    kLowAdjust = 9,
    kHighFreq = 10,
    kLowFreq = 11,
    kMix = 12,
    kCeiling = 13,
    kOutput = 14,
    kLowSat = 15,
    kMidSat = 16,
    kHighSat = 17,
    kLowRel = 18,
    kMidRel = 19,
    kHighRel = 20,
    kMeters = 21,
    kMeterType = 22,
};
} // namespace orvalon

inline constexpr OrvalonNumbering kOrvalon2Numbering{
    .name = "JRQ Orvalon2",
    .hostParameterCount = 42,
    .presetBaseTag = 59,
    .mainBackground = 19000,
    .processBitmap = 19014,
    .hasFat = true,
    .reserved = 23,
    .fineTune = 24,
    .meterScale = 25,
    .fat = 26,
    .longRelease = 27,
    .autoRelease = 28,
    .brickwall = 29,
    .leftRight = 30,
    .firstPreference = 43,
    .readout = 50,
    .logoPlate = 52,
    .namePlate = 53,
    .leftLamp = 54,
    .rightLamp = 55,
    .latencyArea = 56,
    .selector = 57,
    .valueEntry = 58,
};

inline constexpr OrvalonNumbering kOrvalon1Numbering{
    .name = "JRQ Orvalon",
    .hostParameterCount = 48,
    .presetBaseTag = 67,
    .mainBackground = 19100,
    .processBitmap = 19114,
    .hasFat = false,
    .reserved = 27,
    .fineTune = 28,
    .meterScale = 35,
    .fat = 31,
    .longRelease = 32,
    .autoRelease = 33,
    .brickwall = 34,
    .leftRight = 36,
    .firstPreference = 49,
    .readout = 56,
    .logoPlate = 60,
    .namePlate = 61,
    .leftLamp = 62,
    .rightLamp = 63,
    .latencyArea = 64,
    .selector = 65,
    .valueEntry = 66,
};

} // namespace jrq::layout
