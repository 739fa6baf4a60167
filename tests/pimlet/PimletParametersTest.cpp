// The parameter model as host and editor see it: names, labels and display texts, display
// values, stepping descriptions, getParameter rules, the bank-wide indices, the identity,
// and the preferences kept in the settings store.
#include "PimletFixture.h"

#include "presets/MeterPreferences.h"
#include "presets/SettingsStore.h"

#include <cstring>
#include <string>

namespace jrq::testing {
namespace {

// Calls one of the effect's text queries through a member pointer. The buffer is pre-filled with
// 'x' and carries no terminator, so the query must write its own terminating zero within the 64
// bytes, and any character it leaves unwritten shows up in the result.
std::string textOf(void (Pimlet::*query)(int32_t, char*), Pimlet& effect, int32_t index)
{
    char text[64];
    std::memset(text, 'x', sizeof text);
    (effect.*query)(index, text);
    return text;
}

// Indices without a parameter, including 29 and -1, must give an empty name and label; the spaces
// around some names and labels are part of the expected text.
TEST_F(PimletFixture, NamesAndLabels)
{
    struct Case {
        int32_t index;
        const char* name;
        const char* label;
    };
    const Case cases[] = {
        {0, "Process", ""},
        {1, "", ""},
        {2, "Stereo-Mono", ""},
        {3, "Link", ""},
        {4, "Speed", "%"},
        {5, "ReleaseMul", "*"},
        {6, "Drive", "dB"},
        {7, "", ""},
        {8, "", ""},
        {9, "LowAdjust", "dB"},
        {10, "", ""},
        {11, "HighAdjust", "dB"},
        {12, "Knee", "%"},
        {13, "Output", "dB"},
        {14, "Meters", ""},
        {15, "MeterScale", ""},
        {16, " MeterDelay ", ""},
        {17, "", ""},
        {21, "", ""},
        {22, "", ""},
        {23, "VU Integr", "ms"},
        {24, "VU Refer", "dBFS"},
        {25, "PPM Integr", "ms"},
        {26, "PPM Return", "ms"},
        {27, "OverIndic", " samples "},
        {28, "KnobMode", " "},
        {29, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(&Pimlet::getParameterName, *effect, c.index), c.name) << c.index;
        EXPECT_EQ(textOf(&Pimlet::getParameterLabel, *effect, c.index), c.label) << c.index;
    }
}

// Each case sets a normalized value and checks both the host text and displayValue. Drive spans
// -24..+24 dB, so 0.625 reads -24 + 0.625 × 48 = 6.00. Output spans ±12 dB, so 0.4984 gives 24 ×
// (0.4984 - 0.5) = -0.0384, which the text shows to two decimals as -0.04.
TEST_F(PimletFixture, DisplayTextsAndValues)
{
    struct Case {
        int32_t index;
        float v;
        const char* text;
        float displayValue;
    };
    // The Meters boundaries sit between the adjacent floats: 0.6666666 still reads GainRed and
    // 0.6666667 reads Post. VU Refer's text is the display value in dB: 20·log10(0.06125) ≈
    // -24.26, given as -24.2.
    const Case cases[] = {
        {0, 0.5f, "On", 1.0f},
        {0, 0.49f, "Off", 0.0f},
        {1, 1.0f, "", 0.0f},
        {2, 0.5f, "Stereo", 1.0f},
        {2, 0.4f, "Mono", 0.0f},
        {3, 1.0f, "Linked", 1.0f},
        {3, 0.0f, "Unlinked", 0.0f},
        {4, 0.472f, "47.2", 47.2f},
        {5, 0.5f, "1.00", 1.0f},
        {5, 1.0f, "4.00", 4.0f},
        {5, 0.0f, "0.25", 0.25f},
        {6, 0.5f, "0.00", 0.0f},
        {6, 1.0f, "24.00", 24.0f},
        {6, 0.0f, "-24.00", -24.0f},
        {6, 0.625f, "6.00", 6.0f},
        {9, 1.0f, "12.00", 12.0f},
        {9, 0.25f, "-6.00", -6.0f},
        {11, 0.75f, "6.00", 6.0f},
        {12, 0.155f, "15.5", 15.5f},
        {13, 0.4984f, "-0.04", -0.0384f},
        {13, 0.5f, "0.00", 0.0f},
        {14, 0.0f, "Pre", 0.0f},
        {14, 0.3333333f, "GainRed", 0.0f},
        {14, 0.6666666f, "GainRed", 0.0f},
        {14, 0.6666667f, "Post", 0.0f},
        {14, 1.0f, "Post", 0.0f},
        {15, 0.5f, "PPM", 0.0f},
        {15, 0.2f, "VU", 0.0f},
        {16, 0.7f, "", -1.0f},
        {17, 1.0f, "", 0.0f},
        {23, 0.5f, "300.0", 300.0f},
        {23, 0.0f, "30.0", 30.0f},
        {24, 1.0f, "0.0", 1.0f},
        {24, 0.0f, "-24.2", 0.06125f},
        {25, 0.0f, "0.000", 0.0f},
        {25, 1.0f, "100.000", 100.0f},
        {26, 0.5f, "1000.000", 1000.0f},
        {27, 2.0f / 9.0f, "3.0", 3.0f},
        {27, 0.0f, "1.0", 1.0f},
        {27, 1.0f, "10.0", 10.0f},
        {27, 0.5f, "6.0", 6.0f},
        {28, 1.0f, " Linear ", 1.0f},
        {28, 0.25f, " Circular ", 0.25f},
    };
    // OverIndic 0.5 is first snapped to a whole ninth, 5/9, so it reads 9 × 5/9 + 1 = 6.0 rather
    // than 5.5.
    for (const Case& c : cases) {
        set(c.index, c.v);
        EXPECT_EQ(textOf(&Pimlet::getParameterDisplay, *effect, c.index), c.text)
            << c.index << " at " << c.v;
        EXPECT_NEAR(effect->displayValue(c.index), c.displayValue, 1e-4f)
            << c.index << " at " << c.v;
    }
    // Indices with no display text, whether gaps inside the range or -1, must yield an empty
    // string.
    for (int32_t index : {7, 8, 10, 18, 21, 22, 29, -1})
        EXPECT_EQ(textOf(&Pimlet::getParameterDisplay, *effect, index), "") << index;
}

TEST_F(PimletFixture, OverIndicatorKeepsWholeNinths)
{
    // The stored value snaps to the nearest multiple of 1/9. Thus 0.25 is 2.25 ninths and becomes
    // 2/9, 0.05 becomes 0, and 0.95 becomes 1.
    const std::pair<float, float> cases[] = {{0.25f, 2.0f / 9.0f}, {0.05f, 0.0f}, {0.95f, 1.0f}};
    for (const auto& [v, stored] : cases) {
        set(param::OverIndicator, v);
        EXPECT_EQ(effect->getParameter(param::OverIndicator), stored) << v;
    }
}

TEST_F(PimletFixture, ParameterPropertiesDescribeSwitchesAndTheMeterSelector)
{
    // Flags start at the sentinel 12345 so that an index the effect does not describe can be seen
    // to leave the structure untouched.
    for (int32_t index = -1; index <= 30; ++index) {
        vst2::VstParameterProperties p{};
        p.flags = 12345;
        const bool switchIndex =
            index == 0 || index == 1 || index == 2 || index == 3 || index == 15 || index == 17;
        const bool described = effect->getParameterProperties(index, &p);
        EXPECT_EQ(described, switchIndex || index == 14) << index;
        if (switchIndex) {
            // The six two-state switches report flags 11 and the meter selector reports 10,
            // differing only in the lowest bit; the selector has three positions, 0..2.
            EXPECT_EQ(p.flags, 11);
            EXPECT_EQ(p.maxInteger, 1);
        } else if (index == 14) {
            EXPECT_EQ(p.flags, 10);
            EXPECT_EQ(p.maxInteger, 2);
        } else {
            EXPECT_EQ(p.flags, 12345) << "untouched, " << index;
            continue;
        }
        EXPECT_EQ(p.minInteger, 0);
        EXPECT_EQ(p.stepInteger, 1);
        EXPECT_EQ(p.largeStepInteger, 1);
    }
}

// Some indices read the value held for the current program, others read the engine's own value,
// and the rest read 0.
TEST_F(PimletFixture, GetParameterReadsTheEngineOrTheCurrentProgram)
{
    // Program 0 as loaded at construction.
    EXPECT_EQ(effect->getParameter(param::Link), 1.0f);
    EXPECT_EQ(effect->getParameter(param::Speed), 1.0f);
    EXPECT_EQ(effect->getParameter(param::Drive), 0.5f);
    EXPECT_EQ(effect->getParameter(param::Knee), 0.0f);
    EXPECT_EQ(effect->getParameter(param::Output), 0.5f);
    EXPECT_EQ(effect->getParameter(10), 1.0f); // program slot

    // For these slots the value belongs to the current program. Switching to program 1 shows
    // program 1's bank value, and switching back brings 0.375 back.
    for (int32_t slot : {7, 8, 10, 18, 21}) {
        set(slot, 0.375f);
        EXPECT_EQ(effect->getParameter(slot), 0.375f) << slot;
        effect->setCurrentProgram(1);
        EXPECT_EQ(effect->getParameter(slot), effect->programBank().value(1, slot)) << slot;
        effect->setCurrentProgram(0);
        EXPECT_EQ(effect->getParameter(slot), 0.375f) << slot;
    }
    // These indices return the value just set.
    for (int32_t stored : {1, 16, 17, 23, 26, 28}) {
        set(stored, 0.625f);
        EXPECT_EQ(effect->getParameter(stored), 0.625f) << stored;
    }
    set(22, 0.5f);
    // Index 22 accepts a set but still reads 0, like indices past the table and negative ones.
    for (int32_t none : {22, 29, 100, -1})
        EXPECT_EQ(effect->getParameter(none), 0.0f) << none;
}

TEST_F(PimletFixture, BankWideIndicesReachEveryProgram)
{
    effect->setCurrentProgram(3);
    for (int32_t index = 0; index < param::kNumParams; ++index) {
        // Indices 0, 2, 14, 15 and 17 are written into every program; any other index is written
        // only into the current program 3.
        const bool bankWide = index == 0 || index == 2 || index == 14 || index == 15 || index == 17;
        set(index, 0.8125f);
        for (int32_t program = 0; program < param::kNumPrograms; ++program)
            EXPECT_EQ(effect->programBank().value(program, index) == 0.8125f,
                      bankWide || program == 3)
                << "index " << index << ", program " << program;
    }
    // While a program is applied nothing is written into the bank.
    effect->programBank().setValue(5, param::MeterScale, 0.25f);
    // Loading program 5 applies its MeterScale of 0.25. Because MeterScale is bank-wide, a write
    // back into the bank here would overwrite program 0's 0.8125.
    effect->setCurrentProgram(5);
    EXPECT_EQ(effect->programBank().value(0, param::MeterScale), 0.8125f);
    EXPECT_EQ(effect->getParameter(param::MeterScale), 0.25f);
}

TEST_F(PimletFixture, NonFiniteValuesAreIgnored)
{
    set(param::Drive, 0.75f);
    // NaN and both infinities are each sent to every index 0..28. Drive must keep 0.75 in the
    // engine, in program 0 and in its text, where 0.75 reads -24 + 0.75 × 48 = 12.00 dB.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        for (int32_t index = 0; index <= 28; ++index)
            set(index, bad);
        EXPECT_EQ(effect->getParameter(param::Drive), 0.75f);
        EXPECT_EQ(effect->programBank().value(0, param::Drive), 0.75f);
        EXPECT_EQ(textOf(&Pimlet::getParameterDisplay, *effect, param::Drive), "12.00");
    }
}

TEST_F(PimletFixture, IdentityAndDescriptor)
{
    const vst2::AEffect* e = effect->getAeffect();
    EXPECT_EQ(e->uniqueID, 0x4A714C74);
    EXPECT_EQ(e->numParams, 22);
    // The descriptor reports one program, yet getProgramNameIndexed reaches names up to index 12
    // and refuses 13. getProgramName reports Default, not the name of factory program 0.
    EXPECT_EQ(e->numPrograms, 1);
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->flags & vst2::effFlagsHasEditor, 0) << "no editor yet";
    EXPECT_NE(e->flags & vst2::effFlagsCanReplacing, 0);
    EXPECT_NE(e->flags & vst2::effFlagsProgramChunks, 0);
    EXPECT_NE(e->flags & vst2::effFlagsCanDoubleReplacing, 0);
    char text[256] = {};
    EXPECT_TRUE(effect->getEffectName(text));
    EXPECT_STREQ(text, "JRQ Pimlet");
    EXPECT_TRUE(effect->getProductString(text));
    EXPECT_STREQ(text, "JRQ Pimlet - analog track saturation & compression emulator");
    EXPECT_TRUE(effect->getProgramNameIndexed(0, 12, text));
    EXPECT_STREQ(text, "Track Tape Fast");
    EXPECT_FALSE(effect->getProgramNameIndexed(0, 13, text));
    effect->getProgramName(text);
    EXPECT_STREQ(text, "Default");
}

// The meter preferences live under the key all three plug-ins share.
class PimletPreferences : public PimletFixture {
protected:
    // Reads one preference slot through a newly opened store, so it sees what a destroyed effect
    // wrote.
    float stored(int slot)
    {
        auto store = SettingsStore::forCurrentUser();
        return MeterPreferences(*store).read(slot);
    }
};

TEST_F(PimletPreferences, DefaultsAreReadFromAnEmptyStore)
{
    EXPECT_EQ(effect->getParameter(param::VuIntegration), 0.5f);
    EXPECT_EQ(effect->getParameter(param::VuReference), 0.41f);
    EXPECT_EQ(effect->getParameter(param::PpmIntegration), 0.5f);
    EXPECT_EQ(effect->getParameter(param::PpmReturn), 0.5f);
    // The expected value is the float of the double quotient 2/9, so the default must come out as
    // exactly that float.
    EXPECT_EQ(effect->getParameter(param::OverIndicator), static_cast<float>(2.0 / 9.0));
    EXPECT_EQ(effect->getParameter(param::KnobMode), 1.0f);
}

TEST_F(PimletPreferences, TeardownWritesAllButTheKnobMode)
{
    {
        auto store = SettingsStore::forCurrentUser();
        // Writes 0 to the knob-mode slot from outside the effect; the next instance must pick it
        // up when it is constructed.
        MeterPreferences(*store).writeParameter(28, 22, 0.0f); // set by another plug-in
    }
    // Destroying the effect is what writes the preferences, so every reset comes before the store
    // is read.
    effect.reset();
    effect = std::make_unique<Pimlet>(&RecordingHost::callback);
    EXPECT_EQ(effect->getParameter(param::KnobMode), 0.0f) << "read from the shared key";

    set(param::VuIntegration, 0.1f);
    set(param::VuReference, 0.2f);
    set(param::PpmIntegration, 0.3f);
    set(param::PpmReturn, 0.4f);
    set(param::OverIndicator, 1.0f);
    set(param::KnobMode, 1.0f);
    effect.reset();
    EXPECT_EQ(stored(MeterPreferences::kVuIntegration), 0.1f);
    EXPECT_EQ(stored(MeterPreferences::kVuReference), 0.2f);
    EXPECT_EQ(stored(MeterPreferences::kPpmIntegration), 0.3f);
    EXPECT_EQ(stored(MeterPreferences::kPpmReturn), 0.4f);
    EXPECT_EQ(stored(MeterPreferences::kOverCounter), 1.0f);
    // KnobMode was set to 1 but is not written at teardown, so the slot still holds the 0 written
    // from outside.
    EXPECT_EQ(stored(MeterPreferences::kKnobMode), 0.0f) << "never written by Pimlet";

    // A new instance reads the stored VuReference back when it is constructed.
    effect = std::make_unique<Pimlet>(&RecordingHost::callback);
    EXPECT_EQ(effect->getParameter(param::VuReference), 0.2f);
}

} // namespace
} // namespace jrq::testing
