// Preset and bank records: golden bytes, byte order, and the records a plug-in refuses.
#include "../support/GoldenRecords.h"
#include "PresetSystemFixture.h"
#include "presets/ByteOrder.h"

#include <bit>
#include <cstring>

namespace jrq::testing {
namespace {

using Records = PresetSystemFixture;

// A preset record of the test engine named "Swapped" with the values 0.1 ... 0.5, its ID
// and its values each written in either byte order.
std::vector<std::byte> makePresetRecord(bool swappedId, bool swappedValues,
                                        std::byte type = kPresetRecordType)
{
    // The layout is a 4-byte ID, a 1-byte type, a 24-byte name, then 4 bytes per value: 5 + 24 +
    // 20 = 49 bytes, with values from offset 29.
    std::vector<std::byte> record(5 + 24 + 4 * TestGainEffect::kNumParams);
    const auto id = static_cast<uint32_t>(TestGainEffect::kUniqueId);
    storeWord(record.data(), swappedId ? byteSwap32(id) : id);
    record[4] = type;
    // Seven characters are copied with no terminator. The rest of the name field stays zero from
    // the vector's initialisation.
    std::memcpy(record.data() + 5, "Swapped", 7);
    for (int i = 0; i < TestGainEffect::kNumParams; ++i) {
        // Value i is 0.1 × (i + 1) in float, stored as raw bits, which gives 0.1 to 0.5 as in
        // kRecordValues.
        const uint32_t bits = std::bit_cast<uint32_t>(0.1f * static_cast<float>(i + 1));
        storeWord(record.data() + 29 + 4 * i, swappedValues ? byteSwap32(bits) : bits);
    }
    return record;
}

const std::vector<float> kRecordValues = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};

TEST_F(Records, FilledRecordsMatchTheGoldenBytes)
{
    // Comparing hex strings makes a failure show the differing bytes readably.
    EXPECT_EQ(toHex(operations().fillPresetRecord()), toHex(fromHex(golden::kPresetRecord)));
    EXPECT_EQ(toHex(operations().fillBankRecord()), toHex(fromHex(golden::kBankRecord)));
}

TEST_F(Records, ByteOrderOfHeaderAndValuesDecidesHowValuesAreRead)
{
    // Across these cases the values come out right when they are swapped back exactly when one of
    // two things holds: the ID is swapped, or endianReversed is set. For {true, false, true}, the
    // swapped ID calls for a swap and the flag cancels it, so unswapped values read correctly.
    const struct {
        bool swappedId, swappedValues, endianReversed;
    } cases[] = {
        {false, false, false}, // written here
        {true, true, false},   // written on a machine of the other order
        {true, false, true},   // header and values disagree: the reversed load fixes it
        {false, true, true},
    };
    for (const auto& c : cases) {
        // A fresh effect for each case keeps an earlier load from hiding a later failure.
        effect = makeEffect();
        ASSERT_TRUE(operations().applyPresetRecord(makePresetRecord(c.swappedId, c.swappedValues),
                                                   c.endianReversed));
        EXPECT_EQ(programValues(0), kRecordValues) << c.swappedId << c.swappedValues;
        EXPECT_EQ(engineValues(), kRecordValues) << "the program is loaded into the engine";
        EXPECT_EQ(programName(0), "Swapped");
        ASSERT_FALSE(view.shownNames.empty());
        EXPECT_EQ(view.shownNames.back(), "Swapped");
    }
}

TEST_F(Records, ForeignOrShortRecordsChangeNothing)
{
    // Four records are refused: a foreign ID, one byte short (48 bytes), the bank type, and all
    // zeros.
    auto otherPlugin = makePresetRecord(false, false);
    storeWord(otherPlugin.data(), 0x4A714F32); // JRQ Orvalon2's ID
    auto shortRecord = makePresetRecord(false, false);
    shortRecord.pop_back();
    auto bankTyped = makePresetRecord(false, false, kBankRecordType);
    std::vector<std::byte> zeros(makePresetRecord(false, false).size());

    // The whole bank is compared before and after, so even a partial load would show.
    const auto before = operations().fillBankRecord();
    for (const auto* record : {&otherPlugin, &shortRecord, &bankTyped, &zeros})
        EXPECT_FALSE(operations().applyPresetRecord(*record, false));
    EXPECT_EQ(operations().fillBankRecord(), before);
}

TEST_F(Records, BankRecordWithForeignIdLoadsEveryProgramByteReversed)
{
    auto bank = fromHex(golden::kBankRecord);
    // The ID and every value are written byte-swapped. Value offsets are 5 + program × 44 + 24 + 4
    // × param, for example 77 for program 1, parameter 1. The swapped ID makes the loader swap
    // each value back, so the result equals the golden bank.
    storeWord(bank.data(), byteSwap32(static_cast<uint32_t>(TestGainEffect::kUniqueId)));
    const std::size_t programSize = 24 + 4 * TestGainEffect::kNumParams;
    for (int32_t program = 0; program < TestGainEffect::kNumPrograms; ++program)
        for (int param = 0; param < TestGainEffect::kNumParams; ++param) {
            std::byte* value = bank.data() + 5 + program * programSize + 24 + 4 * param;
            storeWord(value, byteSwap32(loadWord(value)));
        }
    effect->setCurrentProgram(2);

    ASSERT_TRUE(operations().applyBankRecord(bank, false));
    EXPECT_EQ(operations().fillBankRecord(), fromHex(golden::kBankRecord));
    // Loading a bank makes program 0 current, selects it in the menu, lists all four programs and
    // shows program 0's name.
    EXPECT_EQ(effect->getCurrentProgramIndex(), 0);
    EXPECT_EQ(view.selected, 0);
    EXPECT_EQ(view.menuEntries.size(), static_cast<std::size_t>(TestGainEffect::kNumPrograms));
    EXPECT_EQ(view.shownNames.back(), "Unity");

    // The same bytes read with the reversed variant take the values as they lie.
    ASSERT_TRUE(operations().applyBankRecord(bank, true));
    // With the reversed flag the swapped bytes are taken as they lie. Program 0's gain, 0.5f (bits
    // 0x3F000000), therefore reads back reversed as 0x0000003F.
    EXPECT_EQ(std::bit_cast<uint32_t>(effect->programBank().value(0, 1)), 0x0000003Fu);
}

TEST_F(Records, RejectedBankRecordStillMakesProgramZeroCurrent)
{
    effect->setCurrentProgram(3);
    // The bank bytes are relabelled with the preset type. The record is refused, yet program 0
    // still becomes current.
    auto presetTyped = fromHex(golden::kBankRecord);
    presetTyped[4] = kPresetRecordType;
    const auto before = operations().fillBankRecord();
    EXPECT_FALSE(operations().applyBankRecord(presetTyped, false));
    EXPECT_EQ(effect->getCurrentProgramIndex(), 0);
    EXPECT_EQ(operations().fillBankRecord(), before);
}

} // namespace
} // namespace jrq::testing
