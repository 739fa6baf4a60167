// The Linux file selector against stand-in dialog programs put on the PATH: what they are
// given on their command line and in their environment, and what is read back.
#include "gui/dialogs/CZenityFileSelector.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace jrq {
namespace {

namespace fs = std::filesystem;

// A folder with stand-in dialogs that becomes the whole PATH for the test.
class DialogPath : public ::testing::Test {
protected:
    // The folder name carries the process id, so two test processes running at once never share
    // scripts or the files those scripts write.
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("jrq-dialogs-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // PATH becomes this folder alone, so a zenity or kdialog installed on the machine is never
        // found; the test with no scripts relies on that.
        setenv("PATH", folder.c_str(), 1);
        // A library path the dialog must not inherit: the save test expects the script to see this
        // variable unset.
        setenv("LD_LIBRARY_PATH", "/host/private/libs", 1);
    }
    // Puts PATH back from the saved copy and drops the library path before deleting the folder
    // with the scripts and the files they wrote.
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        unsetenv("LD_LIBRARY_PATH");
        fs::remove_all(folder);
    }

    // A dialog that writes its arguments (one per line) and its LD_LIBRARY_PATH into
    // files, prints output and exits with exitCode.
    void addDialog(const char* name, const std::string& output, int exitCode)
    {
        const fs::path script = folder / name;
        // Each argument goes on its own line, so "Save Preset" stays whole.
        // ${LD_LIBRARY_PATH-unset} gives "unset" only when the variable is absent, not when it is
        // empty. The C++ text "\\n" reaches printf as \n, which printf turns into a newline. The
        // output sits inside single quotes, so it must not hold a quote.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << (folder / "arguments").string() << "'\n"
                              << "printf '%s' \"${LD_LIBRARY_PATH-unset}\" > '"
                              << (folder / "library-path").string() << "'\n"
                              << "printf '" << output << "'\n"
                              << "exit " << exitCode << "\n";
        // owner_all includes execute permission, which the selector needs to run the script.
        fs::permissions(script, fs::perms::owner_all);
    }
    std::string written(const char* file) const
    {
        std::stringstream text;
        text << std::ifstream(folder / file).rdbuf();
        return text.str();
    }

    // Set in SetUp and read in TearDown; folder also locates the arguments and library-path files
    // for written().
    fs::path folder;
    std::string savedPath;
};

using Selector = std::unique_ptr<CNewFileSelector, void (*)(CNewFileSelector*)>;
// The deleter calls forget() instead of delete, which is how the save test releases its selector
// by hand; unique_ptr never calls the deleter on a null result.
Selector makeSelector(CNewFileSelector::Style style)
{
    return Selector(CZenityFileSelector::create(nullptr, style),
                    [](CNewFileSelector* s) { s->forget(); });
}

// The fixture's PATH holds neither script, so create returns null.
TEST_F(DialogPath, WithoutZenityOrKdialogNoSelectorIsMade)
{
    EXPECT_EQ(CZenityFileSelector::create(nullptr, CNewFileSelector::kSelectFile), nullptr);
}

TEST_F(DialogPath, ZenitySaveDialogGetsItsSettingsAndAClearedLibraryPath)
{
    // The script prints the path plus a newline; the selector hands it back without the newline.
    addDialog("zenity", "/home/user/My Presets/new.fxp\\n", 0);
    // This kdialog would fail, so success shows that zenity was picked.
    addDialog("kdialog", "", 1); // zenity is preferred
    auto* selector = CZenityFileSelector::create(nullptr, CNewFileSelector::kSelectSaveFile);
    ASSERT_NE(selector, nullptr);
    selector->setTitle("Save Preset");
    selector->setInitialDirectory("/home/user/My Presets");
    selector->setDefaultSaveName("new.fxp");
    selector->addFileExtension(CFileExtension("Bank", "fxb"));
    selector->setDefaultExtension(CFileExtension("Preset", "fxp"));

    ASSERT_TRUE(selector->runModal());
    ASSERT_EQ(selector->getNumSelectedFiles(), 1);
    EXPECT_STREQ(selector->getSelectedFile(0), "/home/user/My Presets/new.fxp");
    // --filename joins the initial directory and the default save name. The default extension's
    // filter comes first, then the added ones, then a catch-all filter.
    EXPECT_EQ(written("arguments"), "--file-selection\n--title=Save Preset\n--save\n"
                                    "--filename=/home/user/My Presets/new.fxp\n"
                                    "--file-filter=Preset | *.fxp\n--file-filter=Bank | *.fxb\n"
                                    "--file-filter=All files | *\n");
    // "unset" means the variable was absent from the dialog's environment, not just empty.
    EXPECT_EQ(written("library-path"), "unset");
    selector->forget();
}

TEST_F(DialogPath, CancelledOrSilentDialogChoosesNothing)
{
    // A path printed with exit code 1 counts as cancelled, and exit 0 with no output chooses
    // nothing. Each pass rewrites the zenity script before making a new selector.
    for (const auto& [output, exitCode] : {std::pair{"/tmp/a.fxp\\n", 1}, std::pair{"", 0}}) {
        addDialog("zenity", output, exitCode);
        const Selector selector = makeSelector(CNewFileSelector::kSelectFile);
        ASSERT_TRUE(selector);
        EXPECT_FALSE(selector->runModal());
        EXPECT_EQ(selector->getNumSelectedFiles(), 0);
        // Asking for index 0 when nothing is selected gives null.
        EXPECT_EQ(selector->getSelectedFile(0), nullptr);
    }
}

TEST_F(DialogPath, KdialogServesWhenZenityIsMissing)
{
    // With multiple selection each output line is one file, so this output gives two files.
    addDialog("kdialog", "/tmp/one.fxb\\n/tmp/two.fxb\\n", 0);
    const Selector selector = makeSelector(CNewFileSelector::kSelectFile);
    ASSERT_TRUE(selector);
    selector->setTitle("Load Bank");
    selector->setInitialDirectory("/tmp");
    selector->addFileExtension(CFileExtension("Bank", "fxb"));
    selector->setAllowMultiFileSelection(true);

    ASSERT_TRUE(selector->runModal());
    ASSERT_EQ(selector->getNumSelectedFiles(), 2);
    EXPECT_STREQ(selector->getSelectedFile(1), "/tmp/two.fxb");
    // kdialog gets its title as a separate argument, its start folder with a trailing slash and
    // its filter as "pattern|name".
    EXPECT_EQ(written("arguments"), "--title\nLoad Bank\n--multiple\n--separate-output\n"
                                    "--getopenfilename\n/tmp/\n*.fxb|Bank\n");
}

} // namespace
} // namespace jrq
