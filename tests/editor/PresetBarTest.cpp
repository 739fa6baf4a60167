// The preset bar on a real Orvalon bank: stepping and the program menu, renaming, the
// defaults and memories in the settings store, and preset and bank files through a file
// dialog that the test scripts.
#include "../support/TempFolder.h"
#include "EditorFixture.h"
#include "layout/PresetBarLayout.h"
#include "gui/core/CFrame.h"
#include "gui/core/CNewFileSelector.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/CTextEdit.h"
#include "presets/CPresetSystemEffect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace jrq::testing {
namespace {

using namespace test_layout;

// A file dialog that answers with the path the test gives and remembers what it was asked.
struct DialogScript {
    std::string answer; // empty: the user cancels
    // These record what the last dialog run was asked, and each run overwrites them.
    std::string title;
    std::string initialDirectory;
    std::string saveName;
    CNewFileSelector::Style style = CNewFileSelector::kSelectFile;
    std::vector<std::string> extensions;
    // Counts runs across a test; SetUp resets the whole script.
    int runs = 0;
};
// Global so that ScriptedSelector, which the editor creates through the factory, can reach it.
DialogScript script;

class ScriptedSelector : public CNewFileSelector {
public:
    ScriptedSelector(CFrame* owner, Style kind) : CNewFileSelector(owner, kind) {}
    static CNewFileSelector* make(CFrame* owner, Style kind)
    {
        return new ScriptedSelector(owner, kind);
    }

protected:
    // Records the dialog's settings. With no answer set it cancels; otherwise it adds the answer
    // to selected and reports success, as a user choosing that file would.
    bool runModalInternal() override
    {
        ++script.runs;
        script.title = getTitle();
        script.initialDirectory = getInitialDirectory();
        script.saveName = getDefaultSaveName();
        script.style = getStyle();
        script.extensions.clear();
        // Each filter is recorded as its description, a space and its extension, as in "JRQ Bank
        // jrb".
        for (const CFileExtension& extension : getExtensions())
            script.extensions.push_back(std::string(extension.getDescription()) + " " +
                                        extension.getExtension());
        if (script.answer.empty())
            return false;
        selected.push_back(script.answer);
        return true;
    }
};

class PresetBarTest : public ::testing::Test, public EditorFixture {
protected:
    void SetUp() override
    {
        // The script is global, so it is cleared before each test. The factory is installed before
        // open, so every dialog the editor runs is scripted.
        script = {};
        CNewFileSelector::setPlatformFactory(&ScriptedSelector::make);
        ASSERT_TRUE(open());
    }
    void TearDown() override { CNewFileSelector::setPlatformFactory(nullptr); }

    // The centre of a bar control, in window coordinates.
    CPoint at(int32_t tagOffset) const
    {
        const CRect& size = editor->getBarControl(tagOffset)->getViewSize();
        return CPoint((size.left + size.right) / 2, (size.top + size.bottom) / 2);
    }
    void clickBar(int32_t tagOffset, int32_t buttons = kLButton)
    {
        const CPoint where = at(tagOffset);
        click(where.x, where.y, buttons);
    }
    int32_t current() { return effect->getCurrentProgramIndex(); }
    std::string name(int32_t program) { return effect->programBank().name(program).data(); }
    std::string field() { return editor->getNameField()->getText(); }

    // Temporary folder for the bank and preset files the file test writes.
    test::TempFolder folder;
};

TEST_F(PresetBarTest, ThirteenControlsAlongTheBottomWithTheirTags)
{
    for (const layout::PresetControlSpec& layoutEntry : layout::kPresetBarControls) {
        CControl* control = editor->getBarControl(layoutEntry.tagOffset);
        // Each bar control's tag is kPresetBase plus its offset, and it is a direct child of the
        // frame, so it is reachable from either page.
        ASSERT_NE(control, nullptr) << layoutEntry.use;
        EXPECT_EQ(control->getTag(), kPresetBase + layoutEntry.tagOffset) << layoutEntry.use;
        EXPECT_TRUE(frame()->isChild(control)) << layoutEntry.use;
    }
    // The name field: the row's centre, font size + 4 high.
    EXPECT_EQ(editor->getNameField()->getViewSize(),
              CRect(175, kHeight - 16 - 0.5, 292, kHeight - 16 + 14.5));
    EXPECT_EQ(field(), name(0));
    COptionMenu* menu = editor->getProgramMenu();
    // All 30 programs appear, in two columns of 15.
    EXPECT_EQ(menu->getNbEntries(), 30);
    EXPECT_EQ(menu->getNbItemsPerColumn(), 15);
    EXPECT_STREQ(menu->getEntry(29)->getTitle(), name(29).c_str());
}

TEST_F(PresetBarTest, TheRockerStepsWithinTheBank)
{
    const CRect& rocker = editor->getBarControl(layout::kStepTag)->getViewSize();
    click(rocker.left + 3, rocker.top + 7); // left half at program 0: stays, loads it again
    EXPECT_EQ(current(), 0);
    // The right half steps forward, and the name field and the menu follow the new program.
    click(rocker.right - 3, rocker.top + 7);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(field(), name(1));
    EXPECT_EQ(editor->getProgramMenu()->getCurrentIndex(), 1);
    effect->setCurrentProgram(29);
    // Events are cleared so the search below sees only this click at the last program. The program
    // stays at 29 and a display update is still sent.
    host.events.clear();
    click(rocker.right - 3, rocker.top + 7);
    EXPECT_EQ(current(), 29);
    EXPECT_NE(std::find(host.events.begin(), host.events.end(), "display"), host.events.end());
}

TEST_F(PresetBarTest, ChoosingFromTheMenuLoadsTheProgramAndMovesTheControls)
{
    COptionMenu* menu = editor->getProgramMenu();
    // The menu's value is its entry index; valueChanged is called directly, as the menu would call
    // it on a pick.
    menu->setValue(5.0f);
    editor->valueChanged(menu);
    EXPECT_EQ(current(), 5);
    EXPECT_EQ(field(), name(5));
    EXPECT_EQ(menu->getCurrentIndex(), 5);
    // After the load, the drive control, the parameter and bank entry 5 all agree.
    EXPECT_EQ(control(kDrive)->getValue(), parameter(kDrive));
    EXPECT_EQ(effect->programBank().value(5, kDrive), parameter(kDrive));
}

TEST_F(PresetBarTest, RenamingKeepsTheFirstTwentyFourCharacters)
{
    const CPoint where = at(layout::kRenameTag);
    click(where.x, where.y);
    // type clears the field with backspaces first and ends with Enter, so the whole 30-character
    // string is committed. Only the first 24 characters, through X, survive.
    type("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(name(0), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_STREQ(editor->getProgramMenu()->getCurrent()->getTitle(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(field(), "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(PresetBarTest, LabelsStoreTheDefaultsOnADoubleClickAndClearThemWithCtrl)
{
    SettingsStore& store = effect->settingsStore();
    // The buffer is sized to a bank record; readBinary reports whether the value is stored, which
    // is all that is checked.
    std::vector<std::byte> record(effect->bankLayout().bankRecordSize());
    const std::string key = "SOFTWARE\\Quvox\\Orvalon20";
    clickBar(layout::kDefaultBankTag); // a single click does nothing
    EXPECT_FALSE(store.readBinary(key, "DefaultBank", record));
    // A double-click stores the bank as the default; adding Control removes it.
    clickBar(layout::kDefaultBankTag, kLButton | kDoubleClick);
    EXPECT_TRUE(store.readBinary(key, "DefaultBank", record));
    clickBar(layout::kDefaultBankTag, kLButton | kDoubleClick | kControl);
    EXPECT_FALSE(store.readBinary(key, "DefaultBank", record));

    std::vector<std::byte> preset(effect->bankLayout().presetRecordSize());
    clickBar(layout::kDefaultPresetTag, kLButton | kDoubleClick);
    EXPECT_TRUE(store.readBinary(key, "DefaultPreset", preset));
}

TEST_F(PresetBarTest, MemoriesStoreAndRecallTheCurrentProgram)
{
    effect->setParameter(kKnee, 0.2f);
    // Memory A holds knee 0.2 and B holds 0.9; recalling each moves both the parameter and the
    // control.
    clickBar(layout::kStoreMemoATag);
    effect->setParameter(kKnee, 0.9f);
    clickBar(layout::kStoreMemoBTag);
    clickBar(layout::kRecallMemoATag);
    EXPECT_FLOAT_EQ(parameter(kKnee), 0.2f);
    EXPECT_FLOAT_EQ(control(kKnee)->getValue(), 0.2f);
    clickBar(layout::kRecallMemoBTag);
    EXPECT_FLOAT_EQ(parameter(kKnee), 0.9f);
}

TEST_F(PresetBarTest, FilesGoThroughTheDialogWithTheirTitlesAndFilters)
{
    const std::string bankPath = (folder.path() / "mine.jrb").string();
    effect->setParameter(kKnee, 0.3f);
    // The answer path is where the save writes, so the file must exist afterwards.
    script.answer = bankPath;
    clickBar(layout::kSaveBankTag);
    EXPECT_EQ(script.title, "Save bank");
    EXPECT_EQ(script.style, CNewFileSelector::kSelectSaveFile);
    EXPECT_EQ(script.extensions, (std::vector<std::string>{"JRQ Bank jrb"}));
    ASSERT_TRUE(std::filesystem::exists(bankPath));

    effect->setParameter(kKnee, 0.8f);
    // Loading the bank saved at knee 0.3 undoes the later 0.8 on both the parameter and the knob.
    clickBar(layout::kLoadBankTag);
    EXPECT_EQ(script.title, "Load bank");
    EXPECT_EQ(script.style, CNewFileSelector::kSelectFile);
    EXPECT_FLOAT_EQ(parameter(kKnee), 0.3f);
    EXPECT_FLOAT_EQ(control(kKnee)->getValue(), 0.3f);
    // The next dialog opens where the last file was.
    EXPECT_EQ(std::filesystem::path(script.initialDirectory), folder.path() / "");

    // A right click on load bank opens the endian-reversed variant. On load preset, Shift added to
    // the right button gives the plain dialog, as the title shows.
    clickBar(layout::kLoadBankTag, kRButton);
    EXPECT_EQ(script.title, "Load bank (endian-reversed)");
    clickBar(layout::kLoadPresetTag, kRButton | kShift); // not the right button alone
    EXPECT_EQ(script.title, "Load preset");

    const std::string presetPath = (folder.path() / "one.jrq").string();
    script.answer = presetPath;
    clickBar(layout::kSavePresetTag, kRButton); // a right click saves normally
    EXPECT_EQ(script.title, "Save preset");
    EXPECT_EQ(script.extensions, (std::vector<std::string>{"JRQ Preset jrq"}));
    EXPECT_TRUE(std::filesystem::exists(presetPath));
    clickBar(layout::kSaveBankTag);
    // The save dialog proposes the name of the bank file used last.
    EXPECT_EQ(script.saveName, "mine.jrb");

    // A cancelled dialog changes nothing.
    script.answer.clear();
    effect->setParameter(kKnee, 0.6f);
    clickBar(layout::kLoadPresetTag);
    // With no answer the dialog returns false, so the knee set to 0.6 stays.
    EXPECT_FLOAT_EQ(parameter(kKnee), 0.6f);
}

TEST_F(PresetBarTest, TheBarWorksOnTheSettingsPage)
{
    // The click leaves the main page, checked before stepping, so the rocker is used from the
    // settings page.
    click(300, 185);
    ASSERT_FALSE(onMainPage());
    const CRect& rocker = editor->getBarControl(layout::kStepTag)->getViewSize();
    click(rocker.right - 3, rocker.top + 7);
    EXPECT_EQ(current(), 1);
}

} // namespace
} // namespace jrq::testing
