// Everything in which the two versions of the Orvalon engine differ, as one constant
// description per version: identity, where each parameter sits, ranges, ring sizes and
// whether the kernels may run at twice the host rate.
#pragma once

#include "engines/orvalon/OrvalonParam.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>

namespace jrq {

class ProgramBank;

struct OrvalonVersion {
    int32_t uniqueId;
    int32_t numParams; // host-visible parameters, also the values of a program
    int32_t numPrograms;
    const char* effectName;
    const char* productString;
    const char* presetKeyPath;
    void (*fillFactoryPrograms)(ProgramBank& bank);

    // Host index of every parameter meaning.
    std::array<int16_t, kOrvalonParamCount> hostIndex;
    // Parameters that, set outside a program load, change in every program.
    std::span<const int32_t> bankWideParameters;

    // Band saturation gain = satBase * satGrowth^v, shown as satRangeDb * (2v - 1) dB.
    double satBase;
    double satGrowth;
    double satRangeDb;
    // Band release factor = relBase * relGrowth^v.
    double relBase;
    double relGrowth;

    // Output ring size below 50 kHz; it doubles per rate class (below 100 kHz, above).
    int32_t baseOutputRingSize;
    // What the engine adds to its output ring size to report its latency.
    int32_t latencyBeyondRing;
    bool hasRateDoubling;
    // Whether the channel a one-channel kernel only delays also gets the output gain.
    bool unprocessedChannelGetsOutputGain;

    constexpr int32_t indexOf(OrvalonParam param) const { return hostIndex[slotOf(param)]; }

    // The band saturation gain and release factor of a normalised value.
    double saturationGain(float v) const { return satBase * std::pow(satGrowth, double(v)); }
    double releaseFactor(float v) const { return relBase * std::pow(relGrowth, double(v)); }
};

// Parameters that, set outside a program load, change in every program: the same
// meanings in both versions, at each version's own indices.
inline constexpr OrvalonParam kBankWideMeanings[] = {
    OrvalonParam::Process,   OrvalonParam::MonoStereo, OrvalonParam::Meters,
    OrvalonParam::MeterType, OrvalonParam::MeterDelay, OrvalonParam::MeterScale,
    OrvalonParam::Fat};

using BankWideIndices = std::array<int32_t, std::size(kBankWideMeanings)>;

constexpr BankWideIndices bankWideIndices(const std::array<int16_t, kOrvalonParamCount>& hostIndex)
{
    BankWideIndices indices{};
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = hostIndex[slotOf(kBankWideMeanings[i])];
    return indices;
}

extern const OrvalonVersion kOrvalonVersion1;
extern const OrvalonVersion kOrvalonVersion2;

} // namespace jrq
