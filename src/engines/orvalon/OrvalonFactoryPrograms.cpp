#include "engines/orvalon/OrvalonFactoryPrograms.h"

#include "engines/orvalon/OrvalonVersion.h"
#include "presets/ProgramBank.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace jrq {
namespace {

using P = OrvalonParam;

constexpr int32_t kFactoryPrograms = 30;

struct SharedValue {
    OrvalonParam meaning;
    float value;
};

// Values that every program shares. Meanings named neither here nor among the per-program
// columns (the meter type, the reserved slot, MeterScale, FAT, Long, Auto and L R) are 0,
// and so is every reserved index.
constexpr SharedValue kSharedValues[] = {
    {P::Process, 1.0f},    // on
    {P::MonoStereo, 1.0f}, // Stereo
    {P::Mix, 1.0f},        // fully wet
    {P::LowSat, 0.5f},     // 0 dB
    {P::MidSat, 0.5f},     // 0 dB
    {P::HighSat, 0.5f},    // 0 dB
    {P::MidRel, 0.5f},     // 1x
    {P::Meters, 0.5f},     // the meters show gain reduction
    {P::FineTune, 1.0f},   // 100 %
    {P::Brickwall, 1.0f},  // on
};

// The fourteen columns that differ between programs.
constexpr int32_t kColumns = 14;
constexpr std::array<OrvalonParam, kColumns> kColumnMeaning = {
    P::Mode,      P::Link,     P::Drive,   P::Knee,    P::Speed,  P::Release, P::HighAdjust,
    P::LowAdjust, P::HighFreq, P::LowFreq, P::Ceiling, P::Output, P::LowRel,  P::HighRel};

struct FactoryProgram {
    const char* name;
    std::array<float, kColumns> columns;
};

// Each value is written as a float literal, so it is stored as the float nearest to the
// decimal.
constexpr FactoryProgram kPrograms[kFactoryPrograms] = {
    // columns: Mode, Link, Drive, Knee, Speed, Release, HighAdjust, LowAdjust, HighFreq,
    // LowFreq, Ceiling, Output, LowRel, HighRel
    {"Default", {0, 1, 0.5f, 0, 1, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"Mastering First Aid",
     {1, 1, 0.535f, 0, 1, 0.5f, 0.54f, 0.55f, 1, 0.57f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Mix First Aid 1",
     {1, 1, 0.55f, 0, 0.5f, 0.5f, 0.75f, 0.75f, 0.65f, 0.65f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Mix First Aid 2",
     {1, 1, 0.5f, 0.1f, 0.5f, 0.5f, 0.65f, 0.57f, 0.7f, 0.65f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Mix First Aid 3",
     {1, 1, 0.6f, 0, 1, 0.5f, 0.56f, 0.57f, 1, 0.57f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Mix First Aid 4",
     {1, 1, 0.58f, 0, 0.65f, 0.5f, 0.71f, 0.71f, 0.65f, 0.75f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Mix Extra Pressure",
     {1, 1, 0.6f, 0.2f, 0.6f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.48f, 0.4984f, 0.5f, 0.5f}},
    {"Mix Finalize 1",
     {1, 1, 0.65f, 0, 0.4f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.75f, 0.25f}},
    {"Mix Finalize 2",
     {1, 1, 0.6f, 0.1f, 0.25f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.75f, 0.25f}},
    {"Mix Finalize 3",
     {1, 1, 0.55f, 0.2f, 0, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.75f, 0.25f}},
    {"Mix liteDriven Tape",
     {1, 1, 0.5f, 0.15f, 0, 0, 0.485f, 0.54f, 1, 0.4f, 0.5f, 0.4984f, 0.75f, 0.25f}},
    {"Mix semiDriven Tape",
     {1, 1, 0.5f, 0.25f, 0, 0, 0.485f, 0.54f, 1, 0.4f, 0.5f, 0.4984f, 0.75f, 0.25f}},
    {"Mix heavyDriven Tape",
     {1, 1, 0.5f, 0.4f, 0, 0, 0.485f, 0.54f, 1, 0.4f, 0.5f, 0.4984f, 0.75f, 0.25f}},
    {"MultiBandLimiter Slow",
     {1, 1, 0.5f, 0, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"MultiBandLimiter Fast",
     {1, 1, 0.5f, 0, 0.65f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"MultiBandCompLim Light",
     {1, 1, 0.5f, 0.3f, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"MultiBandCompLim Med",
     {1, 1, 0.5f, 0.5f, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"MultiBandCompLim Heavy",
     {1, 1, 0.5f, 0.75f, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Guitar Track",
     {0, 0, 0.8f, 0.75f, 0.472f, 0.35f, 0.75f, 0.5f, 0.3f, 0.5f, 0.3f, 0.4984f, 0.5f, 0.5f}},
    {"Clean Guitar Track",
     {0, 0, 0.625f, 0.155f, 1, 0.31f, 0.58f, 0.35f, 0.825f, 0.575f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"HeavyRythmGuitar Trk",
     {0, 0, 0.54f, 0.18f, 0.7f, 1, 0.65f, 0.35f, 0.67f, 0.5f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Lead Guitar 1 Track",
     {0, 0, 0.58f, 0.09f, 1, 0.31f, 0.52f, 0.35f, 0.825f, 0.575f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Lead Guitar 2 Track",
     {0, 0, 0.58f, 0.09f, 1, 0.22f, 0.52f, 0.475f, 0.825f, 0.575f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Vintage Guitar Trk",
     {0, 0, 0.75f, 0.125f, 0.145f, 0.35f, 0.25f, 0.75f, 0.75f, 0.85f, 0.375f, 0.4984f, 0.5f, 0.5f}},
    {"Bass Line Track",
     {0, 0, 0.72f, 0.45f, 0.28f, 0.45f, 0.5f, 0.665f, 0.5f, 0.6f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Funky Bass Drum Trk",
     {0, 0, 0.72f, 0.082f, 0.682f, 0.82f, 0.5f, 0.665f, 0.5f, 0.5f, 0.28f, 0.4984f, 0.5f, 0.5f}},
    {"Snare Drum Track",
     {0, 0, 0.675f, 0.3f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Track Tape Slow",
     {0, 0, 0.5f, 0.2f, 0.25f, 0.5f, 0.42f, 0.4f, 0.8f, 0.1f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Track Tape Normal",
     {0, 1, 0.5f, 0.25f, 0.5f, 0.5f, 0.42f, 0.42f, 0.9f, 0.15f, 0.5f, 0.4984f, 0.5f, 0.5f}},
    {"Track Tape Fast",
     {0, 0, 0.5f, 0.25f, 0.75f, 0.5f, 0.45f, 0.42f, 1, 0.2f, 0.5f, 0.4984f, 0.5f, 0.5f}},
};

// Version 1's band release range is narrower: its three-band "Mix Finalize" and
// "Mix ...Driven Tape" programs use the widest low and the shortest high band release.
constexpr int32_t kFirstRetunedRelease = 7;
constexpr int32_t kLastRetunedRelease = 12;
constexpr SharedValue kRetunedReleases[] = {{P::LowRel, 1.0f}, {P::HighRel, 0.0f}};

using MeaningRow = std::array<float, kOrvalonParamCount>;

constexpr MeaningRow meaningRow(int32_t program, bool narrowBandReleases)
{
    MeaningRow row{};
    for (const SharedValue& shared : kSharedValues)
        row[slotOf(shared.meaning)] = shared.value;
    for (int32_t column = 0; column < kColumns; ++column)
        row[slotOf(kColumnMeaning[static_cast<std::size_t>(column)])] =
            kPrograms[program].columns[static_cast<std::size_t>(column)];
    if (narrowBandReleases && program >= kFirstRetunedRelease && program <= kLastRetunedRelease)
        for (const SharedValue& retuned : kRetunedReleases)
            row[slotOf(retuned.meaning)] = retuned.value;
    return row;
}

// Each program's values by meaning, placed at the version's host indices; reserved indices
// are 0. Writes what fits: a bank with fewer programs or values than the version gets the
// first ones, a larger bank keeps the rest as they were.
void fill(ProgramBank& bank, const OrvalonVersion& version, bool narrowBandReleases)
{
    const int32_t programs = std::min(bank.numPrograms(), kFactoryPrograms);
    const int32_t params = std::min(bank.numParams(), version.numParams);
    for (int32_t program = 0; program < programs; ++program) {
        bank.setName(program, kPrograms[program].name);
        for (int32_t param = 0; param < params; ++param)
            bank.setValue(program, param, 0.0f);
        const MeaningRow row = meaningRow(program, narrowBandReleases);
        for (std::size_t meaning = 0; meaning < kOrvalonParamCount; ++meaning) {
            const int32_t index = version.hostIndex[meaning];
            if (index >= 0 && index < params)
                bank.setValue(program, index, row[meaning]);
        }
    }
}

} // namespace

void fillOrvalon2FactoryPrograms(ProgramBank& bank)
{
    fill(bank, kOrvalonVersion2, false);
}

void fillOrvalon1FactoryPrograms(ProgramBank& bank)
{
    fill(bank, kOrvalonVersion1, true);
}

} // namespace jrq
