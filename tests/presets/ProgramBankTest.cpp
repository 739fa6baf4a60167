// The bank behind the host's single program: write-through, bank-wide parameters,
// program loading and the name rule.
#include "PresetSystemFixture.h"

#include <cstring>

namespace jrq::testing {
namespace {

using Bank = PresetSystemFixture;

TEST_F(Bank, ParameterChangesWriteThroughBankWideOnesEverywhere)
{
    // With program 1 current, parameter 0 reaches every program while parameter 1 changes only
    // program 1. The others keep their factory gains 0.5, 0.25 and 0.5.
    effect->setCurrentProgram(1);
    effect->setParameter(0, 0.375f); // bank-wide
    effect->setParameter(1, 0.625f); // this program only
    const float expectedGains[] = {0.5f, 0.625f, 0.25f, 0.5f};
    for (int32_t program = 0; program < TestGainEffect::kNumPrograms; ++program) {
        EXPECT_EQ(effect->programBank().value(program, 0), 0.375f) << program;
        EXPECT_EQ(effect->programBank().value(program, 1), expectedGains[program]) << program;
    }
    auto* editor = static_cast<TestGainEditor*>(effect->getEditor());
    EXPECT_EQ(editor->lastIndex, 1);
    EXPECT_EQ(editor->lastValue, 0.625f);
}

TEST_F(Bank, IndicesOutsideTheProgramAndNonFiniteValuesNeverReachTheBank)
{
    const auto before = operations().fillBankRecord();
    // Index 6 = kNumParams + 1 is meter slot 0. It is kept by the engine (checked below) but is
    // not part of the bank record.
    effect->setParameter(TestGainEffect::kNumParams + 1, 0.9f); // a meter preference
    effect->setParameter(-1, 0.9f);
    effect->setParameter(1, std::numeric_limits<float>::quiet_NaN());
    effect->setParameter(1, std::numeric_limits<float>::infinity());
    EXPECT_EQ(operations().fillBankRecord(), before);
    // Program 0's factory gain of 0.5 stays in the engine.
    EXPECT_EQ(effect->getParameter(1), 0.5f) << "the engine ignores non-finite values too";
    EXPECT_EQ(effect->getParameter(TestGainEffect::kNumParams + 1), 0.9f);
}

TEST_F(Bank, LoadingAProgramReachesEngineAndEditorButLeavesTheBank)
{
    auto* editor = static_cast<TestGainEditor*>(effect->getEditor());
    const auto before = operations().fillBankRecord();
    const int displaysBefore = host.updateDisplays;
    const int editorCallsBefore = editor->parameterCalls;

    // Loading program 2 must send exactly one editor call per parameter and one display update,
    // must leave the bank unchanged, and must clear the loading flag afterwards.
    effect->setCurrentProgram(2);

    EXPECT_EQ(engineValues(), programValues(2));
    EXPECT_EQ(editor->parameterCalls - editorCallsBefore, TestGainEffect::kNumParams);
    EXPECT_EQ(host.updateDisplays - displaysBefore, 1);
    EXPECT_EQ(operations().fillBankRecord(), before);
    EXPECT_FALSE(effect->isLoadingProgram());
}

TEST_F(Bank, ProgramIndexOutsideTheBankIsIgnored)
{
    effect->setCurrentProgram(1);
    // Index 4 (= kNumPrograms) and -1 lie outside the bank, so program 1 stays current.
    effect->setCurrentProgram(TestGainEffect::kNumPrograms);
    effect->setCurrentProgram(-1);
    EXPECT_EQ(effect->getCurrentProgramIndex(), 1);
}

TEST_F(Bank, NamesKeepAtMostTwentyFourCharacters)
{
    const struct {
        const char* given;
        const char* readBack;
    } cases[] = {
        {"Short", "Short"},
        {"ExactlyTwentyFourChars!!", "ExactlyTwentyFourChars!!"},
        {"Thirty characters in this name", "Thirty characters in thi"},
        {"", ""},
    };
    for (const auto& c : cases) {
        char name[64];
        std::strcpy(name, c.given);
        effect->setProgramName(name);
        char readBack[64];
        // Filling with '#' makes a missing terminator or a stray write show up in the string
        // compare.
        std::memset(readBack, '#', sizeof readBack);
        effect->getProgramName(readBack);
        EXPECT_STREQ(readBack, c.readBack);
        EXPECT_EQ(view.shownNames.back(), c.readBack);

        // The current-program path truncates too. Program 0 is current throughout this test.
        effect->setCurrentProgramName(c.given);
        EXPECT_EQ(programName(0), c.readBack);
    }
}

TEST_F(Bank, StepAndMenuSelectionStayInsideTheBank)
{
    // Stepping clamps at both ends: -1 from program 0 stays at 0, +1 from the last program stays
    // there, and a step of 0 changes nothing. An out-of-range menu selection is ignored.
    operations().stepProgram(-1.0f);
    EXPECT_EQ(effect->getCurrentProgramIndex(), 0);
    operations().stepProgram(1.0f);
    EXPECT_EQ(effect->getCurrentProgramIndex(), 1);
    EXPECT_EQ(view.selected, 1);
    EXPECT_EQ(view.shownNames.back(), "Louder");
    operations().stepProgram(0.0f);
    EXPECT_EQ(effect->getCurrentProgramIndex(), 1);
    operations().selectProgram(TestGainEffect::kNumPrograms - 1);
    operations().stepProgram(1.0f);
    EXPECT_EQ(effect->getCurrentProgramIndex(), TestGainEffect::kNumPrograms - 1);
    EXPECT_EQ(engineValues(), programValues(TestGainEffect::kNumPrograms - 1));
    operations().selectProgram(TestGainEffect::kNumPrograms);
    EXPECT_EQ(effect->getCurrentProgramIndex(), TestGainEffect::kNumPrograms - 1);
}

} // namespace
} // namespace jrq::testing
