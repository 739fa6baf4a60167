/*
 * Describes version 2 of the Orvalon engine: its identity, where presets are stored, which factory
 * programs it loads, how each parameter maps to a host index, and the constants of its saturation
 * and release curves. The host index table is built at compile time, and the bank-wide parameter
 * set is derived from that table.
 */
#include "engines/orvalon/OrvalonFactoryPrograms.h"
#include "engines/orvalon/OrvalonVersion.h"

namespace jrq {
namespace {

// Version 2 numbers the program parameters in the order of their meanings; the user
// preferences follow just past the 42 host parameters, the selector further out.
constexpr std::array<int16_t, kOrvalonParamCount> version2Indices()
{
    std::array<int16_t, kOrvalonParamCount> indices{};
    // Each parameter up to and including LeftRight keeps its own slot as its host index.
    for (int i = 0; i <= static_cast<int>(OrvalonParam::LeftRight); ++i)
        indices[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    indices[slotOf(OrvalonParam::VuIntegration)] = 43;
    indices[slotOf(OrvalonParam::VuReference)] = 44;
    indices[slotOf(OrvalonParam::PpmIntegration)] = 45;
    indices[slotOf(OrvalonParam::PpmReturn)] = 46;
    indices[slotOf(OrvalonParam::OverIndicator)] = 47;
    indices[slotOf(OrvalonParam::KnobMode)] = 48;
    indices[slotOf(OrvalonParam::ChannelSelector)] = 57;
    return indices;
}

constexpr std::array<int16_t, kOrvalonParamCount> kIndices = version2Indices();
// Derived from kIndices, so changing a host index above also changes the bank-wide set.
constexpr BankWideIndices kBankWide = bankWideIndices(kIndices);

} // namespace

// Designated initialisers must follow the declaration order of OrvalonVersion's members, or the
// code does not compile.
const OrvalonVersion kOrvalonVersion2{
    .uniqueId = 0x4A714F32, // 'JqO2'
    .numParams = 42,
    .numPrograms = 30,
    .effectName = "JRQ Orvalon2",
    .productString = "JRQ Orvalon2 - analog saturation & compression emulator",
    .presetKeyPath = "SOFTWARE\\Quvox\\Orvalon20",
    .fillFactoryPrograms = &fillOrvalon2FactoryPrograms,
    .hostIndex = kIndices,
    .bankWideParameters = kBankWide,
    .satBase = 0.25,
    .satGrowth = 16.0,
    .satRangeDb = 12.0,
    .relBase = 1.0 / 16.0,
    .relGrowth = 256.0,
    .baseOutputRingSize = 512,
    .latencyBeyondRing = 127,
    .hasRateDoubling = true,
    .unprocessedChannelGetsOutputGain = true,
};

} // namespace jrq
