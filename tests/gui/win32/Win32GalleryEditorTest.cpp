// The test plug-in's gallery editor as a host shows it under wine: the DLL loaded, its
// editor opened in the host's window, its pictures read from the DLL's resources and drawn
// with GDI+, a click reaching the host as automation, and open, close, open again.
#include "../../support/PluginWindowTest.h"
#include "Win32TestWindows.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace jrq {
namespace {

using namespace jrq::testing;

// Runs the test plug-in's editor inside one host window that the whole suite shares, from
// SetUpTestSuite to TearDownTestSuite. Each test loads a fresh library and instance, opens the
// editor as a child of that window, and pumps ticks. It then captures pixels and sends mouse
// messages. Finally it checks the recorded automation and how many child windows remain. TearDown
// releases the instance before its library.
constexpr int kOnOffX = 110, kOnOffY = 60; // the gallery's process button

// The pixel is read as 0xAARRGGBB, so red is bits 16 to 23. For example, a pixel of 0xff59....
// gives 0x59, which is 89.
uint32_t red(uint32_t rgb)
{
    return (rgb >> 16) & 0xff;
}
uint32_t green(uint32_t rgb)
{
    return (rgb >> 8) & 0xff;
}

// Walks the sibling chain from the first direct child. A window with no children gives 0.
int childWindowCount(HWND parent)
{
    int count = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ++count;
    return count;
}

class Win32GalleryEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { host = new HostWindow; }
    static void TearDownTestSuite()
    {
        delete host;
        host = nullptr;
    }
    void SetUp() override { openPlugin(JRQ_TESTGAIN_PLUGIN, library, plugin); }
    void TearDown() override
    {
        plugin.reset();
        library.reset();
    }
    static HostWindow* host;
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
};

HostWindow* Win32GalleryEditor::host = nullptr;

TEST_F(Win32GalleryEditor, DrawsItsPicturesAndAClickReachesTheHost)
{
    int width = 0;
    int height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    ASSERT_TRUE(plugin->openEditor(host->window));
    // The editor is taken to be the host's first child window.
    const HWND editor = GetWindow(host->window, GW_CHILD);
    ASSERT_NE(editor, nullptr);
    runTicks(editor, 3);
    const auto before = capture(editor, width, height, L"win32-gallery.png");
    // The capture is row-major with the editor's own width from editorSize. The tolerance of 3
    // around 89 allows small rendering differences.
    EXPECT_NEAR(static_cast<int>(red(before[kOnOffY * width + kOnOffX])), 89, 3)
        << "the off button was not drawn";

    // SendMessageW returns only after the window procedure has handled the message. The recorder
    // is therefore read after both the down and the up have been processed.
    SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kOnOffX, kOnOffY));
    SendMessageW(editor, WM_LBUTTONUP, 0, MAKELPARAM(kOnOffX, kOnOffY));
    const auto automations = plugin->recorder().automations();
    ASSERT_FALSE(automations.empty());
    // The click should set parameter 0 to 1.0.
    EXPECT_EQ(automations.back(), (host::Automation{0, 1.0f}));

    runTicks(editor, 3);
    const auto after = capture(editor, width, height, L"win32-gallery-clicked.png");
    EXPECT_GT(green(after[kOnOffY * width + kOnOffX]), 150u) << "the button was not redrawn on";
    plugin->closeEditor();
    EXPECT_EQ(childWindowCount(host->window), 0);
}

TEST_F(Win32GalleryEditor, OpensAgainAfterCloseAndOnASecondOpen)
{
    ASSERT_TRUE(plugin->openEditor(host->window));
    plugin->closeEditor();
    ASSERT_TRUE(plugin->openEditor(host->window));
    ASSERT_TRUE(plugin->openEditor(host->window));
    // Two opens in a row must leave exactly one child, not two.
    EXPECT_EQ(childWindowCount(host->window), 1) << "a second open replaces the first window";
    plugin->closeEditor();
    EXPECT_EQ(childWindowCount(host->window), 0);
}

} // namespace
} // namespace jrq
