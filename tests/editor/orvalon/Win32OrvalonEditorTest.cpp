// JRQ Orvalon2 and JRQ Orvalon as DLLs in Win32 windows under wine, as a host shows them:
// each editor opened in the host's window with its pictures from the DLL's own resources,
// Drive dragged, a switch and the logo plate clicked through window messages. The engine
// takes the values, the host sees the gestures, and both pages are photographed.
#include "OrvalonModules.h"
#include "layout/orvalon/OrvalonLayouts.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"
#include "vst2/vst2.h"

#include "../../support/PluginWindowTest.h"
#include "Win32TestWindows.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace jrq {
namespace {

using namespace jrq::testing;
using namespace jrq::layout::orvalon;

using Module = OrvalonModule;

// Gives the layout's main-page centre of a control as a Win32 POINT at 100 %. The scaled test
// multiplies the result by its factor.
POINT centreOf(const Module& module, int32_t tag)
{
    const auto [x, y] = mainControlCentre(module.layout, tag);
    return {x, y};
}

// For example Orvalon2-win32-main.png. The widening copies bytes one by one, which holds for ASCII
// names.
std::wstring shotName(const Module& module, const char* page)
{
    const std::string name = std::string(module.name) + "-win32-" + page + ".png";
    return std::wstring(name.begin(), name.end());
}

// Takes bits 16 to 23 of a captured pixel as the red channel.
uint32_t red(uint32_t rgb)
{
    return (rgb >> 16) & 0xff;
}

class Win32OrvalonEditor : public ::testing::TestWithParam<const Module*> {};

TEST_P(Win32OrvalonEditor, DriveASwitchAndTheLogoPlateWorkFromTheDllsOwnPictures)
{
    const Module& module = *GetParam();
    const layout::OrvalonNumbering& tags = module.tags;
    HostWindow host;
    // A 470 × 480 host window, large enough to hold the 450 × 460 editor.
    SetWindowPos(host.window, nullptr, 20, 20, 470, 480, SWP_NOZORDER);
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
    ASSERT_NO_FATAL_FAILURE(openPlugin(module.path, library, plugin));
    plugin->setParameter(tags.knobMode(), 1.0f); // linear knobs: up raises the value
    // Drive starts from a known 0.5, so the drag's effect reads as a change to about 0.6.
    plugin->setParameter(kDrive, 0.5f);

    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 460);
    ASSERT_TRUE(plugin->openEditor(host.window));
    // The editor is taken to be the host window's first child window.
    const HWND editor = GetWindow(host.window, GW_CHILD);
    ASSERT_NE(editor, nullptr);
    // Lets the editor paint before the capture.
    runTicks(editor, 3);
    const auto main = capture(editor, width, height, shotName(module, "main").c_str());
    const POINT meter = centreOf(module, tags.meterScale);
    // The capture is row-major, so (meter.y - 20) * width + meter.x samples 20 pixels above the
    // meter's centre.
    EXPECT_GT(red(main[(meter.y - 20) * width + meter.x]), 200u) << "no cream meter face";

    const POINT drive = centreOf(module, kDrive);
    SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drive.x, drive.y));
    // Drags 30 pixels upward in five 6-pixel moves; with linear knobs this raises Drive by about
    // 0.1.
    for (int dy = 6; dy <= 30; dy += 6)
        SendMessageW(editor, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drive.x, drive.y - dy));
    SendMessageW(editor, WM_LBUTTONUP, 0, MAKELPARAM(drive.x, drive.y - 30));
    EXPECT_NEAR(plugin->getParameter(kDrive), 0.6f, 0.01f);

    // Version 2 toggles FAT; version 1, which has no FAT switch, toggles Mode.
    const int32_t toggle = tags.hasFat ? tags.fat : kMode;
    const float before = plugin->getParameter(toggle);
    clickAt(editor, centreOf(module, toggle));
    EXPECT_EQ(plugin->getParameter(toggle), before == 0.0f ? 1.0f : 0.0f);
    // One begin and one end per gesture, in order: the drag first, then the click.
    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{kDrive, toggle}));
    EXPECT_EQ(plugin->recorder().endEdits(), (std::vector<int32_t>{kDrive, toggle}));
    // The count is kept so the logo click can be shown to add no automation.
    const size_t automations = plugin->recorder().automations().size();
    ASSERT_GT(automations, 0u);

    clickAt(editor, centreOf(module, tags.logoPlate));
    runTicks(editor, 3);
    const auto settings = capture(editor, width, height, shotName(module, "settings").c_str());
    // The same point on the settings page must not be the cream meter face.
    EXPECT_LT(red(settings[(meter.y - 20) * width + meter.x]), 100u) << "no settings page";
    EXPECT_EQ(plugin->recorder().automations().size(), automations);
    plugin->closeEditor();
}

// The host tells its scale ('PreS' / 'AeCs', the factor in opt): the editor reports and
// opens at that size, and gestures as long in the user's terms as at 100 % (the pixels
// times the scale) change the same parameters by the same amounts.
struct ScaledModule {
    const Module* module;
    float factor;
};

class Win32OrvalonEditorAtHostScale : public ::testing::TestWithParam<ScaledModule> {};

TEST_P(Win32OrvalonEditorAtHostScale, OpensAtTheHostsScaleAndGesturesKeepTheirAmounts)
{
    const Module& module = *GetParam().module;
    const float factor = GetParam().factor;
    // Truncates toward zero; for example, 225 × 1.5 gives 337.
    const auto scaled = [&](POINT p) {
        return POINT{static_cast<LONG>(p.x * factor), static_cast<LONG>(p.y * factor)};
    };
    const layout::OrvalonNumbering& tags = module.tags;
    HostWindow host;
    // A 920 × 940 host window holds the editor at up to 2×, that is, 900 × 920.
    SetWindowPos(host.window, nullptr, 20, 20, 920, 940, SWP_NOZORDER);
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
    ASSERT_NO_FATAL_FAILURE(openPlugin(module.path, library, plugin));
    plugin->setParameter(tags.knobMode(), 1.0f);
    plugin->setParameter(kDrive, 0.5f);
    // A return value of 1 means the editor accepted the host's scale.
    EXPECT_EQ(plugin->dispatch(vst2::effVendorSpecific, vst2::fourCharCode('P', 'r', 'e', 'S'),
                               vst2::fourCharCode('A', 'e', 'C', 's'), nullptr, factor),
              1);
    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    // Also truncated; at 1.5 this gives 675 × 690.
    EXPECT_EQ(width, static_cast<int>(450 * factor));
    EXPECT_EQ(height, static_cast<int>(460 * factor));
    ASSERT_TRUE(plugin->openEditor(host.window));
    const HWND editor = GetWindow(host.window, GW_CHILD);
    ASSERT_NE(editor, nullptr);
    RECT client{};
    GetClientRect(editor, &client);
    // The child window's client area must match the reported size exactly.
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);
    runTicks(editor, 3);
    const std::string percent = std::to_string(static_cast<int>(factor * 100));
    const std::string name = std::string(module.name) + "-win32-main-" + percent + ".png";
    capture(editor, width, height, std::wstring(name.begin(), name.end()).c_str());

    const POINT drive = scaled(centreOf(module, kDrive));
    // Six pixels times the factor; at 1.5 that is 9-pixel moves, 45 pixels in all, for the same
    // 0.1 rise as at 100 %.
    const LONG step = static_cast<LONG>(6 * factor);
    SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drive.x, drive.y));
    for (int i = 1; i <= 5; ++i)
        SendMessageW(editor, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drive.x, drive.y - i * step));
    SendMessageW(editor, WM_LBUTTONUP, 0, MAKELPARAM(drive.x, drive.y - 5 * step));
    EXPECT_NEAR(plugin->getParameter(kDrive), 0.6f, 0.01f);
    const int32_t toggle = tags.hasFat ? tags.fat : kMode;
    const float before = plugin->getParameter(toggle);
    clickAt(editor, scaled(centreOf(module, toggle)));
    EXPECT_EQ(plugin->getParameter(toggle), before == 0.0f ? 1.0f : 0.0f);
    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{kDrive, toggle}));

    clickAt(editor, scaled(centreOf(module, tags.logoPlate)));
    runTicks(editor, 3);
    const std::string settings = std::string(module.name) + "-win32-settings-" + percent + ".png";
    capture(editor, width, height, std::wstring(settings.begin(), settings.end()).c_str());
    plugin->closeEditor();
}

// Case names join module and percent, for example Orvalon2_150.
INSTANTIATE_TEST_SUITE_P(VersionsAndScales, Win32OrvalonEditorAtHostScale,
                         ::testing::Values(ScaledModule{&kOrvalon2Module, 1.5f},
                                           ScaledModule{&kOrvalon2Module, 2.0f},
                                           ScaledModule{&kOrvalon1Module, 2.0f}),
                         [](const auto& info) {
                             return std::string(info.param.module->name) + "_" +
                                    std::to_string(static_cast<int>(info.param.factor * 100));
                         });

INSTANTIATE_TEST_SUITE_P(BothVersions, Win32OrvalonEditor,
                         ::testing::Values(&kOrvalon2Module, &kOrvalon1Module),
                         [](const auto& module) { return std::string(module.param->name); });

} // namespace
} // namespace jrq
