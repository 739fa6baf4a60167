// Translation of Win32 input and texts into the widget layer's terms, and the file
// dialog's filter and result formats (the dialog itself needs a user).
#include "gui/win32/Win32Input.h"
#include "gui/dialogs/CWin32FileSelector.h"
#include "gui/win32/Win32Text.h"
#include "vst2/vst2.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace jrq {
namespace {

// A wide text with its embedded null characters (all but the literal's own terminator).
template <size_t N> std::wstring withNulls(const wchar_t (&text)[N])
{
    // Table-driven checks of pure translations: mouse flags and messages to button bits, virtual
    // keys and modifiers to host key codes, narrow text to wide and back, and the file selector's
    // filter and selection formats. The last test checks which selector modes can be created.
    // withNulls builds the string from the array length N - 1, so embedded nulls survive, where a
    // pointer-built wstring would stop at the first one.
    return std::wstring(text, N - 1);
}

TEST(Win32Input, MouseFlagsBecomeTheWholeButtonState)
{
    // Alt is passed separately because the MK_ mouse flags carry no Alt bit.
    const struct {
        uint32_t flags;
        bool alt;
        int32_t expected;
    } cases[] = {
        {MK_LBUTTON, false, kLButton},
        {MK_RBUTTON, false, kRButton},
        {MK_MBUTTON | MK_SHIFT, false, kMButton | kShift},
        {MK_LBUTTON | MK_CONTROL, true, kLButton | kControl | kAlt},
        {0, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buttonStateFromMouseFlags(c.flags, c.alt), c.expected) << c.flags;
    // Up and double-click messages map to their button, and a plain move maps to 0.
    EXPECT_EQ(buttonOfMessage(WM_RBUTTONDBLCLK), kRButton);
    EXPECT_EQ(buttonOfMessage(WM_LBUTTONUP), kLButton);
    EXPECT_EQ(buttonOfMessage(WM_MOUSEMOVE), 0);
}

TEST(Win32Input, EditingKeysMapToHostKeysAndPrintableOnesDoNot)
{
    const struct {
        uint32_t windowsKey;
        int expected;
    } cases[] = {
        {VK_BACK, vst2::VKEY_BACK},
        {VK_DELETE, vst2::VKEY_DELETE},
        {VK_RETURN, vst2::VKEY_RETURN},
        {VK_ESCAPE, vst2::VKEY_ESCAPE},
        {VK_LEFT, vst2::VKEY_LEFT},
        {VK_RIGHT, vst2::VKEY_RIGHT},
        {VK_HOME, vst2::VKEY_HOME},
        {VK_END, vst2::VKEY_END},
        {VK_SPACE, 0},
        {'A', 0},
        {VK_F1, 0},
    };
    // Space, letters and function keys give 0, meaning no host key code.
    for (const auto& c : cases)
        EXPECT_EQ(vstVirtualKey(c.windowsKey), c.expected) << c.windowsKey;
    // The argument order is shift, control, alt, as the expected masks show.
    EXPECT_EQ(vstKeyModifiers(true, true, false), vst2::MODIFIER_SHIFT | vst2::MODIFIER_CONTROL);
    EXPECT_EQ(vstKeyModifiers(false, false, true), vst2::MODIFIER_ALTERNATE);
}

TEST(Win32Text, Utf8RoundTripsAndOtherBytesAreReadAsLatin1)
{
    EXPECT_EQ(widenText("Gain 0.5"), L"Gain 0.5");
    EXPECT_EQ(widenText("\xc3\xa9t\xc3\xa9"), L"\u00e9t\u00e9");
    // Bytes that are not valid UTF-8 fall back to Latin-1, where 0xe9 on its own is é.
    EXPECT_EQ(widenText("\xe9t\xe9"), L"\u00e9t\u00e9") << "Latin-1, not UTF-8";
    EXPECT_EQ(widenText(""), L"");
    EXPECT_EQ(narrowToUtf8(L"\u00e9t\u00e9"), "\xc3\xa9t\xc3\xa9");
}

TEST(Win32FileSelector, FilterListsEachExtensionAsDescriptionAndPattern)
{
    const std::wstring filter = CWin32FileSelector::buildFilter(
        {CFileExtension("Preset file", "jrq"), CFileExtension("Bank file", "jrb")});
    // Each entry is the description plus " (*.ext)", a null, the pattern and a null. One more null
    // ends the list.
    const std::wstring expected =
        withNulls(L"Preset file (*.jrq)\0*.jrq\0Bank file (*.jrb)\0*.jrb\0\0");
    EXPECT_EQ(filter, expected);
}

TEST(Win32FileSelector, SelectionIsOnePathOrAFolderWithNames)
{
    using Paths = std::vector<std::string>;
    // A single path before the double null is one file. A folder followed by names yields each
    // name joined to the folder with a backslash.
    EXPECT_EQ(CWin32FileSelector::parseSelection(withNulls(L"C:\\a\\b.jrq\0\0")),
              Paths{"C:\\a\\b.jrq"});
    EXPECT_EQ(CWin32FileSelector::parseSelection(withNulls(L"C:\\a\0x.jrq\0y.jrq\0\0")),
              (Paths{"C:\\a\\x.jrq", "C:\\a\\y.jrq"}));
    EXPECT_EQ(CWin32FileSelector::parseSelection(withNulls(L"C:\\\0x.jrq\0\0")), Paths{"C:\\x.jrq"})
        << "a drive root already ends in a separator";
    EXPECT_EQ(CWin32FileSelector::parseSelection(withNulls(L"C:\\\u00e9t\u00e9.jrq\0")),
              Paths{"C:\\\xc3\xa9t\xc3\xa9.jrq"})
        << "paths come back as UTF-8";
    // Two nulls with no path give no selection.
    EXPECT_TRUE(CWin32FileSelector::parseSelection(std::wstring(2, L'\0')).empty());
}

TEST(Win32FileSelector, FoldersCannotBeChosenWithTheseDialogs)
{
    // Directory mode yields nullptr. File mode yields an object that is released with forget.
    EXPECT_EQ(CWin32FileSelector::create(nullptr, CNewFileSelector::kSelectDirectory), nullptr);
    CNewFileSelector* selector = CWin32FileSelector::create(nullptr, CNewFileSelector::kSelectFile);
    ASSERT_NE(selector, nullptr);
    selector->forget();
}

} // namespace
} // namespace jrq
