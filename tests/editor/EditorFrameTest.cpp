// The common editor on a real Orvalon with the test layout, in a window that is an image:
// open and close, the two pages, the refresh with meters and the read-out that follows the
// mouse, parameter traffic in both directions, typed entry and the knob mode.
#include "EditorFixture.h"
#include "editor/controls/CBackDisplay.h"
#include "editor/controls/CCounter.h"
#include "editor/controls/CMovieLED.h"
#include "editor/controls/CMovieMeter.h"
#include "editor/controls/CMyTextEdit.h"
#include "gui/core/CFrame.h"
#include "gui/core/CViewContainer.h"

#include <gtest/gtest.h>

#include <thread>

namespace jrq::testing {
namespace {

using namespace test_layout;

class EditorFrameTest : public ::testing::Test, public EditorFixture {
protected:
    void SetUp() override { ASSERT_TRUE(open()); }

    CCounter* readout() const { return editor->getControls().readout; }
    CMovieMeter* meter(int side) const { return editor->getControls().filmstripMeters[side]; }
    CMovieLED* lamp(int side) const { return editor->getControls().overLamps[side]; }
    // The idle calls until the next hover check runs, that check included.
    void untilHoverCheck() { idle(9); }
};

TEST_F(EditorFrameTest, OpensWithBothPagesTheBarAndTheCurrentValues)
{
    EXPECT_TRUE(effect->getAeffect()->flags & vst2::effFlagsHasEditor);
    EXPECT_TRUE(frame()->isTypeOf("MyFrame"));
    EXPECT_EQ(frame()->getViewSize(), CRect(0, 0, kWidth, kHeight));
    EXPECT_EQ(editor->getMainPage()->getViewSize(), CRect(0, 0, kWidth, kHeight - 16));
    EXPECT_EQ(editor->getSettingsPage()->getViewSize(), CRect(0, 0, kWidth, kHeight - 2));
    EXPECT_TRUE(onMainPage());
    EXPECT_TRUE(readouts->metering);
    // Main page, then the thirteen controls of the preset bar, all on the frame.
    EXPECT_EQ(frame()->getNbViews(), 14u);
    for (int32_t tag : {kProcess, kKnee, kDrive, kHighFreq, kMeters})
        EXPECT_EQ(control(tag)->getValue(), parameter(tag)) << tag;
    EXPECT_EQ(control(kSelectorTag)->getValue(), parameter(kSelectorTag));
    EXPECT_FLOAT_EQ(control(kKnee)->getDefaultValue(), 0.5f);
    // The read-out starts at +15.32 dB until the first hover check.
    EXPECT_EQ(readout()->getMode(), 1);
    EXPECT_FLOAT_EQ(readout()->getValue(), 15.32f);
    // The entry field waits off the page.
    EXPECT_FALSE(editor->getMainPage()->isChild(editor->getControls().valueEntry));
}

TEST_F(EditorFrameTest, CloseForgetsEverythingAndOpenAgainShowsValuesSetMeanwhile)
{
    close();
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(editor->getMainPage(), nullptr);
    EXPECT_EQ(control(kKnee), nullptr);
    EXPECT_EQ(readout(), nullptr);
    EXPECT_FALSE(readouts->metering);

    // Automation while closed reaches nothing of the editor...
    effect->setParameter(kKnee, 0.25f);
    effect->setParameterAutomated(kProcess, 1.0f);
    editor->setParameter(kKnee, 0.25f);
    editor->idle();
    // ...and the next open shows it, on the main page.
    ASSERT_TRUE(open());
    EXPECT_TRUE(onMainPage());
    EXPECT_EQ(control(kKnee)->getValue(), 0.25f);
    EXPECT_EQ(control(kProcess)->getValue(), 1.0f);
    EXPECT_TRUE(readouts->metering);
}

TEST_F(EditorFrameTest, ASecondOpenWithoutCloseStartsAfresh)
{
    CViewContainer* firstPage = editor->getMainPage();
    click(300, 185); // to the settings page
    ASSERT_TRUE(open());
    EXPECT_NE(editor->getMainPage(), firstPage);
    EXPECT_TRUE(onMainPage());
}

TEST_F(EditorFrameTest, PageSwitchesToggleThePagesAndTheBarStays)
{
    click(300, 185); // logo plate
    EXPECT_EQ(editor->getCurrentPage(), editor->getSettingsPage());
    EXPECT_FALSE(frame()->isChild(editor->getMainPage()));
    EXPECT_EQ(frame()->getNbViews(), 14u);
    click(100, 150); // name plate
    EXPECT_TRUE(onMainPage());
    click(300, 185);
    click(100, 150);
    EXPECT_TRUE(onMainPage());
    // Page switches are the editor's own: the host hears nothing of them.
    EXPECT_TRUE(host.events.empty()) << ::testing::PrintToString(host.events);
}

// The pages lie below the preset bar and share a row with the name field's top border: a
// swap keeps the new page in the stacking place of the old one, so after a full repaint the
// border still lies over the page and is not covered by it.
TEST_F(EditorFrameTest, PageSwapsKeepTheNameFieldsBorderOverThePage)
{
    const CRect field = editor->getNameField()->getViewSize();
    const int top = static_cast<int>(field.top);
    for (const bool toSettings : {true, false}) {
        click(toSettings ? 300 : 100, toSettings ? 185 : 150);
        ASSERT_EQ(onMainPage(), !toSettings);
        idle();
        // Beside the field the row is the page's; along the field it must be the border's.
        const uint32_t page = ImageWindow::last->pixel(static_cast<int>(field.left) - 2, top);
        for (int x = static_cast<int>(field.left) + 2; x < field.right - 2; x += 7)
            ASSERT_NE(ImageWindow::last->pixel(x, top), page)
                << "the border is covered at x " << x
                << (toSettings ? " on the settings page" : "");
    }
}

TEST_F(EditorFrameTest, MetersAndLampsMoveOnlyOnTheMainPage)
{
    readouts->levels = {{1.0f, 0.5f}};
    readouts->overs[0] = true;
    idle();
    EXPECT_EQ(meter(0)->getValue(), 1.0f);
    EXPECT_EQ(meter(1)->getValue(), 0.5f);
    EXPECT_EQ(lamp(0)->getValue(), 1.0f);
    EXPECT_EQ(lamp(1)->getValue(), 0.0f);
    EXPECT_EQ(readouts->overTakes, 2);

    click(300, 185); // settings page
    readouts->levels = {{0.2f, 0.3f}};
    readouts->overs[1] = true;
    idle(20);
    EXPECT_EQ(meter(0)->getValue(), 1.0f);
    EXPECT_EQ(meter(1)->getValue(), 0.5f);
    EXPECT_EQ(readouts->overTakes, 2) << "over flags stay with the effect";
    EXPECT_FLOAT_EQ(readout()->getValue(), 15.32f);

    click(100, 150); // back: the next idle resumes
    idle();
    EXPECT_EQ(meter(0)->getValue(), 0.2f);
    EXPECT_EQ(lamp(1)->getValue(), 1.0f);
}

TEST_F(EditorFrameTest, MetersDrawFromTheirStripsAtIdle)
{
    readouts->levels = {{1.0f, 0.0f}};
    idle(2); // the first idle sets the level, the second draws it
    // Level 1.0 on 31 frames: needle 0.635, frame trunc(30 * 0.635 + 0.5) = 19.
    EXPECT_EQ(ImageWindow::last->pixel(30, 100), frameColor(19));
    EXPECT_EQ(ImageWindow::last->pixel(90, 100), frameColor(1));
    ImageWindow::last->save(JRQ_SCREENSHOT_DIR "/editor-test-layout-main.png");
}

TEST_F(EditorFrameTest, TheReadOutFollowsTheMouseEveryNinthIdle)
{
    moveTo(110, 30); // over Knee
    idle(8);
    EXPECT_FLOAT_EQ(readout()->getValue(), 15.32f);
    idle();
    EXPECT_EQ(readout()->getMode(), static_cast<int32_t>(ReadoutMode::Percent));
    EXPECT_FLOAT_EQ(readout()->getValue(), effect->displayValue(kKnee));

    // Staying on it keeps it shown without counting towards blanking.
    for (int check = 0; check < 15; ++check)
        untilHoverCheck();
    EXPECT_EQ(readout()->getMode(), static_cast<int32_t>(ReadoutMode::Percent));

    // Empty background: blank after eleven checks, not before.
    moveTo(200, 190);
    for (int check = 0; check < 10; ++check)
        untilHoverCheck();
    EXPECT_NE(readout()->getMode(), 0);
    untilHoverCheck();
    EXPECT_EQ(readout()->getMode(), 0);
}

TEST_F(EditorFrameTest, NeutralControlsCountAsNothingFound)
{
    moveTo(230, 30); // HighFreq: shown in hertz
    untilHoverCheck();
    EXPECT_EQ(readout()->getMode(), static_cast<int32_t>(ReadoutMode::Hertz));
    moveTo(30, 100); // a meter
    for (int check = 0; check < 10; ++check)
        untilHoverCheck();
    EXPECT_EQ(readout()->getMode(), static_cast<int32_t>(ReadoutMode::Hertz));
    moveTo(150, 90); // an over lamp: the eleventh empty check
    untilHoverCheck();
    EXPECT_EQ(readout()->getMode(), 0);
}

TEST_F(EditorFrameTest, AKnobDragIsAutomatedAndBracketedForTheHost)
{
    AEffGUIEditor::setLibraryKnobMode(kLinearMode);
    effect->setParameter(kKnee, 0.5f);
    host.events.clear();
    press(114, 34);
    moveTo(114, 4, kLButton); // 30 pixels up: a tenth of the range
    release(114, 4);
    EXPECT_NEAR(parameter(kKnee), 0.6f, 1e-5);
    ASSERT_GE(host.events.size(), 3u);
    EXPECT_EQ(host.events.front(), "begin 5");
    EXPECT_EQ(host.events.back(), "end 5");
    EXPECT_EQ(host.automations().back(), "automate 5 0.6");
    // The effect's report came back: the read-out shows the knob.
    EXPECT_FLOAT_EQ(readout()->getValue(), effect->displayValue(kKnee));
}

TEST_F(EditorFrameTest, TheStereoSelectorAutomatesBothParametersInOneGesture)
{
    host.events.clear();
    press(305, 110); // the right zone: R
    release(305, 110);
    ASSERT_EQ(host.events.size(), 6u) << ::testing::PrintToString(host.events);
    EXPECT_EQ(host.events[0], "begin 2");
    EXPECT_EQ(host.events[1], "begin 30");
    EXPECT_EQ(host.events[2].rfind("automate 2 ", 0), 0u);
    EXPECT_EQ(host.events[3].rfind("automate 30 ", 0), 0u);
    EXPECT_EQ(host.events[4], "end 2");
    EXPECT_EQ(host.events[5], "end 30");
    EXPECT_NEAR(parameter(kSelectorTag), 0.67f, 0.005f); // R
    EXPECT_EQ(control(kSelectorTag)->getValue(), parameter(kSelectorTag));
}

TEST_F(EditorFrameTest, EditorTagsAndPreferencesAreNotAutomated)
{
    host.events.clear();
    // A click on a meter flips the scale: stored as MeterScale, not automated.
    click(30, 100);
    EXPECT_EQ(parameter(kMeterScale), 1.0f);
    EXPECT_EQ(meter(0)->getScale(), 1);
    EXPECT_EQ(meter(1)->getScale(), 1);
    click(130, 70);  // nothing there
    click(300, 185); // settings page
    click(210, 60);  // the knob-mode switch, lower half: linear
    EXPECT_EQ(parameter(kKnobMode), 1.0f);
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kLinearMode);
    EXPECT_TRUE(host.automations().empty()) << ::testing::PrintToString(host.events);
}

TEST_F(EditorFrameTest, OverLampsResetTogether)
{
    readouts->overs[0] = readouts->overs[1] = true;
    idle(2);
    click(150, 90); // the left lamp darkens itself only
    EXPECT_EQ(lamp(0)->getValue(), 0.0f);
    editor->setParameter(kLeftLamp, 0.0f); // the editor's reset reaches both
    EXPECT_EQ(lamp(1)->getValue(), 0.0f);
    EXPECT_EQ(lamp(1)->getOldValue(), 0.0f);
}

TEST_F(EditorFrameTest, TypedEntryReachesTheEffectWithoutAutomation)
{
    effect->setParameter(kFineTune, 1.0f); // fine factor 1
    host.events.clear();
    press(174, 34, kLButton | kDoubleClick); // Drive
    CMyTextEdit* field = editor->getControls().valueEntry;
    ASSERT_TRUE(editor->getMainPage()->isChild(field));
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.2f",
                  static_cast<double>(effect->displayValue(kDrive)));
    EXPECT_STREQ(field->getText(), expected);
    type("6");
    EXPECT_FALSE(editor->getMainPage()->isChild(field));
    EXPECT_FLOAT_EQ(parameter(kDrive), 0.625f);
    EXPECT_FLOAT_EQ(control(kDrive)->getValue(), 0.625f);
    EXPECT_EQ(readout()->getMode(), static_cast<int32_t>(ReadoutMode::Decibel));
    EXPECT_TRUE(host.automations().empty()) << ::testing::PrintToString(host.events);

    press(174, 34, kLButton | kDoubleClick);
    type("100");
    EXPECT_EQ(parameter(kDrive), 1.0f);

    press(234, 34, kLButton | kDoubleClick); // HighFreq: 1000 * 16^0.5
    type("4000");
    EXPECT_FLOAT_EQ(parameter(kHighFreq), 0.5f);
}

TEST_F(EditorFrameTest, TypedEntryOnlyOnTheMainPageAndEscapeChangesNothing)
{
    const float drive = parameter(kDrive);
    const float process = parameter(kProcess);
    press(174, 34, kLButton | kDoubleClick);
    KeyCode escape;
    escape.virt = vst2::VKEY_ESCAPE;
    frame()->onKeyDown(escape);
    EXPECT_FALSE(editor->getMainPage()->isChild(editor->getControls().valueEntry));
    EXPECT_EQ(parameter(kDrive), drive);

    click(300, 185);
    editor->openValueEntry(kDrive);
    EXPECT_FALSE(editor->getMainPage()->isChild(editor->getControls().valueEntry));
    // A tag without an entry rule keeps its value whatever arrives.
    editor->applyValueEntry(kProcess, "0.5");
    EXPECT_EQ(parameter(kProcess), process);
}

TEST_F(EditorFrameTest, TheKnobModeIsTheParametersNotTheHosts)
{
    effect->setParameter(kKnobMode, 0.0f);
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kCircularMode);
    EXPECT_EQ(effect->dispatcher(vst2::effSetEditKnobMode, 0, kLinearMode, nullptr, 0.0f), 0);
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kCircularMode);
    effect->setParameter(kKnobMode, 0.7f);
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kLinearMode);
    EXPECT_EQ(editor->getSettingsPage()->getView(6)->isTypeOf("CVerticalSwitch"), true);
    EXPECT_FLOAT_EQ(static_cast<CControl*>(editor->getSettingsPage()->getView(6))->getValue(),
                    0.7f);
    close();
    effect->setParameter(kKnobMode, 0.0f);
    ASSERT_TRUE(open()); // open takes the mode from the parameter
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kCircularMode);
}

TEST_F(EditorFrameTest, SuspendRestsTheMetersAndResumeRefreshesTheLatency)
{
    readouts->levels = {{0.7f, 0.7f}};
    readouts->overs[0] = true;
    idle();
    effect->setParameter(kMeters, 0.5f); // gain reduction: meters rest at 1
    effect->suspend();
    EXPECT_EQ(meter(0)->getValue(), 1.0f);
    EXPECT_EQ(lamp(0)->getValue(), 0.0f);
    effect->setParameter(kMeters, 1.0f);
    effect->suspend();
    EXPECT_EQ(meter(1)->getValue(), 0.0f);

    CControl* samples = editor->getControls().latencySamples;
    samples->setValue(0.0f);
    effect->resume();
    EXPECT_EQ(samples->getValue(), effect->latencySamples());
}

TEST_F(EditorFrameTest, ReportsFromOtherThreadsWaitForTheNextIdle)
{
    std::thread automation([&] {
        effect->setParameter(kKnee, 0.125f);
        effect->suspend();
    });
    automation.join();
    EXPECT_NE(control(kKnee)->getValue(), 0.125f);
    idle();
    EXPECT_EQ(control(kKnee)->getValue(), 0.125f);
    EXPECT_FLOAT_EQ(readout()->getValue(), effect->displayValue(kKnee));
}

// Reports that another thread left for an idle that never came (the editor closed first)
// belong to the closed window: the next open starts from the effect as it is, on the main
// page with the read-out at its opening value.
TEST_F(EditorFrameTest, ReportsLeftPendingAtCloseDoNotReachTheNextOpen)
{
    std::thread automation([&] {
        effect->setParameter(kKnee, 0.125f);
        effect->setParameter(kLogoPlate, 1.0f);
    });
    automation.join();
    close();
    ASSERT_TRUE(open());
    idle();
    EXPECT_TRUE(onMainPage());
    EXPECT_EQ(readout()->getValue(), 15.32f);
    EXPECT_EQ(readout()->getMode(), 1);
    EXPECT_EQ(control(kKnee)->getValue(), 0.125f);
}

TEST_F(EditorFrameTest, SettingsKnobsAreStoredWithTheirDisplays)
{
    click(300, 185);
    host.events.clear();
    press(94, 34, kLButton | kControl); // OverIndic: Ctrl-click, its default 2/9
    EXPECT_FLOAT_EQ(parameter(kOverIndicator), 2.0f / 9.0f);
    EXPECT_TRUE(host.automations().empty());
    CControl* display = nullptr;
    for (size_t i = 0; i < editor->getSettingsPage()->getNbViews(); ++i) {
        auto* view = dynamic_cast<CControl*>(editor->getSettingsPage()->getView(i));
        if (view && view->isTypeOf("CBackDisplay") && view->getTag() == kOverIndicator)
            display = view;
    }
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getValue(), effect->displayValue(kOverIndicator));
}

} // namespace
} // namespace jrq::testing
