#include "engines/orvalon/OrvalonFactoryPrograms.h"
#include "engines/orvalon/OrvalonVersion.h"

namespace jrq {
namespace {

// Version 1 keeps the first 23 parameters where version 2 has them, but scatters the
// switches over a wider range with reserved slots between them; its preferences follow
// the 48 host parameters, one index further out than the count.
constexpr std::array<int16_t, kOrvalonParamCount> version1Indices()
{
    std::array<int16_t, kOrvalonParamCount> indices{};
    for (int i = 0; i <= static_cast<int>(OrvalonParam::MeterType); ++i)
        indices[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    indices[slotOf(OrvalonParam::MeterDelay)] = 27;
    indices[slotOf(OrvalonParam::FineTune)] = 28;
    indices[slotOf(OrvalonParam::MeterScale)] = 35;
    indices[slotOf(OrvalonParam::Fat)] = 31;
    indices[slotOf(OrvalonParam::Long)] = 32;
    indices[slotOf(OrvalonParam::Auto)] = 33;
    indices[slotOf(OrvalonParam::Brickwall)] = 34;
    indices[slotOf(OrvalonParam::LeftRight)] = 36;
    indices[slotOf(OrvalonParam::VuIntegration)] = 49;
    indices[slotOf(OrvalonParam::VuReference)] = 50;
    indices[slotOf(OrvalonParam::PpmIntegration)] = 51;
    indices[slotOf(OrvalonParam::PpmReturn)] = 52;
    indices[slotOf(OrvalonParam::OverIndicator)] = 53;
    indices[slotOf(OrvalonParam::KnobMode)] = 54;
    indices[slotOf(OrvalonParam::ChannelSelector)] = 65;
    return indices;
}

constexpr std::array<int16_t, kOrvalonParamCount> kIndices = version1Indices();
constexpr BankWideIndices kBankWide = bankWideIndices(kIndices);

} // namespace

// No rate doubling, so no oversampler stage: the kernels alone delay by S - 1 samples.
const OrvalonVersion kOrvalonVersion1{
    .uniqueId = 0x4A714F31, // 'JqO1'
    .numParams = 48,
    .numPrograms = 30,
    .effectName = "JRQ Orvalon",
    .productString = "JRQ Orvalon - analog saturation & compression emulator",
    .presetKeyPath = "SOFTWARE\\Quvox\\Orvalon10",
    .fillFactoryPrograms = &fillOrvalon1FactoryPrograms,
    .hostIndex = kIndices,
    .bankWideParameters = kBankWide,
    .satBase = 0.5,
    .satGrowth = 4.0,
    .satRangeDb = 6.0,
    .relBase = 0.25,
    .relGrowth = 16.0,
    .baseOutputRingSize = 128,
    .latencyBeyondRing = -1,
    .hasRateDoubling = false,
    .unprocessedChannelGetsOutputGain = false,
};

} // namespace jrq
