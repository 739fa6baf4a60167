/*
 * Tests MeterPreferences, which keeps six float preferences under one fixed key of a
 * SettingsStore, each as a named four-byte value. Most tests run on the in-memory store so they
 * can inspect stored bytes and the order of writes. The last one runs two instances on separate
 * file stores over one folder. Checks cover the defaults, the mapping between slots and the
 * parameter indices just past an engine's own, the refusal of indices outside the six, and the
 * fallback to a default for unusable bytes.
 */
#include "presets/MeterPreferences.h"

#include "MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#ifndef _WIN32
#include "../support/TempFolder.h"
#include "presets/FileSettingsStore.h"
#endif

namespace jrq {
namespace {

constexpr std::string_view kKey = "SOFTWARE\\Quvox\\Orvalon20";
// Only the offsets past this count matter, so any count would do.
constexpr int kNumParams = 40; // any engine's own parameter count

std::vector<std::byte> floatBytes(float value)
{
    // The float's bytes in host order; the stored values are compared against these.
    std::vector<std::byte> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

class MeterPreferencesTest : public ::testing::Test {
protected:
    test::MemorySettingsStore store_;
    // Declared after store_, so the store already exists when prefs_ is built on it.
    MeterPreferences prefs_{store_};
};

TEST_F(MeterPreferencesTest, EmptyStoreGivesTheDefaults)
{
    EXPECT_EQ(MeterPreferences::kKeyPath, kKey);
    const std::array<float, MeterPreferences::kCount> expected{0.5f, 0.41f,       0.5f,
                                                               0.5f, 2.0f / 9.0f, 1.0f};
    for (int slot = 0; slot < MeterPreferences::kCount; ++slot) {
        EXPECT_EQ(prefs_.read(slot), expected[slot]) << slot;
        EXPECT_EQ(MeterPreferences::defaultValue(slot), expected[slot]) << slot;
    }
    // Pins the exact bit pattern of the over-counter default; the little-endian test expects the
    // same bits stored lowest byte first.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs_.read(MeterPreferences::kOverCounter)),
              0x3E638E39u);
}

TEST_F(MeterPreferencesTest, EachPreferenceHasItsNameAndParameterIndex)
{
    const struct {
        int slot;
        std::string_view name;
        int offset;
    } table[] = {
        {MeterPreferences::kVuIntegration, "vuintegration", 1},
        {MeterPreferences::kVuReference, "vureference", 2},
        {MeterPreferences::kPpmIntegration, "ppmintegration", 3},
        {MeterPreferences::kPpmReturn, "ppmreturn", 4},
        {MeterPreferences::kOverCounter, "overcounter", 5},
        {MeterPreferences::kKnobMode, "knobmode", 6},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Multiples of 0.125 are exact in a float, so exact comparisons hold; offset 5 gives
        // 0.625.
        const float value = 0.125f * static_cast<float>(row.offset);
        // Slots follow the engine's parameters at offsets 1 to 6, so with 40 parameters they are
        // indices 41 to 46.
        EXPECT_EQ(MeterPreferences::parameterIndex(row.slot, kNumParams), kNumParams + row.offset);
        EXPECT_EQ(MeterPreferences::slotOf(kNumParams + row.offset, kNumParams), row.slot);

        ASSERT_TRUE(prefs_.writeParameter(kNumParams + row.offset, kNumParams, value));
        // Stored under the slot's own name as the float's four bytes.
        EXPECT_EQ(store_.stored(kKey, row.name), floatBytes(value));
        EXPECT_EQ(prefs_.read(row.slot), value);
        EXPECT_EQ(prefs_.readParameter(kNumParams + row.offset, kNumParams), value);
    }
}

TEST_F(MeterPreferencesTest, ValuesAreLittleEndianFloats)
{
    const std::array<float, MeterPreferences::kCount> values{0.5f, 0.41f,       0.5f,
                                                             0.5f, 2.0f / 9.0f, 1.0f};
    ASSERT_TRUE(prefs_.writeAll(values, true));
    // The bits 0x3E638E39 written lowest byte first.
    const std::vector<std::byte> twoNinths{std::byte{0x39}, std::byte{0x8E}, std::byte{0x63},
                                           std::byte{0x3E}};
    EXPECT_EQ(store_.stored(kKey, "overcounter"), twoNinths);
}

TEST_F(MeterPreferencesTest, ParameterIndicesOutsideTheSixAreIgnored)
{
    // Engine parameters, the index equal to the count, one past the last slot, and one far beyond
    // must all be refused.
    for (const int index : {-1, 0, kNumParams - 1, kNumParams, kNumParams + 7, kNumParams + 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(MeterPreferences::slotOf(index, kNumParams), std::nullopt);
        EXPECT_EQ(prefs_.readParameter(index, kNumParams), std::nullopt);
        EXPECT_FALSE(prefs_.writeParameter(index, kNumParams, 0.25f));
    }
    // Refused writes must not reach the store at all.
    EXPECT_TRUE(store_.written().empty());

    EXPECT_EQ(MeterPreferences::parameterIndex(-1, kNumParams), -1);
    EXPECT_EQ(MeterPreferences::parameterIndex(MeterPreferences::kCount, kNumParams), -1);
    // The count plus the offset would pass the range of int, so -1 is expected rather than any
    // index.
    EXPECT_EQ(MeterPreferences::parameterIndex(0, std::numeric_limits<int>::max()), -1);
    EXPECT_EQ(
        MeterPreferences::slotOf(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
        std::nullopt);
    // A slot past the six reads 0.0f, not a default.
    EXPECT_EQ(prefs_.read(MeterPreferences::kCount), 0.0f);
}

TEST_F(MeterPreferencesTest, WriteAllRoundTripsInTheFixedOrder)
{
    const std::array<float, MeterPreferences::kCount> values{0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.0f};
    ASSERT_TRUE(prefs_.writeAll(values, true));
    // knobmode is written before overcounter, which is not slot order.
    EXPECT_EQ(store_.written(),
              (std::vector<std::string>{"vuintegration", "vureference", "ppmintegration",
                                        "ppmreturn", "knobmode", "overcounter"}));
    for (int slot = 0; slot < MeterPreferences::kCount; ++slot)
        EXPECT_EQ(prefs_.read(slot), values[slot]) << slot;

    store_.forgetWrites();
    // With false only knobmode is left out.
    ASSERT_TRUE(prefs_.writeAll(values, false));
    EXPECT_EQ(store_.written(),
              (std::vector<std::string>{"vuintegration", "vureference", "ppmintegration",
                                        "ppmreturn", "overcounter"}));
}

TEST_F(MeterPreferencesTest, WriterWithoutKnobModeKeepsTheStoredOne)
{
    // Two instances on one store; the second writes without knob mode, so its 1.0f never replaces
    // the stored 0.0f, while its 0.7f does replace vuintegration.
    MeterPreferences large{store_};
    MeterPreferences small{store_};
    ASSERT_TRUE(large.writeAll(std::array{0.5f, 0.41f, 0.5f, 0.5f, 0.2f, 0.0f}, true));
    ASSERT_TRUE(small.writeAll(std::array{0.7f, 0.41f, 0.5f, 0.5f, 0.2f, 1.0f}, false));
    EXPECT_EQ(large.read(MeterPreferences::kKnobMode), 0.0f);
    EXPECT_EQ(large.read(MeterPreferences::kVuIntegration), 0.7f);
}

TEST_F(MeterPreferencesTest, UnusableStoredValuesGiveTheDefault)
{
    const struct {
        // Anything but exactly four bytes, or a non-finite float, must read as the 0.41f default,
        // compared bit for bit.
        const char* what;
        std::vector<std::byte> bytes;
    } cases[] = {
        {"empty", {}},
        {"2 bytes", {std::byte{0x00}, std::byte{0x40}}},
        {"8 bytes", std::vector<std::byte>(8, std::byte{0x00})},
        {"NaN", floatBytes(std::numeric_limits<float>::quiet_NaN())},
        {"infinity", floatBytes(std::numeric_limits<float>::infinity())},
        {"-infinity", floatBytes(-std::numeric_limits<float>::infinity())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store_.writeBinary(kKey, "vureference", c.bytes));
        const float value = prefs_.read(MeterPreferences::kVuReference);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(0.41f));
    }
    // The same stored bytes under another key are not ours.
    ASSERT_TRUE(store_.writeBinary("SOFTWARE\\Quvox\\Other", "vureference", floatBytes(0.9f)));
    // The 0.9f is under another key path, so the read still falls back to the default.
    EXPECT_EQ(prefs_.read(MeterPreferences::kVuReference), 0.41f);
}

#ifndef _WIN32
// Two plug-in instances, each with its own store object on the same files.
TEST(MeterPreferencesFileTest, InstancesShareTheirPreferencesThroughFiles)
{
    test::TempFolder temp;
    ASSERT_FALSE(temp.path().empty());
    // Two store objects on one folder, so nothing passes between the instances except the files.
    FileSettingsStore firstStore{temp.path()};
    FileSettingsStore secondStore{temp.path()};
    MeterPreferences first{firstStore};
    MeterPreferences second{secondStore};

    const std::array<float, MeterPreferences::kCount> values{0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.0f};
    ASSERT_TRUE(first.writeAll(values, true));
    // Each slot written by the first instance reads back the same through the second.
    for (int slot = 0; slot < MeterPreferences::kCount; ++slot)
        EXPECT_EQ(second.read(slot), values[slot]) << slot;
}
#endif

} // namespace
} // namespace jrq
