// The parameter indices of the Pimlet effect: 0..21 are the host's (and a program's),
// 23..28 the per-user preferences that only the editor and the settings store use.
#pragma once

#include <cstdint>

namespace jrq::pimlet {

enum Param : int32_t {
    Process = 0,
    Reserved1 = 1, // stored and reported, no effect
    StereoMono = 2,
    Link = 3,
    Speed = 4,
    ReleaseMul = 5,
    Drive = 6,
    LowAdjust = 9,
    HighAdjust = 11,
    Knee = 12,
    Output = 13,
    Meters = 14,
    MeterScale = 15,
    MeterDelay = 16, // stored and reported, no effect
    Reserved17 = 17, // stored and reported, no effect
    VuIntegration = 23,
    VuReference = 24,
    PpmIntegration = 25,
    PpmReturn = 26,
    OverIndicator = 27,
    KnobMode = 28,
};

constexpr int32_t kNumParams = 22;        // host-visible, and the values of a program
constexpr int32_t kNumPrograms = 13;      // programs in the bank
constexpr int32_t kNumSlots = 29;         // every index the engine knows, 0..28
constexpr int32_t kUniqueId = 0x4A714C74; // 'JqLt'

// Set outside a program load, these change in every program of the bank.
inline constexpr int32_t kBankWideParameters[] = {Process, StereoMono, Meters, MeterScale,
                                                  Reserved17};

} // namespace jrq::pimlet
