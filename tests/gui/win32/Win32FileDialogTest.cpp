// The common file dialogs run for real: a thread timer, which fires inside the dialog's
// own message loop, types a name into the dialog and confirms it, as a user would.
#include "gui/dialogs/CWin32FileSelector.h"
#include "gui/win32/Win32Text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace jrq {
namespace {

// The file-name field of the explorer-style dialogs (a combo box with an edit inside).
constexpr int kFileNameComboId = 0x47c;

std::wstring typedName;
int attemptsLeft = 0;

BOOL CALLBACK confirmIfDialog(HWND window, LPARAM found)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    if (!typedName.empty())
        SetDlgItemTextW(window, kFileNameComboId, typedName.c_str());
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

void CALLBACK answerDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    bool found = false;
    EnumThreadWindows(GetCurrentThreadId(), confirmIfDialog, reinterpret_cast<LPARAM>(&found));
    if (found || --attemptsLeft <= 0)
        KillTimer(nullptr, timer);
}

// Runs the selector while the timer answers its dialog with name.
bool runAnswered(CNewFileSelector& selector, const std::wstring& name)
{
    typedName = name;
    attemptsLeft = 100; // 100 x 50 ms: bounds a dialog that never appears
    SetTimer(nullptr, 0, 50, answerDialog);
    return selector.runModal();
}

class Win32FileDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"jrq-dialog-test";
        CreateDirectoryW(folder.c_str(), nullptr);
        existing = folder + L"\\chosen.jrq";
        HANDLE file = CreateFileW(existing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        CloseHandle(file);
        GetCurrentDirectoryW(MAX_PATH, workingFolder);
    }
    void TearDown() override
    {
        DeleteFileW(existing.c_str());
        RemoveDirectoryW(folder.c_str());
    }

    std::wstring folder;
    std::wstring existing;
    wchar_t workingFolder[MAX_PATH] = {};
};

TEST_F(Win32FileDialog, OpenGivesTheChosenPathAndLeavesTheWorkingFolder)
{
    CNewFileSelector* selector = CWin32FileSelector::create(nullptr, CNewFileSelector::kSelectFile);
    ASSERT_NE(selector, nullptr);
    selector->setTitle("Load preset");
    selector->setInitialDirectory(narrowToUtf8(folder).c_str());
    selector->addFileExtension(CFileExtension("Preset file", "jrq"));
    ASSERT_TRUE(runAnswered(*selector, L"chosen.jrq"));
    ASSERT_EQ(selector->getNumSelectedFiles(), 1);
    EXPECT_EQ(widenText(selector->getSelectedFile(0)), existing);
    wchar_t now[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, now);
    EXPECT_STREQ(now, workingFolder) << "the dialog must not move the working folder";
    selector->forget();
}

TEST_F(Win32FileDialog, SaveStartsFromTheDefaultNameAndAddsTheDefaultExtension)
{
    CNewFileSelector* selector =
        CWin32FileSelector::create(nullptr, CNewFileSelector::kSelectSaveFile);
    ASSERT_NE(selector, nullptr);
    selector->setInitialDirectory(narrowToUtf8(folder).c_str());
    selector->setDefaultSaveName("new preset");
    selector->setDefaultExtension(CFileExtension("Preset file", "jrq"));
    ASSERT_TRUE(runAnswered(*selector, L"")); // confirms the name offered
    ASSERT_EQ(selector->getNumSelectedFiles(), 1);
    EXPECT_EQ(widenText(selector->getSelectedFile(0)), folder + L"\\new preset.jrq");
    selector->forget();
}

} // namespace
} // namespace jrq
