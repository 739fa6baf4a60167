#include "engines/pimlet/PimletFactoryPrograms.h"

#include "engines/pimlet/PimletParam.h"
#include "presets/ProgramBank.h"

#include <algorithm>
#include <array>

namespace jrq {
namespace {

using namespace pimlet;

constexpr int32_t kColumns = 10;

// The indices of the ten columns that differ between programs: Link, Speed, ReleaseMul,
// Drive, the unnamed 8, LowAdjust, the unnamed 10, HighAdjust, Knee, Output.
constexpr std::array<int32_t, kColumns> kColumnIndex = {3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

// Shared by every program: processing on, stereo, meters on gain reduction. Every index
// named neither here nor among the columns is 0.
struct IndexedValue {
    int32_t index;
    float value;
};
constexpr IndexedValue kSharedValues[] = {{Process, 1.0f}, {StereoMono, 1.0f}, {Meters, 0.5f}};

struct FactoryProgram {
    const char* name;
    std::array<float, kColumns> columns;
};

// Each value is written as a float literal, so it is stored as the float nearest to the
// decimal.
constexpr FactoryProgram kPrograms[kNumPrograms] = {
    // columns: Link, Speed, ReleaseMul, Drive, 8, LowAdjust, 10, HighAdjust, Knee, Output
    {"Default", {1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0, 0.5f}},
    {"Guitar Track", {0, 0.472f, 0.35f, 0.8f, 0.5f, 0.5f, 0.3f, 0.75f, 0.75f, 0.4984f}},
    {"Clean Guitar Track", {0, 1, 0.31f, 0.625f, 0.575f, 0.35f, 0.825f, 0.58f, 0.155f, 0.4984f}},
    {"HeavyRythmGuitar Trk", {0, 0.7f, 1, 0.54f, 0.5f, 0.35f, 0.67f, 0.65f, 0.18f, 0.4984f}},
    {"Lead Guitar 1 Track", {0, 1, 0.31f, 0.58f, 0.575f, 0.35f, 0.825f, 0.52f, 0.09f, 0.4984f}},
    {"Lead Guitar 2 Track", {0, 1, 0.22f, 0.58f, 0.575f, 0.475f, 0.825f, 0.52f, 0.09f, 0.4984f}},
    {"Vintage Guitar Trk", {0, 0.145f, 0.35f, 0.75f, 0.85f, 0.75f, 0.75f, 0.25f, 0.125f, 0.4984f}},
    {"Bass Line Track", {0, 0.28f, 0.45f, 0.72f, 0.6f, 0.665f, 0.5f, 0.5f, 0.45f, 0.4984f}},
    {"Funky Bass Drum Trk", {0, 0.682f, 0.82f, 0.72f, 0.5f, 0.665f, 0.5f, 0.5f, 0.082f, 0.4984f}},
    {"Snare Drum Track", {0, 0, 0.5f, 0.675f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.4984f}},
    {"Track Tape Slow", {0, 0.25f, 0.5f, 0.5f, 0.1f, 0.4f, 0.8f, 0.42f, 0.2f, 0.4984f}},
    {"Track Tape Normal", {1, 0.5f, 0.5f, 0.5f, 0.15f, 0.42f, 0.9f, 0.42f, 0.25f, 0.4984f}},
    {"Track Tape Fast", {0, 0.75f, 0.5f, 0.5f, 0.2f, 0.42f, 1, 0.45f, 0.25f, 0.4984f}},
};

std::array<float, kNumParams> rowOf(int32_t program)
{
    std::array<float, kNumParams> row{};
    for (const IndexedValue& shared : kSharedValues)
        row[static_cast<std::size_t>(shared.index)] = shared.value;
    for (std::size_t column = 0; column < kColumns; ++column)
        row[static_cast<std::size_t>(kColumnIndex[column])] = kPrograms[program].columns[column];
    return row;
}

} // namespace

void fillPimletFactoryPrograms(ProgramBank& bank)
{
    const int32_t programs = std::min(bank.numPrograms(), kNumPrograms);
    const int32_t params = std::min(bank.numParams(), kNumParams);
    for (int32_t program = 0; program < programs; ++program) {
        bank.setName(program, kPrograms[program].name);
        const std::array<float, kNumParams> row = rowOf(program);
        for (int32_t param = 0; param < params; ++param)
            bank.setValue(program, param, row[static_cast<std::size_t>(param)]);
    }
}

} // namespace jrq
