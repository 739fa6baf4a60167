// The parameters as the host and the editor see them: names, labels, display texts,
// stepping descriptions, read-back values and what a change writes into the bank.
#include "OrvalonFixture.h"

#include <cmath>
#include <string>
#include <utility>

namespace jrq::testing {
namespace {

std::string displayOf(Orvalon& effect, int32_t index)
{
    char text[64] = {};
    effect.getParameterDisplay(index, text);
    return text;
}

struct NameCase {
    int32_t index;
    const char* name;
    const char* label;
};

// Every name and label the host sees, blanks included.
constexpr NameCase kNames[] = {
    {0, " Process ", ""},
    {1, " Mode", ""},
    {2, " Mono Stereo", ""},
    {3, " Link", ""},
    {4, " Drive ", " dB "},
    {5, " Knee ", " % "},
    {6, " Speed ", " % "},
    {7, " Release ", " * "},
    {8, " HighAdjust ", " dB "},
    {9, " LowAdjust ", " dB "},
    {10, " HighFreq ", " Hz "},
    {11, " LowFreq ", " Hz "},
    {12, " Mix ", " % "},
    {13, " Ceiling ", " dB "},
    {14, " Output ", " dB "},
    {15, " LowSat", " dB "},
    {16, " MidSat ", " dB "},
    {17, " HighSat ", " dB "},
    {18, " LowRel ", " * "},
    {19, " MidRel ", " * "},
    {20, " HighRel ", " * "},
    {21, " Meters ", ""},
    {22, " MeterType ", ""},
    {23, "-", " ms "},
    {24, " FineTune ", " % "},
    {25, " MeterScale ", " dB "},
    {26, " FAT ", ""},
    {27, " Long ", ""},
    {28, " Auto ", ""},
    {29, " Brickwall ", ""},
    {30, " L R ", ""},
    {31, "-", "-"},
    {41, "-", "-"},
    {42, "-", "-"},
    {43, " VU Integr ", " ms "},
    {44, " VU Refer ", " dBFS "},
    {45, " PPM Integr ", " ms "},
    {46, " PPM Return ", " ms "},
    {47, " OverIndic ", " samples "},
    {48, " Knob Mode ", " "},
    {49, "-", "-"},
    {57, "-", "-"},
    {-1, "-", "-"},
    {1000, "-", "-"},
};

// Both texts are compared with EXPECT_STREQ, so a missing or extra blank fails. The table also
// holds -1 and 1000, so indices outside the host range must still get the "-" text rather than
// nothing.
TEST_F(OrvalonFixture, NamesAndLabelsAreExact)
{
    for (const NameCase& c : kNames) {
        // The buffers start zeroed, so an index the effect writes nothing for compares as empty
        // instead of as leftover bytes.
        char name[64] = {}, label[64] = {};
        effect->getParameterName(c.index, name);
        effect->getParameterLabel(c.index, label);
        EXPECT_STREQ(name, c.name) << "index " << c.index;
        EXPECT_STREQ(label, c.label) << "index " << c.index;
    }
}

// The settings are applied before the text is read because many texts depend on a second
// parameter: Drive's dB span follows FineTune (24), and Mono Stereo's text follows L R (30).
struct DisplayCase {
    std::vector<std::pair<int32_t, float>> settings; // applied in order
    int32_t index;
    const char* text;
};

TEST_F(OrvalonFixture, DisplayTexts)
{
    // All cases run in order on one instance, and nothing is reset between them, so a case that
    // sets only one parameter sees what earlier cases left. Worked number: with FineTune at 1,
    // Drive spans -24..+24 dB, so 0.535 gives 48 * 0.535 - 24 = 1.68. With FineTune at 0, the span
    // shrinks by the factor 0.125 checked below, and Drive at 1 reads 3.00. OverIndic 0 and 1 read
    // 1 and 10 samples, which is 9f + 1.
    const DisplayCase cases[] = {
        {{{0, 1.0f}}, 0, " On "},
        {{{0, 0.49f}}, 0, " Off "},
        {{{1, 0.5f}}, 1, " MultiBand "},
        {{{1, 0.0f}}, 1, " SingleBnd "},
        {{{30, 0.0f}, {2, 0.5f}}, 2, " Stereo "},
        {{{30, 0.0f}, {2, 0.0f}}, 2, " Mono "},
        {{{2, 1.0f}, {30, 0.5f}}, 2, " L-R "},
        {{{3, 1.0f}}, 3, " Linked "},
        {{{3, 0.0f}}, 3, " Unlinked "},
        {{{24, 1.0f}, {4, 1.0f}}, 4, "24.00"},
        {{{24, 0.0f}, {4, 1.0f}}, 4, "3.00"},
        {{{24, 1.0f}, {4, 0.0f}}, 4, "-24.00"},
        {{{24, 1.0f}, {4, 0.535f}}, 4, "1.68"},
        {{{5, 0.1f}}, 5, "10.0"},
        {{{6, 0.472f}}, 6, "47.2"},
        {{{7, 0.5f}}, 7, "1.00"},
        {{{7, 1.0f}}, 7, "4.00"},
        {{{24, 1.0f}, {8, 1.0f}}, 8, "12.00"},
        {{{24, 0.5f}, {9, 0.0f}}, 9, "-6.00"},
        {{{10, 1.0f}}, 10, "16000"},
        {{{10, 0.0f}}, 10, "1000"},
        {{{11, 0.0f}}, 11, "25.0"},
        {{{11, 1.0f}}, 11, "400.0"},
        {{{12, 0.5f}}, 12, "50.0"},
        {{{24, 0.0f}, {13, 1.0f}}, 13, "4.24"},
        {{{24, 1.0f}, {14, 0.4984f}}, 14, "-0.04"},
        {{{15, 1.0f}}, 15, "12.00"},
        {{{16, 0.0f}}, 16, "-12.00"},
        {{{18, 0.0f}}, 18, "0.06"},
        {{{20, 1.0f}}, 20, "16.00"},
        {{{21, 0.33f}}, 21, " Pre "},
        {{{21, 0.34f}}, 21, " GainRed "},
        {{{21, 1.0f}}, 21, " Post "},
        {{{22, 0.5f}}, 22, " PPM "},
        {{{22, 0.0f}}, 22, " VU "},
        {{{23, 0.7f}}, 23, "-"},
        {{{24, 0.16f}}, 24, "13"},
        {{{24, 0.17f}}, 24, "25"},
        {{{24, 1.0f}}, 24, "100"},
        {{{25, 1.0f}}, 25, "-40..+6"},
        {{{25, 0.0f}}, 25, "-20..+3"},
        {{{26, 1.0f}}, 26, " FAT "},
        {{{26, 0.0f}}, 26, " Off "},
        {{{27, 1.0f}}, 27, " Long "},
        {{{28, 1.0f}}, 28, " Auto "},
        {{{29, 1.0f}}, 29, " BrickWall "},
        {{{29, 0.0f}}, 29, " Off "},
        {{{30, 0.2f}}, 30, " OO-O"},
        {{{30, 0.5f}}, 30, " L "},
        {{{30, 0.9f}}, 30, " R "},
        {{}, 35, ""},
        {{}, 42, ""},
        {{{43, 0.0f}}, 43, "30"},
        {{{43, 1.0f}}, 43, "3000"},
        {{{44, 1.0f}}, 44, "1.0"},
        {{{45, 1.0f}}, 45, "100"},
        {{{46, 0.0f}}, 46, "100"},
        {{{47, 0.0f}}, 47, "1.000000"},
        {{{47, 1.0f}}, 47, "10.00000"},
        {{{48, 1.0f}}, 48, " Linear "},
        {{{48, 0.0f}}, 48, " Circular "},
        {{}, 57, ""},
    };
    for (const DisplayCase& c : cases) {
        for (const auto& [index, value] : c.settings)
            effect->setParameter(index, value);
        EXPECT_EQ(displayOf(*effect, c.index), c.text) << "index " << c.index;
    }
}

// FAT is switched on while the rate is 192000 Hz, and then the same setting is read again at 96000
// Hz.
TEST_F(OrvalonFixture, FatStaysOffAboveOneHundredKilohertzButReadsOn)
{
    prepare(192000.0f);
    set(OrvalonParam::Fat, 1.0f);
    EXPECT_EQ(displayOf(*effect, 26), " FAT ");
    // The stored switch still reads " FAT ", but the value handed to the editor is 0 at this rate.
    // After preparing at 96000 Hz, the unchanged setting reports 1, so the value is worked out
    // from the current rate and needs no new write.
    EXPECT_EQ(effect->displayValue(26), 0.0f);
    prepare(96000.0f);
    EXPECT_EQ(effect->displayValue(26), 1.0f);
}

TEST_F(OrvalonFixture, DisplayValuesInEditorUnits)
{
    set(OrvalonParam::FineTune, 1.0f);
    set(OrvalonParam::Drive, 1.0f);
    // This is the same Drive mapping as the display test: FineTune 1 with Drive 1 is the top of
    // the ±24 dB span.
    EXPECT_FLOAT_EQ(effect->displayValue(4), 24.0f);
    set(OrvalonParam::LowFreq, 0.0f);
    EXPECT_FLOAT_EQ(effect->displayValue(11), 25.0f);
    set(OrvalonParam::LowSat, 1.0f);
    // LowSat reads as a linear gain here while its display text is in dB, so the two views of one
    // parameter use different units.
    EXPECT_FLOAT_EQ(effect->displayValue(15), 4.0f); // the gain, not decibels
    set(OrvalonParam::FineTune, 0.0f);
    EXPECT_FLOAT_EQ(effect->displayValue(24), 0.125f);
    effect->setParameter(23, 0.0f);
    EXPECT_EQ(effect->displayValue(23), -1.0f);
    effect->setParameter(23, 1.0f);
    EXPECT_FLOAT_EQ(effect->displayValue(23), 1000.0f);
    set(OrvalonParam::LeftRight, 0.5f);
    EXPECT_EQ(effect->displayValue(30), 0.5f);
}

TEST_F(OrvalonFixture, ParameterPropertiesDescribeSwitchesAndSelectors)
{
    // Indices 0..59 run past the host parameters, so the unstepped and out-of-range indices are
    // also checked to answer false.
    for (int32_t index = 0; index < 60; ++index) {
        vst2::VstParameterProperties p{};
        // The -7 sentinel shows whether the struct was written. A false answer must leave every
        // field untouched.
        p.maxInteger = -7; // must stay untouched when the answer is false
        const bool described = effect->getParameterProperties(index, &p);
        const bool isSwitch = index <= 3 || index == 22 || (index >= 25 && index <= 29);
        if (isSwitch || index == 21 || index == 24) {
            ASSERT_TRUE(described) << index;
            // 11 and 10 differ only in the lowest bit, which only the switches get. Index 21 has
            // three choices (maxInteger 2), and FineTune (24) has four steps, 0..3.
            EXPECT_EQ(p.flags, isSwitch ? 11 : 10) << index;
            EXPECT_EQ(p.minInteger, 0);
            EXPECT_EQ(p.maxInteger, isSwitch ? 1 : (index == 21 ? 2 : 3)) << index;
            EXPECT_EQ(p.stepInteger, 1);
            EXPECT_EQ(p.largeStepInteger, 1);
        } else {
            EXPECT_FALSE(described) << index;
            EXPECT_EQ(p.maxInteger, -7) << index;
        }
    }
}

TEST_F(OrvalonFixture, StoredValuesReadBackWithTheirMappings)
{
    // Each pair is a written value and what index 23 reads back: 0.05 snaps to 0, 0.1 to 0.125,
    // and 0.7 is kept as written.
    const std::pair<float, float> reserved[] = {{0.05f, 0.0f}, {0.1f, 0.125f}, {0.7f, 0.7f}};
    for (const auto& [value, stored] : reserved) {
        effect->setParameter(23, value);
        EXPECT_EQ(effect->getParameter(23), stored) << value;
    }
    // OverIndic is kept as whole ninths: 0.333 * 9 rounds to 3, so the read-back must equal the
    // float of 3/9 bit for bit.
    effect->setParameter(47, 0.333f);
    EXPECT_EQ(effect->getParameter(47), static_cast<float>(3.0 / 9.0));
    effect->setParameter(47, 1.0f);
    EXPECT_EQ(effect->getParameter(47), 1.0f);

    // Index 57 lies past the host parameters, but writing it snaps to thirds and sets two real
    // parameters. At 0.6 it stores 0.667, with Mono Stereo (2) at 0 and L R (30) at 1. After that,
    // 0.9 snaps to 1, 0.3 to 0.333 and 0.1 to 0.
    effect->setParameter(57, 0.6f);
    EXPECT_EQ(effect->getParameter(57), 0.667f);
    EXPECT_EQ(effect->getParameter(2), 0.0f);
    EXPECT_EQ(effect->getParameter(30), 1.0f);
    effect->setParameter(57, 0.9f);
    EXPECT_EQ(effect->getParameter(57), 1.0f);
    effect->setParameter(57, 0.3f);
    EXPECT_EQ(effect->getParameter(57), 0.333f);
    effect->setParameter(57, 0.1f);
    EXPECT_EQ(effect->getParameter(57), 0.0f);

    // Slot 35 holds any value in the current program. 42 was never written and reads 0, as does
    // 60, which lies past the end.
    effect->setParameter(35, 0.25f);
    EXPECT_EQ(effect->getParameter(35), 0.25f); // reserved slots live in the program
    EXPECT_EQ(effect->getParameter(42), 0.0f);
    EXPECT_EQ(effect->getParameter(60), 0.0f);
}

TEST_F(OrvalonFixture, NonFiniteValuesAreIgnored)
{
    // NaN and both infinities are written after a finite 0.7.
    const int32_t drive = version.indexOf(OrvalonParam::Drive);
    set(OrvalonParam::Drive, 0.7f);
    set(OrvalonParam::Drive, std::nanf(""));
    set(OrvalonParam::Drive, INFINITY);
    EXPECT_EQ(effect->getParameter(drive), 0.7f);
    // Checking the bank as well as getParameter shows the ignored writes never reached program 0's
    // stored value either.
    EXPECT_EQ(effect->programBank().value(0, drive), 0.7f);
}

TEST_F(OrvalonFixture, BankWideParametersReachEveryProgram)
{
    ProgramBank& bank = effect->programBank();
    const int32_t meters = version.indexOf(OrvalonParam::Meters);
    const int32_t drive = version.indexOf(OrvalonParam::Drive);
    // Drive values are captured per program first, so the check holds whatever the factory values
    // are.
    std::vector<float> drivesBefore;
    for (int32_t program = 0; program < version.numPrograms; ++program)
        drivesBefore.push_back(bank.value(program, drive));
    // Switching to program 3 first makes a write that lands only in the current program
    // distinguishable from one that reaches every program.
    effect->setCurrentProgram(3);
    set(OrvalonParam::Meters, 1.0f);
    set(OrvalonParam::Drive, 0.9f);
    for (int32_t program = 0; program < version.numPrograms; ++program) {
        EXPECT_EQ(bank.value(program, meters), 1.0f) << program;
        // Drive is not bank-wide: only the current program takes it.
        const float expected =
            program == 3 ? 0.9f : drivesBefore[static_cast<std::size_t>(program)];
        EXPECT_EQ(bank.value(program, drive), expected) << program;
    }
}

TEST_F(OrvalonFixture, FineTuneRescalesTheGainParametersAndKeepsTheirValues)
{
    set(OrvalonParam::Ceiling, 1.0f);
    set(OrvalonParam::Output, 0.0f);
    set(OrvalonParam::FineTune, 0.5f); // n = 2: half range
    const int32_t ceiling = version.indexOf(OrvalonParam::Ceiling);
    // The stored Ceiling stays at 1.0 while FineTune 0.5 narrows the shown span to 8.49 dB. Output
    // at 0 mirrors it as -8.49, so only the display mapping changes, not the value in the program.
    EXPECT_EQ(displayOf(*effect, ceiling), "8.49");
    EXPECT_EQ(displayOf(*effect, version.indexOf(OrvalonParam::Output)), "-8.49");
    EXPECT_EQ(effect->getParameter(ceiling), 1.0f);
    EXPECT_EQ(effect->programBank().value(0, ceiling), 1.0f);
}

} // namespace
} // namespace jrq::testing

namespace jrq::testing {
namespace {

// The six preferences start from their defaults in an empty store and outlive the
// instance: the next one starts where the last one ended.
TEST_F(OrvalonFixture, MeterPreferencesComeFromTheStoreAndGoBackToIt)
{
    // These are the defaults for indices 43..48 in an empty store. At 47, 2/9 is 9 * 2/9 + 1 = 3
    // samples, which is the " 3.000000" that version 1 shows.
    const float defaults[] = {0.5f, 0.41f, 0.5f, 0.5f, 2.0f / 9.0f, 1.0f};
    for (int32_t slot = 0; slot < 6; ++slot)
        EXPECT_EQ(effect->getParameter(43 + slot), defaults[slot]) << 43 + slot;

    effect->setParameter(43, 0.25f);
    // 0.6 * 9 = 5.4 rounds to 5 ninths, or 6 samples.
    effect->setParameter(47, 0.6f); // kept as 5/9
    effect->setParameter(48, 0.0f);
    effect.reset(); // written back when the instance goes
    // The new instance reads from the same sandboxed store the destroyed one wrote to, so it
    // starts from the values set above.
    effect = newEffect();
    EXPECT_EQ(effect->getParameter(43), 0.25f);
    EXPECT_EQ(effect->getParameter(47), static_cast<float>(5.0 / 9.0));
    EXPECT_EQ(effect->getParameter(48), 0.0f);
}

} // namespace
} // namespace jrq::testing
