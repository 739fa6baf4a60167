// The Orvalon editor at its scales: where the scale comes from (the user's choice on the
// settings page, the host's 'PreS' request, nothing), the size reported before and after
// opening, a change while open (the host asked to resize, or the page saying the change
// waits for the next opening), and every control hit at its scaled rectangle's centre and
// just inside its edges.
#include "OrvalonEditorFixture.h"

#include "../ScaledHits.h"

#include "editor/EditorScale.h"
#include "editor/controls/CBackDisplay.h"
#include "gui/core/CFrame.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/COptionMenuPopup.h"
#include "presets/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace jrq::testing {
namespace {

constexpr int32_t kScaleRequest = vst2::fourCharCode('P', 'r', 'e', 'S');
constexpr intptr_t kContentScale = vst2::fourCharCode('A', 'e', 'C', 's');

void storeChoice(int choice)
{
    ASSERT_TRUE(EditorScale::writeChoice(*SettingsStore::forCurrentUser(), choice));
}

class OrvalonEditorScale : public ::testing::Test, public OrvalonEditorFixture {
protected:
    OrvalonEditorScale() : OrvalonEditorFixture(orvalon2Edition()) {}

    intptr_t tellHostScale(float factor)
    {
        return dispatch(vst2::effVendorSpecific, kScaleRequest, kContentScale, nullptr, factor);
    }
    std::pair<int, int> reportedSize()
    {
        vst2::ERect* rect = nullptr;
        dispatch(vst2::effEditGetRect, 0, 0, &rect);
        return rect ? std::pair{rect->right - rect->left, rect->bottom - rect->top}
                    : std::pair{0, 0};
    }
    std::pair<int, int> windowSize() const
    {
        return {ImageWindow::last->width(), ImageWindow::last->height()};
    }
    // Clicks the settings page's size menu open and then its entry, as a user does.
    void chooseFromMenu(int choice)
    {
        const COptionMenu* menu = editor().getControls().scaleMenu;
        ASSERT_NE(menu, nullptr);
        const CPoint opener = menu->localToFrame(menu->getViewSize()).getCenter();
        click(opener.x, opener.y);
        const auto* list = dynamic_cast<const COptionMenuPopup*>(frame()->getModalView());
        ASSERT_NE(list, nullptr);
        const CPoint entry = list->getItemRect(choice).getCenter();
        click(entry.x, entry.y);
        ASSERT_EQ(frame()->getModalView(), nullptr);
    }
    bool noteShown() const
    {
        const CBackDisplay* note = editor().getControls().scaleNote;
        return note && note->isVisible();
    }
};

TEST_F(OrvalonEditorScale, TheHostsScaleSizesTheEditorBeforeAndAfterItOpens)
{
    EXPECT_EQ(reportedSize(), std::pair(450, 460));
    EXPECT_EQ(tellHostScale(2.0f), 1);
    EXPECT_EQ(reportedSize(), std::pair(900, 920));
    ASSERT_TRUE(open());
    EXPECT_EQ(frame()->getScale(), 2.0);
    // The window is as large as its picture, at the scale.
    EXPECT_EQ(windowSize(), std::pair(900, 920));

    // A later request resizes through the host at the next idle; factors between the steps
    // take the nearest step.
    EXPECT_EQ(tellHostScale(1.4f), 1);
    idle();
    EXPECT_EQ(frame()->getScale(), 1.5);
    EXPECT_EQ(host.events.back(), "size 675 690");
    EXPECT_EQ(reportedSize(), std::pair(675, 690));
    EXPECT_EQ(windowSize(), std::pair(675, 690));
}

TEST_F(OrvalonEditorScale, RequestsThatAreNotAScaleChangeNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float factor : {0.0f, -2.0f, nan, std::numeric_limits<float>::infinity()})
        EXPECT_EQ(tellHostScale(factor), 0) << factor;
    EXPECT_EQ(dispatch(vst2::effVendorSpecific, kScaleRequest, 0, nullptr, 2.0f), 0);
    EXPECT_EQ(dispatch(vst2::effVendorSpecific, 0, kContentScale, nullptr, 2.0f), 0);
    EXPECT_EQ(reportedSize(), std::pair(450, 460));
}

TEST_F(OrvalonEditorScale, AHostThatDoesNotResizeGetsTheNewSizeAtTheNextOpening)
{
    ASSERT_TRUE(open());
    host.resizes = false;
    tellHostScale(2.0f);
    idle();
    EXPECT_EQ(frame()->getScale(), 1.0);
    EXPECT_EQ(host.events.back(), "size 900 920");
    EXPECT_EQ(reportedSize(), std::pair(450, 460));
    EXPECT_TRUE(noteShown());

    close();
    ASSERT_TRUE(open());
    EXPECT_EQ(frame()->getScale(), 2.0);
    EXPECT_FALSE(noteShown());
}

TEST_F(OrvalonEditorScale, TheUsersChoiceBeatsTheHostAndHoldsForTheWholeFamily)
{
    tellHostScale(2.0f);
    ASSERT_TRUE(open());
    // Chosen from the settings page's menu, as a click on an entry of its list chooses.
    click(centreOf(layoutEntry(edition.tags.logoPlate)).x,
          centreOf(layoutEntry(edition.tags.logoPlate)).y);
    ASSERT_FALSE(onMainPage());
    ASSERT_NE(editor().getControls().scaleMenu, nullptr);
    EXPECT_EQ(editor().getControls().scaleMenu->getCurrentIndex(), EditorScale::kAuto);
    chooseFromMenu(2); // 125 %
    idle();
    EXPECT_EQ(frame()->getScale(), 1.25);
    EXPECT_FALSE(onMainPage()); // the rebuilt editor stays on the page the user was on
    EXPECT_EQ(editor().getControls().scaleMenu->getCurrentIndex(), 2);
    EXPECT_EQ(EditorScale::readChoice(*SettingsStore::forCurrentUser()), 2);

    // Auto hands the choice back to the host.
    chooseFromMenu(EditorScale::kAuto);
    idle();
    EXPECT_EQ(frame()->getScale(), 2.0);
}

TEST_F(OrvalonEditorScale, AStoredChoiceThatNamesNoScaleReadsAsAuto)
{
    for (const char* stored : {"", "0", "300", "150.0", "1e9", "auto "}) {
        SettingsStore::forCurrentUser()->writeText("SOFTWARE\\Quvox\\Orvalon20", "editorscale",
                                                   stored);
        EXPECT_EQ(EditorScale::readChoice(*SettingsStore::forCurrentUser()), EditorScale::kAuto)
            << '"' << stored << '"';
    }
    EXPECT_EQ(reportedSize(), std::pair(450, 460));
}

TEST(EditorScaleSteps, EveryFactorTakesTheNearestStep)
{
    const std::pair<double, double> cases[] = {
        {0.5, 1.0},  {1.0, 1.0},  {1.1, 1.0},  {1.2, 1.25}, {1.3, 1.25}, {1.4, 1.5},
        {1.6, 1.5},  {1.7, 1.75}, {1.9, 2.0},  {3.0, 2.0},  {0.0, 1.0},  {-1.0, 1.0},
        {std::numeric_limits<double>::quiet_NaN(), 1.0}};
    for (const auto& [factor, step] : cases)
        EXPECT_EQ(EditorScale::nearest(factor), step) << factor;
    // First match wins: the user, the host, the desktop.
    EXPECT_EQ(EditorScale::resolve(4, 2.0, 1.25), 1.75);
    EXPECT_EQ(EditorScale::resolve(EditorScale::kAuto, 2.0, 1.25), 2.0);
    EXPECT_EQ(EditorScale::resolve(EditorScale::kAuto, 0.0, 1.25), 1.25);
    EXPECT_EQ(EditorScale::resolve(EditorScale::kAuto, 0.0, 0.0), 1.0);
}

// ---- every control at every scale --------------------------------------------------------

struct ScaledEdition {
    const OrvalonEdition* edition;
    int choice;
};

class OrvalonControlsAtScale : public ::testing::TestWithParam<ScaledEdition>,
                               public OrvalonEditorFixture {
protected:
    OrvalonControlsAtScale() : OrvalonEditorFixture(*GetParam().edition) {}
};

TEST_P(OrvalonControlsAtScale, EveryControlIsHitAtItsCentreAndJustInsideItsEdges)
{
    storeChoice(GetParam().choice);
    ASSERT_TRUE(open());
    const double factor = EditorScale::ofChoice(GetParam().choice);
    ASSERT_EQ(frame()->getScale(), factor);
    EXPECT_GT(expectControlsHitAtScale(edition.layout, *editor().getMainPage(),
                                       *editor().getSettingsPage(), factor),
              100);
    // Both pages at this scale, for the record.
    const std::string percent = EditorScale::choiceText(GetParam().choice);
    screenshot(std::string(edition.name) + "-main-" + percent);
    const CPoint logo = centreOf(layoutEntry(edition.tags.logoPlate));
    click(logo.x, logo.y);
    screenshot(std::string(edition.name) + "-settings-" + percent);
}

INSTANTIATE_TEST_SUITE_P(
    EditionsAndScales, OrvalonControlsAtScale,
    ::testing::Values(ScaledEdition{&orvalon2Edition(), 2}, ScaledEdition{&orvalon2Edition(), 3},
                      ScaledEdition{&orvalon2Edition(), 4}, ScaledEdition{&orvalon2Edition(), 5},
                      ScaledEdition{&orvalon1Edition(), 3}, ScaledEdition{&orvalon1Edition(), 5}),
    [](const auto& info) {
        return std::string(info.param.edition->name) + "_" +
               EditorScale::choiceText(info.param.choice);
    });

} // namespace
} // namespace jrq::testing
