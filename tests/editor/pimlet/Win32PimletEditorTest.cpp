// The JRQ Pimlet DLL in a Win32 window under wine, as a host shows it: the editor opened in
// the host's window, its pictures drawn from the DLL's resources with GDI+ (the bezel from
// its named PNG), Drive dragged, Link and the logo plate clicked through window messages.
// The engine takes the values, the host sees its own parameters' gestures bracketed, and
// both pages are photographed.
#include "../../support/PluginWindowTest.h"
#include "Win32TestWindows.h"
#include "layout/pimlet/PimletLayout.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace jrq {
namespace {

using namespace jrq::pimlet;
using namespace jrq::testing;
namespace tags = layout::pimlet;

POINT centreOf(int32_t tag)
{
    const auto [x, y] = mainControlCentre(layout::kPimletLayout, tag);
    return {x, y};
}

uint32_t red(uint32_t pixel)
{
    return (pixel >> 16) & 0xff;
}

TEST(Win32PimletEditor, DriveLinkAndTheLogoPlateWorkInAWin32Window)
{
    HostWindow host;
    // The host sizes its window to the editor (the shared host window starts smaller).
    SetWindowPos(host.window, nullptr, 20, 20, 450, 376, SWP_NOZORDER);
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
    ASSERT_NO_FATAL_FAILURE(openPlugin(JRQ_PIMLET_PLUGIN, library, plugin));
    plugin->setParameter(KnobMode, 1.0f); // linear knobs: up raises the value
    plugin->setParameter(Drive, 0.5f);

    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 376);
    ASSERT_TRUE(plugin->openEditor(host.window));
    const HWND editor = GetWindow(host.window, GW_CHILD);
    ASSERT_NE(editor, nullptr);
    runTicks(editor, 3);
    const auto main = capture(editor, width, height, L"Pimlet-win32-main.png");
    // The meter face is cream.
    EXPECT_GT(red(main[70 * width + 121]), 200u);

    const POINT drive = centreOf(Drive);
    SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drive.x, drive.y));
    for (int dy = 6; dy <= 30; dy += 6)
        SendMessageW(editor, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drive.x, drive.y - dy));
    SendMessageW(editor, WM_LBUTTONUP, 0, MAKELPARAM(drive.x, drive.y - 30));
    EXPECT_NEAR(plugin->getParameter(Drive), 0.6f, 0.01f);

    const float link = plugin->getParameter(Link);
    clickAt(editor, centreOf(Link));
    EXPECT_EQ(plugin->getParameter(Link), link == 0.0f ? 1.0f : 0.0f);
    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{Drive, Link}));
    EXPECT_EQ(plugin->recorder().endEdits(), (std::vector<int32_t>{Drive, Link}));
    const size_t automations = plugin->recorder().automations().size();
    ASSERT_GT(automations, 0u);

    clickAt(editor, centreOf(tags::kLogoPlate));
    runTicks(editor, 3);
    const auto settings = capture(editor, width, height, L"Pimlet-win32-settings.png");
    EXPECT_LT(red(settings[70 * width + 121]), 100u) << "the settings page is not up";
    EXPECT_EQ(plugin->recorder().automations().size(), automations);
    plugin->closeEditor();
}

} // namespace
} // namespace jrq
