// The Orvalon editor of both versions on its real engine, opened through the dispatcher with
// the pictures its module embeds: which controls follow each index, read-out modes, typed
// entry with the fine factor, Ctrl-click defaults, the stereo selector's gesture, the meter
// scale click, page swap with frozen meters, the read-out's start and blanking, and a
// program step from the preset bar. Screenshots of both pages of both versions are kept.
#include "OrvalonEditorFixture.h"

#include "layout/PresetBarLayout.h"
#include "editor/controls/CBackDisplay.h"
#include "editor/controls/CCounter.h"
#include "editor/controls/CMovieMeter.h"
#include "gui/core/CFrame.h"
#include "gui/core/CViewContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace jrq::testing {
namespace {

using layout::OrvalonNumbering;
using layout::ReadoutMode;
using namespace layout::orvalon;

// Each test runs once per edition, as instantiated at the end of the file. The fixture's
// constructor takes the edition, so the edition has to come from the gtest parameter before SetUp
// runs.
class OrvalonEditorTest : public ::testing::TestWithParam<const OrvalonEdition*>,
                          public OrvalonEditorFixture {
protected:
    // The parameter is dereferenced, so every instantiated value must be a non-null edition.
    OrvalonEditorTest() : OrvalonEditorFixture(*GetParam()) {}
    // Every test starts with the editor already open. The ASSERT stops a test before its body if
    // opening fails.
    void SetUp() override { ASSERT_TRUE(open()); }

    const OrvalonNumbering& tags() const { return edition.tags; }
    CCounter* readout() const { return editor().getControls().readout; }
    // Side is not range-checked; the tests use 0 and 1 for the two filmstrip meters.
    CMovieMeter* meter(int side) const { return editor().getControls().filmstripMeters[side]; }
    // Searches the settings value displays linearly by tag and returns null when none carries the
    // tag. Callers assert against null before use.
    CBackDisplay* displayOf(int32_t tag) const
    {
        for (CBackDisplay* display : editor().getControls().parameterDisplays)
            if (display->getTag() == tag)
                return display;
        return nullptr;
    }
    // Clicks the centre of the tag's layout rectangle on the given page. Passing kLButton |
    // kControl turns it into a Ctrl-click.
    void clickOn(int32_t tag, layout::Page page = layout::Page::Main, int32_t buttons = kLButton)
    {
        const CPoint where = centreOf(layoutEntry(tag, page));
        click(where.x, where.y, buttons);
    }
    // The read-out tests count hover checks in units of this helper, so their expected counts
    // depend on these nine idles.
    void untilHoverCheck() { idle(9); }
};

// Which control follows an index that the effect reports, and what the read-out shows.
struct FollowRow {
    // Shown by SCOPED_TRACE so a failure names its row.
    const char* role;
    // Takes the numbering so that rows can read edition-specific indices such as n.leftRight. Rows
    // with fixed constants ignore the argument.
    std::function<int32_t(const OrvalonNumbering&)> index;
    // The tag differs from the index only where two indices drive one control: Mono Stereo and L R
    // both move the selector.
    std::function<int32_t(const OrvalonNumbering&)> control; // the tag of the control
    // For -1 the test expects mode 0, the mode the read-out is reset to before each row.
    int32_t readoutMode;                                     // -1: the read-out stays
    bool display = false;                                    // a settings value display too
    // Used only by FineTune, whose read-out ends on Output's value.
    int32_t readoutIndex = -1; // the index the read-out shows, if not the row's own
};

// One test walks these rows in order on one open editor, so each row starts from whatever the
// earlier rows left behind.
const FollowRow kFollowRows[] = {
    {"Process", [](auto&) { return kProcess; }, [](auto&) { return kProcess; }, -1},
    {"Mode", [](auto&) { return kMode; }, [](auto&) { return kMode; }, -1},
    {"Mono Stereo", [](auto&) { return kMonoStereo; }, [](auto& n) { return n.selector; }, -1},
    {"L R", [](auto& n) { return n.leftRight; }, [](auto& n) { return n.selector; }, -1},
    {"Link", [](auto&) { return kLink; }, [](auto&) { return kLink; }, -1},
    {"Drive", [](auto&) { return kDrive; }, [](auto&) { return kDrive; }, 1},
    {"Knee", [](auto&) { return kKnee; }, [](auto&) { return kKnee; }, 3},
    {"Speed", [](auto&) { return kSpeed; }, [](auto&) { return kSpeed; }, 3},
    {"Release", [](auto&) { return kRelease; }, [](auto&) { return kRelease; }, 4},
    {"HighAdjust", [](auto&) { return kHighAdjust; }, [](auto&) { return kHighAdjust; }, 1},
    {"LowAdjust", [](auto&) { return kLowAdjust; }, [](auto&) { return kLowAdjust; }, 1},
    {"HighFreq", [](auto&) { return kHighFreq; }, [](auto&) { return kHighFreq; }, 2},
    {"LowFreq", [](auto&) { return kLowFreq; }, [](auto&) { return kLowFreq; }, 2},
    {"Mix", [](auto&) { return kMix; }, [](auto&) { return kMix; }, 3},
    {"Ceiling", [](auto&) { return kCeiling; }, [](auto&) { return kCeiling; }, 1},
    {"Output", [](auto&) { return kOutput; }, [](auto&) { return kOutput; }, 1},
    {"LowSat", [](auto&) { return kLowSat; }, [](auto&) { return kLowSat; }, -1, true},
    {"MidRel", [](auto&) { return kMidRel; }, [](auto&) { return kMidRel; }, -1, true},
    {"Meters", [](auto&) { return kMeters; }, [](auto&) { return kMeters; }, -1},
    {"MeterType", [](auto&) { return kMeterType; }, [](auto&) { return kMeterType; }, -1},
    // FineTune re-applies the five gains, the last of them Output.
    {"FineTune", [](auto& n) { return n.fineTune; }, [](auto& n) { return n.fineTune; }, 1, true,
     kOutput},
    {"Long", [](auto& n) { return n.longRelease; }, [](auto& n) { return n.longRelease; }, -1},
    {"Auto", [](auto& n) { return n.autoRelease; }, [](auto& n) { return n.autoRelease; }, -1},
    {"Brickwall", [](auto& n) { return n.brickwall; }, [](auto& n) { return n.brickwall; }, -1},
    {"VU Integr", [](auto& n) { return n.vuIntegration(); },
     [](auto& n) { return n.vuIntegration(); }, -1, true},
    {"VU Refer", [](auto& n) { return n.vuReference(); }, [](auto& n) { return n.vuReference(); },
     -1, true},
    {"PPM Return", [](auto& n) { return n.ppmReturn(); }, [](auto& n) { return n.ppmReturn(); }, -1,
     true},
    {"OverIndic", [](auto& n) { return n.overIndicator(); },
     [](auto& n) { return n.overIndicator(); }, -1, true},
};

TEST_P(OrvalonEditorTest, EveryIndexMovesItsControlAndTheReadOutInItsMode)
{
    for (const FollowRow& row : kFollowRows) {
        SCOPED_TRACE(row.role);
        const int32_t index = row.index(tags());
        const int32_t tag = row.control(tags());
        CControl* control = this->control(tag);
        ASSERT_NE(control, nullptr);
        // Puts the read-out at -7 in mode 0 before each row, so any mode or value seen afterwards
        // comes from this row's setParameter.
        readout()->setReadout(-7.0f, 0);
        // A value away from the control's current one (switches: the other state).
        const float value = control->getValue() < 0.5f ? 0.9f : 0.1f;
        // Set through the effect, not through the GUI, so this checks the control following the
        // engine.
        effect->setParameter(index, value);
        // Exact equality: the control must hold exactly what the effect stores for the control's
        // own tag.
        EXPECT_EQ(control->getValue(), parameter(tag));
        if (row.readoutMode >= 0) {
            EXPECT_EQ(readout()->getMode(), row.readoutMode);
            // For FineTune this is kOutput; for every other row it is the row's index.
            const int32_t shown = row.readoutIndex >= 0 ? row.readoutIndex : index;
            EXPECT_EQ(readout()->getValue(), effect->displayValue(shown));
        } else {
            EXPECT_EQ(readout()->getMode(), 0);
        }
        if (row.display) {
            ASSERT_NE(displayOf(tag), nullptr);
            // These rows use the same constant for index and tag, so displayValue(tag) is that
            // index's value.
            EXPECT_EQ(displayOf(tag)->getValue(), effect->displayValue(tag));
        }
    }
}

TEST_P(OrvalonEditorTest, TheMeterScaleIndexSwitchesBothMetersAndTheKnobModeTakesTheArgument)
{
    // Whichever value is set, both meters must switch together.
    effect->setParameter(tags().meterScale, 1.0f);
    EXPECT_EQ(meter(0)->getScale(), 1);
    EXPECT_EQ(meter(1)->getScale(), 1);
    effect->setParameter(tags().meterScale, 0.0f);
    EXPECT_EQ(meter(0)->getScale(), 0);
    EXPECT_EQ(meter(1)->getScale(), 0);

    effect->setParameter(tags().knobMode(), 0.8f);
    // The control keeps the exact argument 0.8, even though the editor turns it into a mode.
    EXPECT_FLOAT_EQ(control(tags().knobMode())->getValue(), 0.8f);
    EXPECT_EQ(editor().getKnobMode(), kLinearMode);
    effect->setParameter(tags().knobMode(), 0.2f);
    EXPECT_EQ(editor().getKnobMode(), kCircularMode);
}

// Light pixels (legends, lamps, metal) the window shows in a rectangle.
int lightPixels(int left, int top, int right, int bottom)
{
    // Counts pixels whose channel sum exceeds 3 * 150, that is, whose mean channel is above 150.
    // Alpha is ignored and the ranges are half-open.
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t argb = ImageWindow::last->pixel(x, y);
            count += ((argb >> 16) & 0xff) + ((argb >> 8) & 0xff) + (argb & 0xff) > 3 * 150;
        }
    return count;
}

TEST_P(OrvalonEditorTest, OnlyVersion2HasAFatSwitch)
{
    // Where version 2 has the FAT switch and its name, version 1 shows the plain plate.
    const int fatArea = lightPixels(248, 386, 286, 438);
    // The rectangle is in window pixels at the default scale, since this fixture stores no scale
    // choice.
    if (tags().hasFat)
        EXPECT_GT(fatArea, 40);
    else
        EXPECT_EQ(fatArea, 0);
    if (tags().hasFat) {
        ASSERT_NE(control(tags().fat), nullptr);
        effect->setParameter(tags().fat, 1.0f);
        EXPECT_EQ(control(tags().fat)->getValue(), 1.0f);
    } else {
        EXPECT_EQ(control(tags().fat), nullptr);
        // The fat tag still reaches the effect in version 1, but no control exists to follow it.
        effect->setParameter(tags().fat, 1.0f); // reaches no control and changes nothing
    }
    // The reserved tag has a control in neither version.
    EXPECT_EQ(control(tags().reserved), nullptr);
}

// Typed entry: the number goes back through the inverse of the display value, with the
// fine factor at full range; the effect is set without host automation.
TEST_P(OrvalonEditorTest, TypedValuesGoThroughTheInverseMapping)
{
    // Full fine factor, which the row comments' ranges (±24 dB for Drive, for example) assume.
    effect->setParameter(tags().fineTune, 1.0f);
    const struct {
        int32_t tag;
        const char* typed;
        float expected;
    } rows[] = {
        {kDrive, "6", 0.625f},                            // (24 + 6) / 48
        {kDrive, "100", 1.0f},                            // clamped
        {kDrive, "-100", 0.0f},                           // clamped
        {kHighFreq, "4000", 0.5f},                        // 1000 * 16^0.5
        {kLowFreq, "100", 0.5f},                          // the doubled frequency: 25 * 16^0.5
        {kMix, "25", 0.25f},       {kRelease, "1", 0.5f}, // 0.25 * 16^0.5
        {kOutput, "6", 0.75f},                            // (6 + 12) / 24
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.tag << " <- " << row.typed);
        // Clearing first keeps the automation check below to this one entry.
        host.events.clear();
        const CPoint where = centreOf(layoutEntry(row.tag));
        // The double-click opens the control's text entry, and type() fills and commits it.
        doubleClick(where.x, where.y);
        type(row.typed);
        // A tolerance covers float rounding of the inverse mapping, for example (24 + 6) / 48 =
        // 0.625 for Drive.
        EXPECT_NEAR(parameter(row.tag), row.expected, 1e-5f);
        EXPECT_TRUE(host.automations().empty());
    }
    // A smaller fine factor narrows the range: Drive 3 dB is the top at 13 %.
    effect->setParameter(tags().fineTune, 0.0f);
    const CPoint drive = centreOf(layoutEntry(kDrive));
    doubleClick(drive.x, drive.y);
    type("3");
    // Typing the narrowed top lands on 1.0, the same place an out-of-range number clamps to.
    EXPECT_NEAR(parameter(kDrive), 1.0f, 1e-5f);
}

TEST_P(OrvalonEditorTest, CtrlClickSetsEachKnobsDefault)
{
    for (int32_t tag : {kDrive, kKnee, kSpeed, kRelease, kHighAdjust, kLowAdjust, kHighFreq,
                        kLowFreq, kMix, kCeiling, kOutput}) {
        SCOPED_TRACE(tag);
        // Moves each knob off its default first, so the Ctrl-click has to change it.
        effect->setParameter(tag, 0.2f);
        clickOn(tag, layout::Page::Main, kLButton | kControl);
        // Mix's default is the top of its range; every other knob's default is the centre.
        EXPECT_FLOAT_EQ(parameter(tag), tag == kMix ? 1.0f : 0.5f);
    }
}

TEST_P(OrvalonEditorTest, TheStereoSelectorAutomatesBothRealParameters)
{
    const layout::ControlSpec& selector = layoutEntry(tags().selector);
    // The right zone where the Link toggle's rectangle overlaps the selector's: the
    // selector lies on top, so the click is the selector's.
    const double x = selector.rect.right - 3;
    // The vertical middle of the selector's rectangle, in the zone where the Link toggle overlaps
    // it.
    const double y = (selector.rect.top + selector.rect.bottom) / 2;
    host.events.clear();
    click(x, y);
    const std::string lr = std::to_string(tags().leftRight);
    // Two nested gestures: both begins, then both automations, then both ends. The first gesture
    // is always index 2, and the second is the edition's leftRight.
    ASSERT_EQ(host.events.size(), 6u) << ::testing::PrintToString(host.events);
    EXPECT_EQ(host.events[0], "begin 2");
    EXPECT_EQ(host.events[1], "begin " + lr);
    EXPECT_EQ(host.events[2], "automate 2 0");
    EXPECT_EQ(host.events[3], "automate " + lr + " 1");
    EXPECT_EQ(host.events[4], "end 2");
    EXPECT_EQ(host.events[5], "end " + lr);
    EXPECT_NEAR(control(tags().selector)->getValue(), 0.667f, 0.001f); // frame 2: R
}

TEST_P(OrvalonEditorTest, AMeterClickStoresTheScaleAndBothMetersFollow)
{
    // Gathers the layout's meter entries in table order. Exactly two are expected.
    const auto meters = [&] {
        std::vector<const layout::ControlSpec*> found;
        for (const layout::ControlSpec& c : edition.layout.controls)
            if (c.kind == layout::ControlKind::CMovieMeter)
                found.push_back(&c);
        return found;
    }();
    ASSERT_EQ(meters.size(), 2u);
    host.events.clear();
    const CPoint left = centreOf(*meters[0]);
    click(left.x, left.y);
    // The first click stores 1 and the second stores 0. Both meters follow, whichever meter was
    // clicked.
    EXPECT_EQ(parameter(tags().meterScale), 1.0f);
    EXPECT_EQ(meter(0)->getScale(), 1);
    EXPECT_EQ(meter(1)->getScale(), 1);
    const CPoint right = centreOf(*meters[1]);
    click(right.x, right.y);
    EXPECT_EQ(parameter(tags().meterScale), 0.0f);
    EXPECT_EQ(meter(0)->getScale(), 0);
    EXPECT_EQ(meter(1)->getScale(), 0);
    EXPECT_TRUE(host.automations().empty()) << "the meter scale is a preference";
}

TEST_P(OrvalonEditorTest, TheSettingsPageSwapsInAndTheMetersStandStillMeanwhile)
{
    // The levels are set and taken by one idle before the swap, so the meters hold 0.2 when the
    // settings page appears.
    readouts->levels = std::pair{0.2f, 0.2f};
    idle();
    clickOn(tags().logoPlate);
    EXPECT_FALSE(onMainPage());
    screenshot(std::string(edition.name) + "-settings-page");
    readouts->levels = std::pair{1.3f, 1.3f};
    readouts->overs[0] = true;
    // A snapshot of the over count, to show that the twenty idles below take none.
    const int takes = readouts->overTakes;
    idle(20);
    EXPECT_FLOAT_EQ(meter(0)->getValue(), 0.2f);
    EXPECT_FLOAT_EQ(meter(1)->getValue(), 0.2f);
    EXPECT_EQ(readouts->overTakes, takes) << "no over is taken while nobody sees it";
    // The name plate on the settings page leads back to the main page.
    clickOn(tags().namePlate, layout::Page::Settings);
    EXPECT_TRUE(onMainPage());
    // One idle after returning is enough for both meters to take the latest levels.
    idle();
    EXPECT_FLOAT_EQ(meter(0)->getValue(), 1.3f);
    EXPECT_FLOAT_EQ(meter(1)->getValue(), 1.3f);
}

TEST_P(OrvalonEditorTest, TheReadOutStartsAtPlus15Point3AndBlanksWithNothingUnderTheMouse)
{
    EXPECT_EQ(readout()->getMode(), 1);
    // The read-out's starting value, shown in mode 1 before any hover.
    EXPECT_FLOAT_EQ(readout()->getValue(), 15.32f);
    screenshot(std::string(edition.name) + "-main-page");
    // Over a knob: its value shows at the next hover check and stays.
    const CPoint knee = centreOf(layoutEntry(kKnee));
    moveTo(knee.x, knee.y);
    untilHoverCheck();
    EXPECT_EQ(readout()->getMode(), 3);
    EXPECT_EQ(readout()->getValue(), effect->displayValue(kKnee));
    // Staying over a knob for many more checks never blanks it.
    for (int check = 0; check < 15; ++check)
        untilHoverCheck();
    EXPECT_EQ(readout()->getMode(), 3);
    // Over a meter (hover-neutral) or the bare faceplate: blank after eleven checks.
    const CPoint meter = centreOf(layoutEntry(tags().meterScale));
    for (const CPoint& away : {meter, CPoint(20, 150)}) {
        // Re-hovering the knob each round brings the read-out back to mode 3 before the mouse
        // leaves.
        moveTo(knee.x, knee.y);
        untilHoverCheck();
        moveTo(away.x, away.y);
        // After ten checks away the value still shows; the eleventh check blanks it to mode 0.
        for (int check = 0; check < 10; ++check)
            untilHoverCheck();
        EXPECT_EQ(readout()->getMode(), 3);
        untilHoverCheck();
        EXPECT_EQ(readout()->getMode(), 0);
    }
}

TEST_P(OrvalonEditorTest, AProgramStepFromThePresetBarMovesEveryControl)
{
    // Snapshots every control's value by tag, to count afterwards how many the program step moved.
    std::vector<std::pair<int32_t, float>> before;
    for (const auto& [tag, control] : editor().getControls().byTag)
        before.emplace_back(tag, control->getValue());
    // Asserting the kind makes a reordered preset bar fail here instead of clicking the wrong
    // control.
    const auto& rocker = layout::kPresetBarControls[2];
    ASSERT_EQ(rocker.kind, layout::PresetControlKind::CPSRockerSwitch);
    // Four pixels inside the rocker's right edge, seven below the preset bar's top.
    click(rocker.row.right - 4, edition.layout.presetBar.top + 7); // the right half: next
    EXPECT_EQ(effect->getCurrentProgramIndex(), 1);
    int moved = 0;
    for (const auto& [tag, control] : editor().getControls().byTag) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(control->getValue(), parameter(tag));
        // Compares each control with its own snapshot entry and counts those whose value changed.
        for (const auto& [oldTag, oldValue] : before)
            moved += oldTag == tag && oldValue != control->getValue();
    }
    EXPECT_GT(moved, 5) << "program 1 differs from program 0 in many controls";
}

// Test names come from each edition's name.
INSTANTIATE_TEST_SUITE_P(BothVersions, OrvalonEditorTest,
                         ::testing::Values(&orvalon2Edition(), &orvalon1Edition()),
                         [](const auto& edition) { return std::string(edition.param->name); });

} // namespace
} // namespace jrq::testing
