// Out-of-range and non-finite normalised values offered to every parameter of the three
// plug-ins through every door they can enter by: the host's setParameter, the state chunk
// (with and without the preset flag), a preset file, the stored default bank and the
// stored meter preferences. Whatever comes in, the output stays finite and the parameter
// reads back and displays exactly as if its admitted value had been set: a finite value
// held within 0..1, one that is not finite replaced by the value the parameter had (host)
// or the factory program's (records).
#include "../support/RecordingHost.h"
#include "../support/SettingsSandbox.h"
#include "../support/StereoSignal.h"
#include "../support/TempFolder.h"
#include "engines/orvalon/Orvalon.h"
#include "engines/pimlet/Pimlet.h"
#include "presets/ByteOrder.h"
#include "presets/MeterPreferences.h"
#include "presets/RecordFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace jrq::testing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Far out (the sizes that broke the mappings), just out, and not numbers at all.
constexpr float kBadValues[] = {kNaN, kInf, -kInf, 1e30f, 1e6f, 10.0f, 1.5f, -1.0f, -1e30f};

// A program with processing on in each plug-in (Orvalon's is a three-band one), so that
// every parameter reaches the signal.
constexpr int32_t kBaseProgram = 1;

struct Plugin {
    const char* id;
    int32_t numParams;
    const char* presetKey;
    std::unique_ptr<CPresetSystemEffect> (*create)();
    // Indices beyond the programs that only the host's setParameter reaches.
    std::vector<int32_t> extraIndices;
};

template <const OrvalonVersion& version> std::unique_ptr<CPresetSystemEffect> createOrvalon()
{
    return std::make_unique<Orvalon>(&RecordingHost::callback, version);
}
std::unique_ptr<CPresetSystemEffect> createPimlet()
{
    return std::make_unique<Pimlet>(&RecordingHost::callback);
}

std::vector<int32_t> preferenceIndices(int32_t numParams)
{
    std::vector<int32_t> indices;
    for (int slot = 0; slot < MeterPreferences::kCount; ++slot)
        indices.push_back(MeterPreferences::parameterIndex(slot, numParams));
    return indices;
}

std::vector<int32_t> withSelector(std::vector<int32_t> indices, const OrvalonVersion& version)
{
    indices.push_back(version.indexOf(OrvalonParam::ChannelSelector));
    return indices;
}

const Plugin kPlugins[] = {
    {"Orvalon2", 42, "SOFTWARE\\Quvox\\Orvalon20", createOrvalon<kOrvalonVersion2>,
     withSelector(preferenceIndices(42), kOrvalonVersion2)},
    {"Orvalon", 48, "SOFTWARE\\Quvox\\Orvalon10", createOrvalon<kOrvalonVersion1>,
     withSelector(preferenceIndices(48), kOrvalonVersion1)},
    {"Pimlet", 22, "SOFTWARE\\Quvox\\Pimlet10", createPimlet, preferenceIndices(22)},
};

void PrintTo(const Plugin& plugin, std::ostream* out)
{
    *out << plugin.id;
}

enum class Door { setParameter, programChunk, bankChunk, presetFile, storedDefaultBank };

struct DoorCase {
    const char* id;
    Door door;
};

constexpr DoorCase kDoors[] = {
    {"SetParameter", Door::setParameter},
    {"ProgramChunk", Door::programChunk},
    {"BankChunk", Door::bankChunk},
    {"PresetFile", Door::presetFile},
    {"StoredDefaultBank", Door::storedDefaultBank},
};

void PrintTo(const DoorCase& door, std::ostream* out)
{
    *out << door.id;
}

std::string displayOf(AudioEffect& effect, int32_t index)
{
    char text[64] = {};
    effect.getParameterDisplay(index, text);
    return text;
}

std::vector<std::byte> chunkOf(CPresetSystemEffect& effect)
{
    void* data = nullptr;
    const int32_t size = effect.getChunk(&data, false);
    const auto* bytes = static_cast<const std::byte*>(data);
    return {bytes, bytes + size};
}

// Writes value at parameter param of every program of a record whose programs start at
// `first`.
void putInEveryProgram(std::vector<std::byte>& record, std::size_t first, const BankLayout& layout,
                       int32_t param, float value)
{
    for (int32_t program = 0; program < layout.numPrograms; ++program)
        storeWord(record.data() + first + program * layout.programRecordSize() + kProgramNameSize +
                      4 * static_cast<std::size_t>(param),
                  std::bit_cast<uint32_t>(value));
}

// What a parameter reads back and shows.
struct Seen {
    float value;
    std::string display;
};

Seen seen(AudioEffect& effect, int32_t index)
{
    return {effect.getParameter(index), displayOf(effect, index)};
}

class ValueDoors : public ::testing::TestWithParam<std::tuple<Plugin, DoorCase>> {
protected:
    const Plugin& plugin() const { return std::get<0>(GetParam()); }
    Door door() const { return std::get<1>(GetParam()).door; }

    void SetUp() override
    {
        effect = plugin().create();
        effect->setSampleRate(44100.0f);
        restoreBase(*effect);
        ASSERT_GE(effect->getParameter(0), 0.5f) << "the base program must process";
    }

    // The factory bank with the base program current.
    static void restoreBase(CPresetSystemEffect& target)
    {
        target.initFactoryPrograms();
        target.setCurrentProgram(kBaseProgram);
    }

    // What the parameter shows when its admitted value is set in the ordinary way.
    Seen reference(int32_t index, float bad)
    {
        restoreBase(*effect);
        const float admitted = std::isfinite(bad) ? std::clamp(bad, 0.0f, 1.0f)
                               : index < plugin().numParams
                                   ? effect->factoryBank().value(kBaseProgram, index)
                                   : effect->getParameter(index);
        effect->setParameter(index, admitted);
        const Seen result = seen(*effect, index);
        restoreBase(*effect);
        return result;
    }

    // Offers the bad value to one parameter through the door under test and answers the
    // effect that took it in.
    CPresetSystemEffect& enter(int32_t index, float bad)
    {
        const BankLayout& layout = effect->bankLayout();
        switch (door()) {
        case Door::setParameter:
            effect->setParameter(index, bad);
            return *effect;
        case Door::programChunk:
        case Door::bankChunk: {
            std::vector<std::byte> chunk = chunkOf(*effect);
            putInEveryProgram(chunk, kChunkHeaderSize, layout, index, bad);
            EXPECT_EQ(effect->setChunk(chunk.data(), static_cast<int32_t>(chunk.size()),
                                       door() == Door::programChunk),
                      0);
            return *effect;
        }
        case Door::presetFile: {
            std::vector<std::byte> record = effect->presetOperations().fillPresetRecord();
            storeWord(record.data() + kRecordHeaderSize + kProgramNameSize + 4 * index,
                      std::bit_cast<uint32_t>(bad));
            const std::string path = (folder.path() / "bad.jrq").string();
            EXPECT_TRUE(writeRecordFile(path, record));
            EXPECT_TRUE(effect->presetOperations().loadPresetFile(path, false));
            return *effect;
        }
        case Door::storedDefaultBank: {
            std::vector<std::byte> record = effect->presetOperations().fillBankRecord();
            putInEveryProgram(record, kRecordHeaderSize, layout, index, bad);
            EXPECT_TRUE(
                effect->settingsStore().writeBinary(plugin().presetKey, "DefaultBank", record));
            created = plugin().create();
            created->setSampleRate(44100.0f);
            // Program 0 of the stored bank is current now; the base program is taken from
            // the same stored bank.
            expectFiniteOutput(*created);
            created->setCurrentProgram(kBaseProgram);
            return *created;
        }
        }
        return *effect;
    }

    void expectFiniteOutput(CPresetSystemEffect& target)
    {
        const StereoSignal out = processInBlocks(target, input, 256);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]))
                << "sample " << i;
    }

    // Every program value of the bank is a number within 0..1.
    void expectBankWithinRange(CPresetSystemEffect& target)
    {
        const BankLayout& layout = target.bankLayout();
        for (int32_t program = 0; program < layout.numPrograms; ++program)
            for (int32_t param = 0; param < layout.numParams; ++param) {
                const float value = target.programBank().value(program, param);
                ASSERT_TRUE(value >= 0.0f && value <= 1.0f)
                    << "program " << program << " param " << param << ": " << value;
            }
    }

    // A record carries the bad value in every program it holds (a preset only the base
    // one); each program keeps the value held within 0..1 or, for one that is not finite,
    // the factory value of that same program.
    void expectRecordTaken(CPresetSystemEffect& target, int32_t index, float bad)
    {
        if (door() == Door::setParameter)
            return;
        for (int32_t program = 0; program < target.bankLayout().numPrograms; ++program) {
            const float factory = target.factoryBank().value(program, index);
            const bool carried = door() != Door::presetFile || program == kBaseProgram;
            const float expected =
                !carried ? factory : (std::isfinite(bad) ? std::clamp(bad, 0.0f, 1.0f) : factory);
            EXPECT_EQ(target.programBank().value(program, index), expected)
                << "program " << program;
        }
    }

    std::vector<int32_t> indices() const
    {
        std::vector<int32_t> all;
        for (int32_t index = 0; index < plugin().numParams; ++index)
            all.push_back(index);
        if (door() == Door::setParameter)
            all.insert(all.end(), plugin().extraIndices.begin(), plugin().extraIndices.end());
        return all;
    }

    SettingsSandbox sandbox;
    RecordingHost host;
    test::TempFolder folder;
    StereoSignal input = noise(512, 0.7f);
    std::unique_ptr<CPresetSystemEffect> effect;
    std::unique_ptr<CPresetSystemEffect> created; // by the stored default bank
};

TEST_P(ValueDoors, EveryParameterTakesOnlyItsAdmittedValue)
{
    for (float bad : kBadValues) {
        for (int32_t index : indices()) {
            SCOPED_TRACE("value " + std::to_string(bad) + ", index " + std::to_string(index));
            const Seen expected = reference(index, bad);
            CPresetSystemEffect& target = enter(index, bad);

            const Seen got = seen(target, index);
            EXPECT_TRUE(got.value >= 0.0f && got.value <= 1.0f) << got.value;
            EXPECT_EQ(got.value, expected.value);
            EXPECT_EQ(got.display, expected.display);
            for (int32_t other = 0; other < plugin().numParams; ++other) {
                const float value = target.getParameter(other);
                ASSERT_TRUE(value >= 0.0f && value <= 1.0f) << "param " << other << ": " << value;
            }
            expectBankWithinRange(target);
            expectRecordTaken(target, index, bad);
            expectFiniteOutput(target);
            if (HasFatalFailure())
                return;
            restoreBase(*effect);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPlugins, ValueDoors,
                         ::testing::Combine(::testing::ValuesIn(kPlugins),
                                            ::testing::ValuesIn(kDoors)),
                         [](const auto& instance) {
                             return std::string(std::get<0>(instance.param).id) +
                                    std::get<1>(instance.param).id;
                         });

// The meter preferences are read from the settings store when an instance is made.
class StoredPreferences : public ::testing::TestWithParam<Plugin> {
protected:
    SettingsSandbox sandbox;
    RecordingHost host;
};

TEST_P(StoredPreferences, AreAdmittedOrReplacedByTheirDefaults)
{
    const Plugin& plugin = GetParam();
    auto store = SettingsStore::forCurrentUser();
    MeterPreferences preferences(*store);
    for (float bad : kBadValues) {
        SCOPED_TRACE("value " + std::to_string(bad));
        for (int slot = 0; slot < MeterPreferences::kCount; ++slot) {
            const int32_t index = MeterPreferences::parameterIndex(slot, plugin.numParams);
            ASSERT_TRUE(preferences.writeParameter(index, plugin.numParams, bad));
        }
        const auto effect = plugin.create();
        std::vector<Seen> got;
        for (int slot = 0; slot < MeterPreferences::kCount; ++slot)
            got.push_back(seen(*effect, MeterPreferences::parameterIndex(slot, plugin.numParams)));

        for (int slot = 0; slot < MeterPreferences::kCount; ++slot) {
            const int32_t index = MeterPreferences::parameterIndex(slot, plugin.numParams);
            const float admitted = std::isfinite(bad) ? std::clamp(bad, 0.0f, 1.0f)
                                                      : MeterPreferences::defaultValue(slot);
            effect->setParameter(index, admitted);
            const Seen expected = seen(*effect, index);
            EXPECT_TRUE(got[slot].value >= 0.0f && got[slot].value <= 1.0f) << index;
            EXPECT_EQ(got[slot].value, expected.value) << index;
            EXPECT_EQ(got[slot].display, expected.display) << index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPlugins, StoredPreferences, ::testing::ValuesIn(kPlugins),
                         [](const auto& instance) { return std::string(instance.param.id); });

} // namespace
} // namespace jrq::testing
