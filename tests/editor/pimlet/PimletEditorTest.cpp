// The Pimlet editor on its real engine, opened through the dispatcher with the pictures its
// module embeds: which controls follow each index and what the read-out shows, typed entry
// through the inverse mappings, Ctrl-click defaults as 32-bit floats, preferences stored
// without automation, the needle meters (angle, lamp states, a click storing parameter 17),
// the hover-neutral tags, the knob mode taken at open only, and open with a picture
// missing. Screenshots of both pages are kept.
#include "PimletEditorFixture.h"

#include "../ScaledHits.h"
#include "editor/EditorScale.h"
#include "presets/SettingsStore.h"

#include "editor/controls/CBackDisplay.h"
#include "editor/controls/CCounter.h"
#include "editor/controls/CMyTextEdit.h"
#include "editor/controls/COldVuMeter.h"
#include "gui/core/AEffGUIEditor.h"
#include "gui/core/CFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace jrq::testing {
namespace {

using namespace jrq::pimlet;
using layout::NeedleMeterSpec;
using layout::Page;
namespace tags = layout::pimlet;

class PimletEditorTest : public ::testing::Test, public PimletEditorFixture {
protected:
    void SetUp() override { ASSERT_TRUE(open()); }

    CCounter* readout() const { return editor().getControls().readout; }
    COldVuMeter* meter(int side) const { return editor().getControls().needleMeters[side]; }
    CBackDisplay* displayOf(int32_t tag) const
    {
        for (CBackDisplay* display : editor().getControls().parameterDisplays)
            if (display->getTag() == tag)
                return display;
        return nullptr;
    }
    void toSettingsPage() { clickOn(tags::kLogoPlate); }
};

TEST_F(PimletEditorTest, OpensAt450By376WithTheReadOutShowingPlus15dBAndTheMetersAtRest)
{
    vst2::ERect* rect = nullptr;
    ASSERT_EQ(dispatch(vst2::effEditGetRect, 0, 0, &rect), 1);
    EXPECT_EQ(rect->right - rect->left, 450);
    EXPECT_EQ(rect->bottom - rect->top, 376);
    EXPECT_EQ(frame()->getViewSize(), CRect(0, 0, 450, 377));
    EXPECT_EQ(editor().getMainPage()->getViewSize(), CRect(0, 0, 450, 361));
    EXPECT_EQ(editor().getSettingsPage()->getViewSize(), CRect(0, 0, 450, 358));

    ASSERT_NE(readout(), nullptr);
    EXPECT_EQ(readout()->getMode(), 1);
    EXPECT_FLOAT_EQ(readout()->getValue(), 15.32f);
    for (int side = 0; side < 2; ++side) {
        ASSERT_NE(meter(side), nullptr);
        EXPECT_EQ(meter(side)->getLampFrame(), COldVuMeter::kLampOff);
        EXPECT_FLOAT_EQ(meter(side)->getMax(), 2.0f);
        EXPECT_FLOAT_EQ(meter(side)->getDefaultValue(), 0.0001f);
    }
    // Every knob starts at its parameter with the default of the table.
    for (int32_t tag : {Knee, Speed, Drive, HighAdjust, LowAdjust, Output, ReleaseMul}) {
        ASSERT_NE(control(tag), nullptr) << tag;
        EXPECT_EQ(control(tag)->getValue(), parameter(tag)) << tag;
        EXPECT_EQ(control(tag)->getDefaultValue(), 0.5f) << tag;
    }
}

// Index reported by the effect -> the control that follows, the read-out's mode (-1: the
// read-out is left alone), a settings display following too, the latency shown again.
struct FollowRow {
    const char* name;
    int32_t index;
    int32_t readoutMode;
    bool display = false;
    bool latency = false;
};

const FollowRow kFollowRows[] = {
    {"Process", Process, -1, false, true},
    {"Stereo-Mono", StereoMono, -1},
    {"Link", Link, -1},
    {"Meters", Meters, -1},
    {"MeterScale", MeterScale, -1},
    {"Speed", Speed, 3, false, true},
    {"ReleaseMul", ReleaseMul, 4},
    {"Drive", Drive, 1},
    {"LowAdjust", LowAdjust, 1},
    {"HighAdjust", HighAdjust, 1},
    {"Knee", Knee, 3},
    {"Output", Output, 1},
    {"VU Integr", VuIntegration, -1, true},
    {"VU Refer", VuReference, -1, true},
    {"PPM Integr", PpmIntegration, -1, true},
    {"PPM Return", PpmReturn, -1, true},
    {"OverIndic", OverIndicator, -1, true},
};

TEST_F(PimletEditorTest, EveryIndexMovesItsControlAndTheReadOutInItsMode)
{
    for (const FollowRow& row : kFollowRows) {
        SCOPED_TRACE(row.name);
        CControl* control = this->control(row.index);
        ASSERT_NE(control, nullptr);
        readout()->setReadout(-7.0f, 0);
        editor().getControls().latencyMs->setValue(-1.0f);
        const float value = control->getValue() < 0.5f ? 0.9f : 0.1f;
        effect->setParameter(row.index, value);
        EXPECT_EQ(control->getValue(), parameter(row.index));
        if (row.readoutMode >= 0) {
            EXPECT_EQ(readout()->getMode(), row.readoutMode);
            EXPECT_EQ(readout()->getValue(), effect->displayValue(row.index));
        } else {
            EXPECT_EQ(readout()->getMode(), 0);
        }
        if (row.display) {
            ASSERT_NE(displayOf(row.index), nullptr);
            EXPECT_EQ(displayOf(row.index)->getValue(), effect->displayValue(row.index));
        }
        EXPECT_EQ(editor().getControls().latencyMs->getValue() != -1.0f, row.latency);
        if (row.latency) {
            EXPECT_EQ(editor().getControls().latencyMs->getValue(), effect->latencyMs());
        }
    }
}

TEST_F(PimletEditorTest, IndicesWithoutAControlChangeNothingOnTheEditor)
{
    // 1 and 16 are stored only; 17 is the meters' tag; 28 the knob mode, read at open.
    for (int32_t index : {Reserved1, MeterDelay, Reserved17, KnobMode}) {
        SCOPED_TRACE(index);
        readout()->setReadout(-7.0f, 0);
        const float before[2] = {meter(0)->getValue(), meter(1)->getValue()};
        effect->setParameter(index, 0.9f);
        EXPECT_EQ(readout()->getMode(), 0);
        EXPECT_EQ(meter(0)->getValue(), before[0]);
        EXPECT_EQ(meter(1)->getValue(), before[1]);
    }
    EXPECT_EQ(control(Reserved1), nullptr);
    EXPECT_EQ(control(MeterDelay), nullptr);
    EXPECT_EQ(control(KnobMode), nullptr);
}

TEST_F(PimletEditorTest, TypedValuesGoThroughTheInverseMappingWithoutAutomation)
{
    const struct {
        int32_t tag;
        const char* offered; // printf format of the display value the field starts with
        const char* typed;
        float expected;
    } rows[] = {
        {Drive, "%.2f", "6", 0.625f},    // (6 + 24) / 48
        {Drive, "%.2f", "30", 1.0f},     // clamped
        {Drive, "%.2f", "-40", 0.0f},    // clamped
        {ReleaseMul, "%.2f", "1", 0.5f}, // log16(4)
        {Speed, "%.1f", "25", 0.25f},     {Knee, "%.1f", "80", 0.8f},
        {Output, "%.1f", "6", 0.75f}, // (6 + 12) / 24
        {LowAdjust, "%.1f", "-12", 0.0f}, {HighAdjust, "%.1f", "3", 0.625f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.tag << " <- " << row.typed);
        host.events.clear();
        doubleClickOn(row.tag);
        const CMyTextEdit* field = editor().getControls().valueEntry;
        ASSERT_NE(field, nullptr);
        char offered[32];
        std::snprintf(offered, sizeof offered, row.offered,
                      static_cast<double>(effect->displayValue(row.tag)));
        EXPECT_STREQ(field->getText(), offered);
        type(row.typed);
        EXPECT_NEAR(parameter(row.tag), row.expected, 1e-6f);
        EXPECT_TRUE(host.automations().empty());
    }
}

TEST_F(PimletEditorTest, CtrlClickSetsTheTableDefaultsAsThirtyTwoBitFloats)
{
    for (int32_t tag : {Knee, Speed, Drive, HighAdjust, LowAdjust, Output, ReleaseMul}) {
        SCOPED_TRACE(tag);
        effect->setParameter(tag, 0.2f);
        clickOn(tag, Page::Main, kLButton | kControl);
        EXPECT_EQ(parameter(tag), 0.5f);
    }
    toSettingsPage();
    const struct {
        int32_t tag;
        float expected;
    } settings[] = {{VuIntegration, 0.5f},
                    {VuReference, 0.5f},
                    {PpmIntegration, 0.51999998f},
                    {PpmReturn, 0.72364998f},
                    {OverIndicator, 0.22222222f}};
    for (const auto& row : settings) {
        SCOPED_TRACE(row.tag);
        effect->setParameter(row.tag, 0.9f);
        host.events.clear();
        clickOn(row.tag, Page::Settings, kLButton | kControl);
        EXPECT_EQ(parameter(row.tag), row.expected);
        EXPECT_EQ(control(row.tag)->getValue(), row.expected);
        EXPECT_EQ(displayOf(row.tag)->getValue(), effect->displayValue(row.tag));
        // Preferences are never host automation.
        EXPECT_TRUE(host.automations().empty());
    }
}

TEST_F(PimletEditorTest, MainKnobsReachTheHostAsAutomation)
{
    clickOn(Drive, Page::Main, kLButton | kControl);
    effect->setParameter(Drive, 0.2f);
    host.events.clear();
    clickOn(Drive, Page::Main, kLButton | kControl);
    const auto automated = host.automations();
    ASSERT_FALSE(automated.empty());
    EXPECT_EQ(automated.back().rfind("automate 6 ", 0), 0u);
}

double angleOf(const COldVuMeter::Line& line)
{
    return std::atan2(-(line.to.y - line.from.y), line.to.x - line.from.x);
}

TEST_F(PimletEditorTest, NeedlesSweepFrom150To30DegreesAroundTheTablesPivots)
{
    constexpr double kDegree = std::numbers::pi / 180;
    const struct {
        float level;
        double degrees;
    } rows[] = {
        {0.0f, 150.0},
        {1.0f, 150.0 - 120.0 * std::pow(1.0 / 1.44, 1.2)},
        {1.44f, 30.0},
        {2.0f, 30.0}, // the needle stops at the end of the scale
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        readouts->levels = {{row.level, row.level}};
        idle();
        for (int side = 0; side < 2; ++side) {
            const COldVuMeter::Line needle = meter(side)->needleLine();
            EXPECT_NEAR(angleOf(needle), row.degrees * kDegree, 1e-3);
            // The needle runs from 3 to 68 pixels out from the pivot.
            const double pivotX = side == 0 ? 121 : 328;
            EXPECT_NEAR(std::hypot(needle.from.x - pivotX, needle.from.y - 119), 3, 1.0);
            EXPECT_NEAR(std::hypot(needle.to.x - pivotX, needle.to.y - 119), 68, 1.0);
        }
    }
}

TEST_F(PimletEditorTest, LampsLightOnAnOverHoldAndGoOffWhenAMeterIsClicked)
{
    readouts->levels = {{0.8f, 0.3f}};
    readouts->overs[0] = true;
    idle();
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampLit);
    EXPECT_EQ(meter(1)->getLampFrame(), COldVuMeter::kLampOff);
    idle();
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampHeld);
    readouts->overs[1] = true;
    idle();
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampHeld);
    EXPECT_EQ(meter(1)->getLampFrame(), COldVuMeter::kLampLit);
    screenshot("Pimlet-lamps");
    // What the window shows at each lamp's lens (drawn in the rows the meter does not clip):
    // lit brighter than held, held redder than off.
    const auto redAtLampCentre = [](const NeedleMeterSpec& needle) {
        const uint32_t rgb = ImageWindow::last->pixel(static_cast<int>(needle.lamp.x) + 10,
                                                      static_cast<int>(needle.lamp.y) + 9);
        return static_cast<int>((rgb >> 16) & 0xff);
    };
    const int held = redAtLampCentre(tags::kLeftNeedle);
    const int lit = redAtLampCentre(tags::kRightNeedle);
    EXPECT_GT(lit, held + 40);

    // A click on a meter: both lamps off, the clicked meter's level stored as parameter 17.
    host.events.clear();
    click(tags::kLeftNeedle.bezel.x + 70, 60);
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampOff);
    EXPECT_EQ(meter(1)->getLampFrame(), COldVuMeter::kLampOff);
    EXPECT_FLOAT_EQ(parameter(Reserved17), 0.8f);
    click(tags::kRightNeedle.bezel.x + 70, 60);
    EXPECT_FLOAT_EQ(parameter(Reserved17), 0.3f);
    screenshot("Pimlet-lamps-off");
    EXPECT_GT(held, redAtLampCentre(tags::kLeftNeedle) + 40);
    EXPECT_TRUE(host.automations().empty());
}

TEST_F(PimletEditorTest, HoveringAMeterOrThePageSwitchLeavesTheReadOutAndCountsTowardBlanking)
{
    const layout::Box& logo = layoutEntry(tags::kLogoPlate).rect;
    for (double x : {100.0, (logo.left + logo.right) / 2}) {
        SCOPED_TRACE(x);
        readout()->setReadout(3.5f, 1);
        moveTo(x, x == 100.0 ? 60 : (logo.top + logo.bottom) / 2);
        idle(9); // one hover check
        EXPECT_EQ(readout()->getMode(), 1);
        EXPECT_FLOAT_EQ(readout()->getValue(), 3.5f);
        idle(9 * 11); // eleven checks with nothing new blank it
        EXPECT_EQ(readout()->getMode(), 0);
    }
    // Hovering a knob shows its value in its mode.
    const layout::Box& drive = layoutEntry(Drive).rect;
    moveTo((drive.left + drive.right) / 2, (drive.top + drive.bottom) / 2);
    idle(9);
    EXPECT_EQ(readout()->getMode(), 1);
    EXPECT_EQ(readout()->getValue(), effect->displayValue(Drive));
}

TEST_F(PimletEditorTest, TheKnobModeIsTakenAtOpenOnly)
{
    const float circular = 0.2f, linear = 0.8f;
    effect->setParameter(KnobMode, circular);
    close();
    ASSERT_TRUE(open());
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kCircularMode);
    effect->setParameter(KnobMode, linear);
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kCircularMode);
    close();
    ASSERT_TRUE(open());
    EXPECT_EQ(AEffGUIEditor::getLibraryKnobMode(), kLinearMode);
    effect->setParameter(KnobMode, circular);
}

TEST_F(PimletEditorTest, PageSwapAndScreenshotsOfBothPages)
{
    readouts->levels = {{1.0f, 0.7f}};
    readouts->overs[0] = true;
    idle();
    screenshot("Pimlet-main");
    toSettingsPage();
    EXPECT_EQ(editor().getCurrentPage(), editor().getSettingsPage());
    // The meters stand still on the settings page.
    readouts->levels = {{0.1f, 0.1f}};
    idle();
    EXPECT_FLOAT_EQ(meter(0)->getValue(), 1.0f);
    screenshot("Pimlet-settings");
    clickOn(tags::kNamePlate, Page::Settings);
    EXPECT_EQ(editor().getCurrentPage(), editor().getMainPage());
}

// Without a picture the editor still opens: it checks that its objects exist, not that a
// resource was found.
TEST(PimletEditorPictures, OpensWithTheBezelPictureMissing)
{
    PimletEditorFixture fixture;
    fixture.pictures.drop("bmp19029.png");
    ASSERT_TRUE(fixture.open());
    EXPECT_NE(fixture.editor().getControls().needleMeters[1], nullptr);
}

// Every control of both pages at 150 % and 200 %, the scale chosen on the settings page
// as a user keeps it.
TEST(PimletEditorAtScale, EveryControlIsHitAtItsCentreAndJustInsideItsEdges)
{
    for (const int choice : {3, 5}) {
        PimletEditorFixture fixture;
        ASSERT_TRUE(EditorScale::writeChoice(*SettingsStore::forCurrentUser(), choice));
        ASSERT_TRUE(fixture.open());
        const double factor = EditorScale::ofChoice(choice);
        ASSERT_EQ(fixture.frame()->getScale(), factor);
        EXPECT_GT(expectControlsHitAtScale(layout::kPimletLayout,
                                           *fixture.editor().getMainPage(),
                                           *fixture.editor().getSettingsPage(), factor),
                  50);
        const std::string percent = EditorScale::choiceText(choice);
        fixture.screenshot("Pimlet-main-" + percent);
        fixture.clickOn(tags::kLogoPlate);
        fixture.screenshot("Pimlet-settings-" + percent);
    }
}

} // namespace
} // namespace jrq::testing
