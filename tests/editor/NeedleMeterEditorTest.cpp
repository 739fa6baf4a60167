// The common editor with needle meters, on a real Pimlet and a small layout of that
// numbering: the meters' own lamps held between overs, a click on a meter that darkens both
// lamps and stores its level, settings knobs stored without automation, typed entry
// without a fine factor, and meter rests that leave the lamps alone.
#include "EditorFixture.h"
#include "editor/controls/COldVuMeter.h"
#include "engines/pimlet/Pimlet.h"
#include "gui/core/CFrame.h"
#include "gui/core/CViewContainer.h"

#include <gtest/gtest.h>

namespace jrq::testing {
namespace {

using namespace layout;
namespace p = jrq::pimlet;

// Editor-only tags for the readout, the logo and name plates that swap pages, and the typed-entry
// field.
constexpr int32_t kReadoutTag = 56, kLogoTag = 60, kNameTag = 61, kEntryTag = 65;

// Filmstrip heights are frame height times frames, as in 114 * 49 for the drive knob. The bezel is
// found by name rather than by id, which goes through LayoutPictures' name lookup. The lamp strip
// is 63 / 3 = 21 pixels per frame.
constexpr BitmapSpec kBitmaps[] = {
    {.id = 19100, .width = 450, .height = 377},
    {.id = 19002, .width = 450, .height = 360},
    {.id = 19009, .width = 114, .height = 114 * 49, .frames = 49},
    {.id = 19032, .width = 38, .height = 37 * 51, .frames = 51},
    {.id = 19026, .width = 21, .height = 63, .frames = 3},
    {.id = 19028, .width = 145, .height = 78},
    {.name = "bmp19029.png", .width = 146, .height = 41},
};

// The two needles differ only in position: the right one's bezel, lamp and pivot each sit 207
// pixels to the right of the left one's.
constexpr NeedleMeterSpec kLeftNeedle{.bezelName = "bmp19029.png",
                                      .bezel = {49, 86},
                                      .lampBitmap = 19026,
                                      .lamp = {160, 109},
                                      .pivot = {121, 119},
                                      .innerRadius = 3,
                                      .outerRadius = 68,
                                      .defaultValue = 0.0001f,
                                      .overState = 0.001f,
                                      .initialValue = 0.00001f};
constexpr NeedleMeterSpec kRightNeedle{.bezelName = "bmp19029.png",
                                       .bezel = {256, 86},
                                       .lampBitmap = 19026,
                                       .lamp = {367, 109},
                                       .pivot = {328, 119},
                                       .innerRadius = 3,
                                       .outerRadius = 68,
                                       .defaultValue = 0.0001f,
                                       .overState = 0.001f,
                                       .initialValue = 0.00001f};

// Both meters carry tag Reserved17, so a click on either reaches the same MeterClick rule. The
// readout counter and the entry field overlap at the same spot. The settings knob and its back
// display share VuIntegration.
constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::CAnimKnob2,
     .tag = p::Drive,
     .bitmap = 19009,
     .rect = {122, 151, 236, 265},
     .frames = 49,
     .frameHeight = 114},
    {.kind = ControlKind::COldVuMeter,
     .tag = p::Reserved17,
     .bitmap = 19028,
     .rect = {49, 34, 194, 127},
     .maxValue = 2.0f,
     .needle = &kLeftNeedle},
    {.kind = ControlKind::COldVuMeter,
     .tag = p::Reserved17,
     .bitmap = 19028,
     .rect = {256, 34, 401, 127},
     .maxValue = 2.0f,
     .needle = &kRightNeedle},
    {.kind = ControlKind::CCounter,
     .tag = kReadoutTag,
     .rect = {152, 281, 207, 297},
     .frameHeight = 17,
     .frameWidth = 9,
     .initialValue = 15.32f,
     .initialMode = 1},
    {.kind = ControlKind::CMyTextEdit, .tag = kEntryTag, .rect = {152, 279, 207, 299}},
    {.kind = ControlKind::CViewContainerSwitch, .tag = kLogoTag, .rect = {110, 318, 278, 336}},
    {.kind = ControlKind::CAnimKnob2,
     .page = Page::Settings,
     .tag = p::VuIntegration,
     .bitmap = 19032,
     .rect = {61, 165, 99, 202},
     .frames = 51,
     .frameHeight = 37},
    {.kind = ControlKind::CBackDisplay,
     .page = Page::Settings,
     .tag = p::VuIntegration,
     .rect = {55, 202, 105, 214},
     .formatter = Formatter::Milliseconds,
     .backOffset = {55, 200}},
    {.kind = ControlKind::CViewContainerSwitch,
     .page = Page::Settings,
     .tag = kNameTag,
     .rect = {110, 36, 338, 134}},
};

// Drive's entry has no fine factor, so typed decibels map straight through offset 24 and scale 48.
// VuIntegration is routed NotAutomatedOnly, which the settings test checks as a stored value with
// no automation event.
constexpr TagRule kRules[] = {
    {.tag = p::Drive,
     .readout = ReadoutMode::Decibel,
     .entry = {.format = "%.2f", .curve = EntryCurve::Linear, .offset = 24.0, .scale = 48.0}},
    {.tag = p::Reserved17,
     .follow = Follow::None,
     .route = Route::MeterClick,
     .hoverNeutral = true},
    {.tag = p::VuIntegration, .route = Route::NotAutomatedOnly},
    {.tag = kLogoTag, .follow = Follow::None, .action = TagAction::PageSwap, .hoverNeutral = true},
    {.tag = kNameTag, .follow = Follow::None, .action = TagAction::PageSwap, .hoverNeutral = true},
};

// The preset bar starts at y 360, inside the 377-pixel frame background.
constexpr EditorLayout kLayout{
    .name = "needle test layout",
    .width = 450,
    .height = 376,
    .frameBackground = 19100,
    .settingsBackground = 19002,
    .bitmaps = kBitmaps,
    .controls = kControls,
    .rules = kRules,
    .presetBar = {.baseTag = 66, .top = 360, .entriesPerColumn = 13},
    .hostParameterCount = p::kNumParams,
    .knobModeIndex = p::KnobMode,
    .meterSourceIndex = p::Meters,
    .openNeedsMetersAndSettings = true,
    .entryBack = {236, 237, 237, 255},
};

// Only its address is passed to open as the parent; ImageWindow::make ignores that argument.
int parentWindow;

class NeedleMeterEditorTest : public ::testing::Test {
protected:
    // The host hook is set before the Pimlet is built with HostEvents::callback. The window
    // factory is set before open, so the frame gets an ImageWindow. Events from opening are
    // cleared so each test sees only its own.
    void SetUp() override
    {
        HostEvents::current() = &host;
        CFrame::setPlatformFrameFactory(&ImageWindow::make);
        effect = new Pimlet(&HostEvents::callback);
        auto scripted = std::make_unique<ScriptedReadouts<Pimlet>>(*effect);
        readouts = scripted.get();
        editor = new OrvalonEditor(effect, kLayout, std::move(scripted));
        ASSERT_TRUE(editor->open(&parentWindow));
        host.events.clear();
    }
    void TearDown() override
    {
        delete effect;
        CFrame::setPlatformFrameFactory(nullptr);
        HostEvents::current() = nullptr;
    }
    // Side 0 is the left meter and side 1 the right, as the right-meter click reading level 0.25
    // shows.
    COldVuMeter* meter(int side) const { return editor->getControls().needleMeters[side]; }
    void click(double x, double y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        // onMouseDown takes the point by reference, so the point is rebuilt before the release.
        editor->getFrame()->onMouseDown(where, buttons);
        where = CPoint(x, y);
        editor->getFrame()->onMouseUp(where, buttons);
    }

    // Members are built in this order before SetUp runs, so the sandbox, host and pictures
    // provider are in place before the editor opens. Destruction runs in reverse, so the pictures
    // provider is uninstalled first.
    SettingsSandbox sandbox;
    HostEvents host;
    LayoutPictures pictures{kLayout};
    Pimlet* effect = nullptr;
    // Non-owning pointer to the scripted readouts, which the editor holds after the move.
    ScriptedReadouts<Pimlet>* readouts = nullptr;
    OrvalonEditor* editor = nullptr;
};

TEST_F(NeedleMeterEditorTest, OpensWithTheMetersAtRestAndTheirLampsOff)
{
    // The frame matches the 450 x 377 background bitmap rather than the layout's height of 376.
    EXPECT_EQ(editor->getFrame()->getViewSize(), CRect(0, 0, 450, 377));
    EXPECT_EQ(editor->getMainPage()->getViewSize(), CRect(0, 0, 450, 361));
    EXPECT_EQ(editor->getSettingsPage()->getViewSize(), CRect(0, 0, 450, 358));
    for (int side = 0; side < 2; ++side) {
        ASSERT_NE(meter(side), nullptr);
        EXPECT_EQ(meter(side)->getLampFrame(), COldVuMeter::kLampOff);
        EXPECT_FLOAT_EQ(meter(side)->getMax(), 2.0f);
    }
}

TEST_F(NeedleMeterEditorTest, LampsLightOnAnOverAndHoldUntilAClickOnAMeter)
{
    // One idle with an over on the left lights that lamp and moves its needle to 0.8; the next
    // idle shows the lamp held.
    readouts->levels = {{0.8f, 0.4f}};
    readouts->overs[0] = true;
    editor->idle();
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampLit);
    EXPECT_EQ(meter(1)->getLampFrame(), COldVuMeter::kLampOff);
    EXPECT_FLOAT_EQ(meter(0)->getValue(), 0.8f);
    editor->idle();
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampHeld);
    // A suspend rests the needles but leaves the lamps as they are.
    effect->suspend();
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampHeld);

    readouts->levels = {{0.5f, 0.25f}};
    editor->idle();
    // This point lies inside the right meter's rect, whose level is 0.25. That value lands in
    // Reserved17, and the left lamp, held until now, goes off.
    click(300, 60); // the right meter
    EXPECT_EQ(meter(0)->getLampFrame(), COldVuMeter::kLampOff);
    EXPECT_FLOAT_EQ(effect->getParameter(p::Reserved17), 0.25f);
    EXPECT_TRUE(host.automations().empty()) << ::testing::PrintToString(host.events);
}

TEST_F(NeedleMeterEditorTest, SettingsKnobsAreStoredAndShownWithoutAutomation)
{
    effect->setParameter(p::VuIntegration, 0.2f);
    // This point is inside the logo plate's rect, whose PageSwap action opens the settings page.
    click(200, 325); // logo plate
    ASSERT_EQ(editor->getCurrentPage(), editor->getSettingsPage());
    CPoint where(80, 183);
    // This point is inside the VuIntegration knob; a control-click resets it to its default,
    // expected at 0.5 after the 0.2 set before.
    editor->getFrame()->onMouseDown(where, kLButton | kControl); // its default
    EXPECT_FLOAT_EQ(effect->getParameter(p::VuIntegration), 0.5f);
    EXPECT_TRUE(host.automations().empty());
    CControl* display = nullptr;
    // The back display is found by type among the settings page's views; the last match wins.
    for (size_t i = 0; i < editor->getSettingsPage()->getNbViews(); ++i) {
        auto* view = dynamic_cast<CControl*>(editor->getSettingsPage()->getView(i));
        if (view && view->isTypeOf("CBackDisplay"))
            display = view;
    }
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getValue(), effect->displayValue(p::VuIntegration));
}

TEST_F(NeedleMeterEditorTest, TypedDriveUsesThePlainMapping)
{
    editor->openValueEntry(p::Drive);
    editor->applyValueEntry(p::Drive, "6");
    EXPECT_FLOAT_EQ(effect->getParameter(p::Drive), 0.625f);
    // "30" maps to (30 + 24) / 48 = 1.125, clamped to exactly 1, hence the exact comparison.
    editor->applyValueEntry(p::Drive, "30");
    EXPECT_EQ(effect->getParameter(p::Drive), 1.0f);
    EXPECT_TRUE(host.automations().empty());
}

} // namespace
} // namespace jrq::testing
