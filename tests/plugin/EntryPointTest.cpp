// The plug-in as a host first meets it: entry point, descriptor, identity and opcodes.
#include "../support/GoldenRecords.h"
#include "PluginFixture.h"

#include <cstring>

namespace jrq::testing {
namespace {

using EntryPoint = PluginFixture;

// Exercises the test plug-in through the fixture the way a host first meets it: it creates an
// effect from each exported entry name, expects no effect for a host that answers version 0, and
// reads the fresh descriptor. Table-driven tests send opcodes through dispatch and compare each
// answer, the pin labels and flags, and the program names with their 24-character limit. Further
// tests show that two instances keep separate banks. They also show that the meter preferences
// stored past the last parameter outlive an instance: they are written when it closes and read by
// the next one.
TEST_F(EntryPoint, BothExportedNamesCreateAnEffect)
{
    for (const char* name : {"VSTPluginMain", "main"}) {
        // Both names are looked up in the same module, and each entry creates its own instance
        // with default host answers.
        const vst2::EntryProc entry = library->entryNamed(name);
        ASSERT_NE(entry, nullptr) << name;
        std::string error;
        auto instance = host::PluginInstance::create(entry, {}, error);
        ASSERT_NE(instance, nullptr) << name << ": " << error;
        EXPECT_EQ(instance->effect()->uniqueID, TestGainEffect::kUniqueId);
    }
}

TEST_F(EntryPoint, HostAnsweringZeroToTheVersionGetsNoEffect)
{
    // Apart from the version answer the host is a default one; 0 is enough for the entry point to
    // return no effect.
    host::HostAnswers silent;
    silent.version = 0;
    EXPECT_EQ(newInstance(silent), nullptr);
}

TEST_F(EntryPoint, FreshDescriptor)
{
    EXPECT_EQ(e->magic, vst2::kEffectMagic);
    EXPECT_EQ(e->numPrograms, 1);
    EXPECT_EQ(e->numParams, P);
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->flags, vst2::effFlagsHasEditor | vst2::effFlagsCanReplacing |
                            vst2::effFlagsProgramChunks | vst2::effFlagsCanDoubleReplacing);
    EXPECT_EQ(e->version, 1);
    EXPECT_EQ(e->uniqueID, 0x4A715467);
    EXPECT_EQ(e->initialDelay, TestGainEffect::kLatency);
    EXPECT_EQ(e->ioRatio, 1.0f);
    char name[64];
    // Filled with '#' first, so the comparison proves the name was written together with its
    // terminator.
    std::memset(name, '#', sizeof name);
    plugin->dispatch(vst2::effGetProgramName, 0, 0, name);
    EXPECT_STREQ(name, "Unity");
}

TEST_F(EntryPoint, IdentityAnswers)
{
    EXPECT_EQ(plugin->effectName(), "JRQ TestGain");
    EXPECT_EQ(plugin->productString(), "JRQ TestGain - gain for testing the plug-in shell");
    EXPECT_FALSE(plugin->vendorString().empty());
    // A writable array, because dispatch takes a non-const pointer.
    char canDo[] = "receiveVstMidiEvent";
    const struct {
        int32_t opcode;
        intptr_t value;
        void* ptr;
        intptr_t answer;
    } cases[] = {
        {vst2::effGetVendorVersion, 0, nullptr, 2500},
        {vst2::effGetPlugCategory, 0, nullptr, vst2::kPlugCategMastering},
        {vst2::effGetVstVersion, 0, nullptr, 2400},
        {vst2::effIdentify, 0, nullptr, 0x4E764566},
        {vst2::effCanDo, 0, canDo, 0},
        {vst2::effSetProcessPrecision, vst2::kVstProcessPrecision64, nullptr, 1},
        {vst2::effSetProcessPrecision, vst2::kVstProcessPrecision32, nullptr, 1},
        {vst2::effGetProgram, 0, nullptr, 0},
        {vst2::effSetSpeakerArrangement, 0, nullptr, 0},
        {vst2::effEditOpen, 0, nullptr, 0}, // no parent window to open the editor in
        {77777, 0, nullptr, 0},
    };
    // Each case passes index 0 and its own value and pointer; the unknown opcode 77777 and the
    // canDo query both answer 0, and both precisions are accepted.
    for (const auto& c : cases)
        EXPECT_EQ(plugin->dispatch(c.opcode, 0, c.value, c.ptr), c.answer) << c.opcode;
}

TEST_F(EntryPoint, PinProperties)
{
    const struct {
        int32_t opcode;
        int32_t index;
        const char* label;
        int32_t flags;
    } cases[] = {
        {vst2::effGetInputProperties, 0, "My 1 In", 3},
        {vst2::effGetInputProperties, 1, "My 2 In", 1},
        {vst2::effGetOutputProperties, 0, "My 1 Out", 3},
        {vst2::effGetOutputProperties, 1, "My 2 Out", 1},
    };
    for (const auto& c : cases) {
        vst2::VstPinProperties pin{};
        // Set before the call so that any write to this field would show.
        pin.arrangementType = 77;
        EXPECT_EQ(plugin->dispatch(c.opcode, c.index, 0, &pin), 1);
        EXPECT_STREQ(pin.label, c.label);
        EXPECT_EQ(pin.flags, c.flags);
        EXPECT_EQ(pin.arrangementType, 77) << "only the label and the flags are written";
    }
    // Index 2 lies past the two pins: the call answers 0, and the struct filled with 0x5A stays
    // byte for byte as it was.
    vst2::VstPinProperties untouched;
    std::memset(&untouched, 0x5A, sizeof untouched);
    const vst2::VstPinProperties copy = untouched;
    EXPECT_EQ(plugin->dispatch(vst2::effGetInputProperties, 2, 0, &untouched), 0);
    EXPECT_EQ(std::memcmp(&untouched, &copy, sizeof copy), 0);
}

TEST_F(EntryPoint, ProgramNamesThroughTheHostOpcodes)
{
    char longName[] = "Thirty characters in this name";
    // A 30-character name keeps only its first 24 characters, so "Thirty characters in this name"
    // becomes "Thirty characters in thi".
    plugin->dispatch(vst2::effSetProgramName, 0, 0, longName);
    EXPECT_EQ(programName(0), "Thirty characters in thi");
    char exactName[] = "ExactlyTwentyFourChars!!";
    // A name of exactly 24 characters is kept whole.
    plugin->dispatch(vst2::effSetProgramName, 0, 0, exactName);
    EXPECT_EQ(programName(0), "ExactlyTwentyFourChars!!");
    EXPECT_EQ(programName(N - 1), "A name of 24 characters!");
    EXPECT_EQ(programName(N), "<none>");
    EXPECT_EQ(programName(-1), "<none>");
}

TEST_F(EntryPoint, TwoInstancesKeepSeparateBanks)
{
    // Bank state belongs to each instance: renaming program 0 and setting bank-wide parameter 0 on
    // one instance leaves the other at its defaults.
    auto other = newInstance();
    ASSERT_NE(other, nullptr);
    char name[] = "Only mine";
    plugin->dispatch(vst2::effSetProgramName, 0, 0, name);
    plugin->setParameter(0, 0.875f); // bank-wide
    char otherName[64] = {};
    other->dispatch(vst2::effGetProgramNameIndexed, 0, 0, otherName);
    EXPECT_STREQ(otherName, "Unity");
    EXPECT_EQ(other->getParameter(0), 0.0f);
}

TEST_F(EntryPoint, ParametersShowNamesAndDisplays)
{
    EXPECT_EQ(plugin->paramName(1), "Gain");
    EXPECT_EQ(plugin->paramLabel(1), "dB");
    EXPECT_EQ(plugin->paramDisplay(1), "0.500000");
    // An index past the parameters answers an empty name.
    EXPECT_EQ(plugin->paramName(P + 10), "");
}

TEST_F(EntryPoint, MeterPreferencesStartAtTheirDefaultsAndOutliveTheInstance)
{
    // Six preference slots sit at P + 1 to P + 6, past the ordinary parameters, each with its own
    // default.
    const float defaults[] = {0.5f, 0.41f, 0.5f, 0.5f, 2.0f / 9.0f, 1.0f};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(plugin->getParameter(P + 1 + slot), defaults[slot]) << slot;

    // Only slots 1 and 6 change; slot 2 is checked after reopening to show that untouched slots
    // keep their defaults.
    plugin->setParameter(P + 1, 0.25f);
    plugin->setParameter(P + 6, 0.0f);
    plugin.reset(); // closing writes the preferences
    // The new instance reads back what the closed one wrote.
    plugin = newInstance();
    EXPECT_EQ(plugin->getParameter(P + 1), 0.25f);
    EXPECT_EQ(plugin->getParameter(P + 6), 0.0f);
    EXPECT_EQ(plugin->getParameter(P + 2), 0.41f);
}

} // namespace
} // namespace jrq::testing
