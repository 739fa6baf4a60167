#include "engines/orvalon/OrvalonFactoryPrograms.h"

#include "presets/ProgramBank.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace jrq {
namespace {

constexpr int32_t kFactoryPrograms = 30;
constexpr int32_t kVersion2Params = 42;
constexpr int32_t kVersion1Params = 48;

using Version2Row = std::array<float, kVersion2Params>;
using Version1Row = std::array<float, kVersion1Params>;

struct IndexedValue {
    int32_t index;
    float value;
};

// Version 2 values that every program shares. Indices named neither here nor among the
// per-program columns (the meter type, the reserved slots, MeterScale, FAT, Long, Auto and
// L R) are 0.
constexpr IndexedValue kSharedValues[] = {
    {0, 1.0f},  // Process on
    {2, 1.0f},  // Stereo
    {12, 1.0f}, // Mix fully wet
    {15, 0.5f}, // LowSat 0 dB
    {16, 0.5f}, // MidSat 0 dB
    {17, 0.5f}, // HighSat 0 dB
    {19, 0.5f}, // MidRel 1x
    {21, 0.5f}, // Meters show gain reduction
    {24, 1.0f}, // FineTune 100 %
    {29, 1.0f}, // Brickwall on
};

// The version 2 indices of the fourteen columns that differ between programs: Mode, Link,
// Drive, Knee, Speed, Release, HighAdjust, LowAdjust, HighFreq, LowFreq, Ceiling, Output,
// LowRel, HighRel.
constexpr int32_t kColumns = 14;
constexpr std::array<int32_t, kColumns> kColumnIndex = {1, 3,  4,  5,  6,  7,  8,
                                                        9, 10, 11, 13, 14, 18, 20};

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

// Version 1 keeps indices 0 to 22 as in version 2, except that the three-band "Mix
// Finalize" and "Mix ...Driven Tape" programs use the widest low and shortest high band
// release (its band release range is narrower). Its FineTune and Brickwall switches sit
// at other indices; everything else from 23 on is 0.
constexpr int32_t kVersion1SharedPrefix = 23;
constexpr int32_t kFirstRetunedRelease = 7;
constexpr int32_t kLastRetunedRelease = 12;
constexpr IndexedValue kRetunedReleases[] = {{18, 1.0f}, {20, 0.0f}};
struct MovedSwitch {
    int32_t version2Index;
    int32_t version1Index;
};
constexpr MovedSwitch kMovedSwitches[] = {{24, 28}, {29, 34}}; // FineTune, Brickwall

constexpr Version2Row version2Row(int32_t program)
{
    Version2Row row{};
    for (const IndexedValue& shared : kSharedValues)
        row[static_cast<std::size_t>(shared.index)] = shared.value;
    for (int32_t column = 0; column < kColumns; ++column)
        row[static_cast<std::size_t>(kColumnIndex[static_cast<std::size_t>(column)])] =
            kPrograms[program].columns[static_cast<std::size_t>(column)];
    return row;
}

constexpr Version1Row version1Row(int32_t program)
{
    const Version2Row source = version2Row(program);
    Version1Row row{};
    std::copy_n(source.begin(), kVersion1SharedPrefix, row.begin());
    if (program >= kFirstRetunedRelease && program <= kLastRetunedRelease)
        for (const IndexedValue& retuned : kRetunedReleases)
            row[static_cast<std::size_t>(retuned.index)] = retuned.value;
    for (const MovedSwitch& moved : kMovedSwitches)
        row[static_cast<std::size_t>(moved.version1Index)] =
            source[static_cast<std::size_t>(moved.version2Index)];
    return row;
}

// Writes what fits: a bank with fewer programs or values than the table gets the first
// ones, a larger bank keeps the rest as they were.
template <class Row> void fill(ProgramBank& bank, Row (*rowOf)(int32_t))
{
    const int32_t programs = std::min(bank.numPrograms(), kFactoryPrograms);
    const int32_t params = std::min(bank.numParams(), static_cast<int32_t>(Row{}.size()));
    for (int32_t program = 0; program < programs; ++program) {
        bank.setName(program, kPrograms[program].name);
        const Row row = rowOf(program);
        for (int32_t param = 0; param < params; ++param)
            bank.setValue(program, param, row[static_cast<std::size_t>(param)]);
    }
}

} // namespace

void fillOrvalon2FactoryPrograms(ProgramBank& bank)
{
    fill(bank, version2Row);
}

void fillOrvalon1FactoryPrograms(ProgramBank& bank)
{
    fill(bank, version1Row);
}

} // namespace jrq
