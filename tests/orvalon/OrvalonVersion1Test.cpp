// Version 1 of the engine: its own index map, texts and band ranges, no rate doubling,
// a latency of S - 1 samples, and the unprocessed channel left without the output gain.
#include "OrvalonFixture.h"

#include "presets/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <string>

namespace jrq::testing {
namespace {

using P = OrvalonParam;

class OrvalonVersion1 : public OrvalonFixture {
protected:
    // The fixture keeps a reference to this description, so it must outlive the fixture, as the
    // global kOrvalonVersion1 does.
    OrvalonVersion1() : OrvalonFixture(kOrvalonVersion1) {}

    std::string display(int32_t index)
    {
        char text[64] = {};
        effect->getParameterDisplay(index, text);
        return text;
    }
};

struct TextCase {
    int32_t index;
    const char* name;
    const char* label;
    // The display column depends on no test having changed a parameter, which holds because each
    // TEST_F gets a fresh fixture.
    const char* display; // with every parameter at its factory value of program 0
};

// Where version 1 differs from version 2: the moved switches, the reserved slots between
// them, the preferences past the 48 host parameters, and the unused FAT slot.
constexpr TextCase kTexts[] = {
    {22, " MeterType ", "", " VU "},
    {23, "-", "-", ""},
    {26, "-", "-", ""},
    {27, "-", " ms ", "-"},
    {28, " FineTune ", " % ", "100"},
    {29, "-", "-", ""},
    {30, "-", "-", ""},
    {31, "-", "", "-"},
    {32, " Long ", "", " Off "},
    {33, " Auto ", "", " Off "},
    {34, " Brickwall ", "", " BrickWall "},
    {35, " MeterScale ", " dB ", "-20..+3"},
    {36, " L R ", "", " OO-O"},
    {37, "-", "-", ""},
    {47, "-", "-", ""},
    {48, "-", "-", ""},
    {49, " VU Integr ", " ms ", "300"},
    {50, " VU Refer ", " dBFS ", "0.2"},
    {51, " PPM Integr ", " ms ", "9"},
    {52, " PPM Return ", " ms ", "1000"},
    {53, " OverIndic ", " samples ", "3.000000"},
    {54, " Knob Mode ", " ", " Linear "},
    {55, "-", "-", ""},
    {65, "-", "-", ""},
};

// Every row checks name, label and display text together, so a shifted index map fails on all
// three.
TEST_F(OrvalonVersion1, TextsFollowTheVersion1IndexMap)
{
    for (const TextCase& c : kTexts) {
        char name[64] = {}, label[64] = {};
        effect->getParameterName(c.index, name);
        effect->getParameterLabel(c.index, label);
        EXPECT_STREQ(name, c.name) << c.index;
        EXPECT_STREQ(label, c.label) << c.index;
        EXPECT_EQ(display(c.index), c.display) << c.index;
    }
}

TEST_F(OrvalonVersion1, BandSaturationAndReleaseHaveTheNarrowerRanges)
{
    struct Case {
        P param;
        float v;
        const char* text;
        float value;
    };
    // Saturation spans -6..+6 dB with a display value of 2^(dB/6): 0.75 gives 3 dB and √2. Release
    // is 4^(2v - 1): 0 gives 0.25, 0.5 gives 1 and 1 gives 4.
    const Case cases[] = {
        {P::LowSat, 1.0f, "6.00", 2.0f},  {P::LowSat, 0.0f, "-6.00", 0.5f},
        {P::MidSat, 0.5f, "0.00", 1.0f},  {P::HighSat, 0.75f, "3.00", std::sqrt(2.0f)},
        {P::LowRel, 0.0f, "0.25", 0.25f}, {P::MidRel, 1.0f, "4.00", 4.0f},
        {P::HighRel, 0.5f, "1.00", 1.0f},
    };
    for (const Case& c : cases) {
        set(c.param, c.v);
        const int32_t index = version.indexOf(c.param);
        EXPECT_EQ(display(index), c.text) << index << " at " << c.v;
        EXPECT_FLOAT_EQ(effect->displayValue(index), c.value) << index << " at " << c.v;
    }
}

TEST_F(OrvalonVersion1, SteppedParametersAreDescribedAtTheirVersion1Indices)
{
    for (int32_t index = 0; index < 70; ++index) {
        // Compared with version 2, the switches move from 25..29 to 31..35, and the four-step
        // FineTune moves from 24 to 28.
        const bool isSwitch = index <= 3 || index == 22 || (index >= 31 && index <= 35);
        const int maximum = isSwitch ? 1 : (index == 21 ? 2 : (index == 28 ? 3 : 0));
        vst2::VstParameterProperties properties{};
        // The answer must be true exactly where a maximum is expected, so unstepped indices up to
        // 69 must answer false.
        ASSERT_EQ(effect->getParameterProperties(index, &properties), maximum > 0) << index;
        if (maximum > 0) {
            EXPECT_EQ(properties.flags, isSwitch ? 11 : 10) << index;
            EXPECT_EQ(properties.maxInteger, maximum) << index;
        }
    }
}

TEST_F(OrvalonVersion1, ReservedSlotsAndTheFatSlotOnlyStoreTheirValue)
{
    // Reserved slot 40 stores its value in the current program of the bank. 48 lies past this
    // version's parameters and reads 0 after the write.
    effect->setParameter(40, 0.3f);
    EXPECT_EQ(effect->getParameter(40), 0.3f);
    EXPECT_EQ(effect->programBank().value(effect->getCurrentProgramIndex(), 40), 0.3f);
    effect->setParameter(48, 0.7f); // not a parameter of this version
    EXPECT_EQ(effect->getParameter(48), 0.0f);

    effect->setParameter(31, 1.0f);
    EXPECT_EQ(effect->getParameter(31), 1.0f);
    EXPECT_EQ(display(31), "-");
    // The FAT slot keeps the stored 1, but its display value is 0.
    EXPECT_EQ(effect->displayValue(31), 0.0f); // never doubles the rate
}

TEST_F(OrvalonVersion1, ImpulseComesOutAfterSMinusOneSamplesInEveryKernel)
{
    struct Kernel {
        float process, monoStereo, link, mode;
    };
    constexpr Kernel kernels[] = {{0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 1, 1},
                                  {1, 1, 0, 1}, {1, 0, 1, 0}, {1, 0, 1, 1}};
    const std::pair<float, int> rates[] = {
        {44100.0f, 127}, {48000.0f, 127}, {96000.0f, 255}, {192000.0f, 511}};
    for (const auto& [rate, expected] : rates) {
        for (const Kernel& k : kernels) {
            for (float fatSlot : {0.0f, 1.0f}) {
                effect = newEffect();
                set(P::Process, k.process);
                set(P::MonoStereo, k.monoStereo);
                set(P::Link, k.link);
                set(P::Mode, k.mode);
                set(P::Knee, 0.0f);
                // The FAT slot is written by raw index because this version has no FAT parameter.
                effect->setParameter(31, fatSlot);
                prepare(rate);
                ASSERT_EQ(latency(), expected) << rate;
                StereoSignal in(2048);
                in.left[100] = in.right[100] = 0.01f;
                const StereoSignal out = process(in);
                // Every sample is checked, not just the loudest one, so no ringing or early leak
                // beyond 0.0005 may appear anywhere.
                for (std::size_t i = 0; i < out.size(); ++i) {
                    const float expectedSample = i == 100u + expected ? 0.01f : 0.0f;
                    ASSERT_NEAR(out.left[i], expectedSample, 0.0005f)
                        << "sample " << i << " at " << rate << ", kernel " << &k - kernels;
                }
            }
        }
    }
}

TEST_F(OrvalonVersion1, FatSlotChangesNothingAndBlockSizeDoesNotMatter)
{
    const StereoSignal in = noise(5000, 0.9f, 11);
    std::vector<StereoSignal> results;
    // Runs 0 and 1 compare the FAT slot, and runs 1..3 compare block sizes 512, 1 and 100 with the
    // slot set. All of them must be bit-identical to the first.
    for (auto [fatSlot, block] : {std::pair{0.0f, 512}, {1.0f, 512}, {1.0f, 1}, {1.0f, 100}}) {
        effect = newEffect();
        set(P::Drive, 0.8f);
        set(P::Mode, 1.0f);
        set(P::Link, 0.0f);
        set(P::Auto, 1.0f);
        effect->setParameter(31, fatSlot);
        prepare(44100.0f);
        results.push_back(process(in, block));
        EXPECT_EQ(latency(), 127);
    }
    for (std::size_t r = 1; r < results.size(); ++r) {
        EXPECT_EQ(results[r].left, results[0].left) << r;
        EXPECT_EQ(results[r].right, results[0].right) << r;
    }
}

TEST_F(OrvalonVersion1, UnprocessedChannelOfLAndRRoutingGetsNoOutputGain)
{
    set(P::MonoStereo, 0.0f);
    set(P::FineTune, 1.0f);
    set(P::Output, 1.0f); // +12 dB
    const StereoSignal in = noise(3000, 0.3f, 11);
    const int delay = 127;
    // L R 0.5 leaves the right channel unprocessed and 1.0 the left. The flag picks which output
    // must equal the delayed input exactly.
    for (auto [leftRight, unprocessedIsRight] : {std::pair{0.5f, true}, {1.0f, false}}) {
        set(P::LeftRight, leftRight);
        prepare(44100.0f);
        const StereoSignal out = process(in);
        const auto& delayed = unprocessedIsRight ? out.right : out.left;
        const auto& source = unprocessedIsRight ? in.right : in.left;
        for (std::size_t i = delay; i < in.size(); ++i)
            ASSERT_EQ(delayed[i], source[i - delay]) << i;
        const auto& processed = unprocessedIsRight ? out.left : out.right;
        const auto& processedSource = unprocessedIsRight ? in.left : in.right;
        // The processed side must show the +12 dB gain, taken loosely as more than twice the input
        // sample's magnitude.
        EXPECT_GT(std::abs(processed[1000]), 2.0f * std::abs(processedSource[1000 - delay]));
    }
}

TEST_F(OrvalonVersion1, BankWideIndicesAreThoseOfVersion1)
{
    effect->setCurrentProgram(3);
    effect->setParameter(35, 1.0f); // MeterScale: in every program
    effect->setParameter(26, 0.6f); // reserved here: only in program 3
    effect->setParameter(25, 0.4f); // MeterScale in version 2, reserved here
    // Version 1 has 30 programs. Bank-wide index 35 must reach all of them, while 25 and 26 stay 0
    // outside program 3.
    for (int32_t program = 0; program < 30; ++program) {
        EXPECT_EQ(effect->programBank().value(program, 35), 1.0f) << program;
        EXPECT_EQ(effect->programBank().value(program, 26), program == 3 ? 0.6f : 0.0f);
        EXPECT_EQ(effect->programBank().value(program, 25), program == 3 ? 0.4f : 0.0f);
    }
}

TEST_F(OrvalonVersion1, AVersion2PresetRecordChangesNothing)
{
    Orvalon version2(&RecordingHost::callback, kOrvalonVersion2);
    version2.setParameter(25, 1.0f); // MeterScale there, a reserved slot here
    const std::vector<std::byte> record = version2.presetOperations().fillPresetRecord();
    // The false answer shows the version 2 record is refused whole: slot 25 keeps its 0 instead of
    // taking the 1 written in version 2.
    EXPECT_FALSE(effect->presetOperations().applyPresetRecord(record, false));
    EXPECT_EQ(effect->getParameter(25), 0.0f);
    // 221 bytes is the size of this version's record, which differs from the version 2 record that
    // was refused.
    EXPECT_EQ(effect->presetOperations().fillPresetRecord().size(), 221u);
}

TEST_F(OrvalonVersion1, PreferencesAreSharedWithVersion2AndPresetsAreNot)
{
    effect->setParameter(49, 0.25f);
    effect->setParameter(54, 0.0f);
    effect.reset();
    auto store = SettingsStore::forCurrentUser();
    float stored = -1.0f;
    const auto bytes = std::as_writable_bytes(std::span{&stored, 1});
    // The preference is read back from the version 2 key under the name "vuintegration" as a raw
    // 4-byte float, the size of the one float read.
    ASSERT_EQ(store->readBinary("SOFTWARE\\Quvox\\Orvalon20", "vuintegration", bytes), 4u);
    EXPECT_EQ(stored, 0.25f);

    // A version 2 instance reads the same preferences at its own indices.
    Orvalon version2(&RecordingHost::callback, kOrvalonVersion2);
    EXPECT_EQ(version2.getParameter(43), 0.25f);
    EXPECT_EQ(version2.getParameter(48), 0.0f);
    // Presets use a key path of their own for version 1, unlike the preferences checked above.
    EXPECT_STREQ(kOrvalonVersion1.presetKeyPath, "SOFTWARE\\Quvox\\Orvalon10");
}

} // namespace
} // namespace jrq::testing
