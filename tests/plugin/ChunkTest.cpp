// The state chunk a host saves with its projects: the whole bank and the current program.
#include "../support/GoldenRecords.h"
#include "PluginFixture.h"
#include "presets/ByteOrder.h"

namespace jrq::testing {
namespace {

using Chunk = PluginFixture;

// Checks the state chunk through the fixture's chunk and setChunk helpers by editing copies of the
// golden chunk at fixed offsets. The offsets assume a 32-byte header of 4-byte words: version at
// 0, unique ID at 4, program count at 8 and current program index at 12. One record per program
// follows, made of 24 leading bytes and then one 4-byte float per parameter. Each test loads its
// edited bytes and compares the chunk written back and the values the engine holds. kProgramSize
// is one record, so program p's parameter i sits at 32 + p * kProgramSize + 24 + 4 * i.
constexpr std::size_t kProgramSize = 24 + 4 * TestGainEffect::kNumParams;

void storeAt(std::vector<std::byte>& bytes, std::size_t offset, uint32_t word)
{
    // Replaces one 4-byte word in place; data() + offset is not bounds-checked, so the caller
    // keeps offset + 4 within the vector.
    storeWord(bytes.data() + offset, word);
}

// The same chunk as a machine of the other byte order writes it.
std::vector<std::byte> reversedByteOrder(std::vector<std::byte> bytes)
{
    // Swaps the eight header words, then every parameter word of every program; each record's 24
    // leading bytes are not words and stay as they are. For program 1, parameter 2, the word
    // swapped is at 32 + kProgramSize + 24 + 8.
    for (std::size_t offset = 0; offset < 32; offset += 4)
        storeAt(bytes, offset, byteSwap32(loadWord(bytes.data() + offset)));
    for (int32_t program = 0; program < TestGainEffect::kNumPrograms; ++program)
        for (int32_t param = 0; param < TestGainEffect::kNumParams; ++param) {
            const std::size_t offset = 32 + program * kProgramSize + 24 + 4 * param;
            storeAt(bytes, offset, byteSwap32(loadWord(bytes.data() + offset)));
        }
    return bytes;
}

TEST_F(Chunk, FreshInstanceWritesTheGoldenChunkWhateverThePresetFlag)
{
    // Compared as hex strings so a mismatch prints readable bytes; the second check shows that the
    // flag passed to chunk() makes no difference on a fresh instance.
    EXPECT_EQ(toHex(chunk(false)), toHex(fromHex(golden::kChunk)));
    EXPECT_EQ(chunk(true), chunk(false));
}

TEST_F(Chunk, RoundTripOfTheHostsOwnBlockChangesNothing)
{
    plugin->setParameter(1, 0.125f);
    const auto before = chunk();
    void* data = nullptr;
    // Takes the plug-in's own buffer and hands that same pointer straight back, so setChunk must
    // cope with reading storage the plug-in itself owns.
    const intptr_t size = plugin->dispatch(vst2::effGetChunk, 0, 0, &data);
    EXPECT_EQ(plugin->dispatch(vst2::effSetChunk, 0, size, data), 0);
    EXPECT_EQ(chunk(), before);
    // The value set before the round trip survives it.
    EXPECT_EQ(plugin->getParameter(1), 0.125f);
}

TEST_F(Chunk, CurrentIndexLoadsThatProgramWithOneDisplayUpdate)
{
    auto bytes = fromHex(golden::kChunk);
    // Makes program 2 the current index before loading.
    storeAt(bytes, 12, 2);
    // Cleared so the count below holds only updates caused by this load.
    plugin->recorder().clear();
    ASSERT_EQ(setChunk(bytes, true), 0);
    // The engine now holds program 2 of the golden bank.
    EXPECT_EQ(engineValues(), (std::vector<float>{0.0f, 0.25f, 1.0f, 0.75f, 0.5f}));
    EXPECT_EQ(plugin->recorder().updateDisplayCount(), 1);
    EXPECT_EQ(chunk(), bytes) << "loading a program leaves the bank as it was";
}

TEST_F(Chunk, OtherByteOrderLoadsTheSameBank)
{
    auto native = fromHex(golden::kChunk);
    storeAt(native, 12, 1);
    storeAt(native, 32 + 24 + 4, std::bit_cast<uint32_t>(0.3f)); // program 0, gain
    // The swapped copy must be read word by word in the other order: the chunk written back is the
    // native one, with program 0's gain at 32 + 24 + 4 = 60 still 0.3.
    ASSERT_EQ(setChunk(reversedByteOrder(native)), 0);
    EXPECT_EQ(chunk(), native);
    EXPECT_EQ(plugin->getParameter(1), 1.0f) << "program 1 is current";
}

TEST_F(Chunk, RejectedChunksChangeNothing)
{
    plugin->setParameter(1, 0.125f);
    const auto before = chunk();
    auto golden = fromHex(golden::kChunk);

    auto oneMore = golden;
    oneMore.push_back(std::byte{0});
    std::vector<std::byte> oneLess(golden.begin(), golden.end() - 1);
    auto otherPlugin = golden;
    storeAt(otherPlugin, 4, 0x4A714F32); // JRQ Orvalon2
    auto otherCount = golden;
    storeAt(otherCount, 8, TestGainEffect::kNumPrograms + 1);

    // A chunk one byte longer or shorter, another plug-in's unique ID and one program too many are
    // each refused with -1; so is a null pointer that comes with a valid size.
    for (const auto* bad : {&oneMore, &oneLess, &otherPlugin, &otherCount})
        EXPECT_EQ(setChunk(*bad), -1);
    EXPECT_EQ(plugin->dispatch(vst2::effSetChunk, 0, static_cast<intptr_t>(golden.size()), nullptr),
              -1);

    auto otherVersion = golden;
    storeAt(otherVersion, 0, 0x02000000);
    // A different version word is accepted with 0 yet loads nothing, so the chunk and parameter 1
    // stay as they were before.
    EXPECT_EQ(setChunk(otherVersion), 0) << "another version is ignored, not rejected";
    EXPECT_EQ(chunk(), before);
    EXPECT_EQ(plugin->getParameter(1), 0.125f);
}

TEST_F(Chunk, CurrentIndexOutsideTheBankReplacesProgramsOnly)
{
    plugin->setParameter(1, 0.125f);
    // 4 lies outside the bank, and all ones reads as -1 if taken as signed, so the range is tried
    // past both ends.
    for (uint32_t index : {uint32_t{4}, uint32_t{0xFFFFFFFF}}) {
        auto bytes = fromHex(golden::kChunk);
        storeAt(bytes, 12, index);
        storeAt(bytes, 32 + 24 + 4 * 3, std::bit_cast<uint32_t>(0.0625f)); // program 0, tone
        ASSERT_EQ(setChunk(bytes), 0);
        EXPECT_EQ(plugin->getParameter(1), 0.125f) << "nothing is loaded into the engine";
        auto expected = bytes;
        storeAt(expected, 12, 0); // the current index stays 0
        // The programs come from the loaded bytes, tone 0.0625 included, even though nothing
        // reached the engine.
        EXPECT_EQ(chunk(), expected);
    }
}

TEST_F(Chunk, BankWideParametersReachEveryProgram)
{
    // Parameter 0 is bank-wide and parameter 1 belongs to the current program, which is 0 on a
    // fresh instance.
    plugin->setParameter(0, 0.5f);
    plugin->setParameter(1, 0.75f);
    const auto bytes = chunk();
    for (int32_t program = 0; program < N; ++program) {
        // Points at program p's first parameter word, for example 32 + kProgramSize + 24 for
        // program 1.
        const std::byte* values = bytes.data() + 32 + program * kProgramSize + 24;
        EXPECT_EQ(std::bit_cast<float>(loadWord(values)), 0.5f) << program;
        const float gain = std::bit_cast<float>(loadWord(values + 4));
        // Only the current program took the new gain; every other program holds a value other than
        // 0.75.
        if (program == 0)
            EXPECT_EQ(gain, 0.75f);
        else
            EXPECT_NE(gain, 0.75f);
    }
}

} // namespace
} // namespace jrq::testing
