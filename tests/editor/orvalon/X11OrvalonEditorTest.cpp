// JRQ Orvalon2 and JRQ Orvalon in real X windows, as a host shows them: the module loaded
// from its file, its editor opened as a child of the host's window and idled every 50 ms,
// Drive dragged, a switch and the logo plate clicked through XTest. The engine takes the
// values, the host sees the gestures, and both pages are photographed. Runs under Xvfb;
// the screenshots are kept.
// GoogleTest and the layout come before Xlib, whose macros (None, Bool) would break them.
#include <gtest/gtest.h>

#include "../../support/PluginWindowTest.h"
#include "../../support/SettingsSandbox.h"
#include "OrvalonModules.h"
#include "layout/orvalon/OrvalonLayouts.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include "X11TestHost.h"

#include <X11/keysym.h>

namespace jrq::testing {
namespace {

using namespace layout::orvalon;

using Module = OrvalonModule;

class X11OrvalonEditorTest : public ::testing::TestWithParam<const Module*> {
protected:
    void SetUp() override
    {
        if (!host.ready())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        openPlugin(GetParam()->path, library, plugin);
    }
    void idleFor(int ms) { idleEditorFor(*plugin, ms); }
    // The centre of the main-page control with this tag.
    std::pair<int, int> centreOf(int32_t tag) const
    {
        return mainControlCentre(GetParam()->layout, tag);
    }
    std::string shot(const char* page) const
    {
        return std::string(GetParam()->name) + "-x11-" + page;
    }

    SettingsSandbox sandbox;
    X11Host host{kWidth, kHeight};
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
};

TEST_P(X11OrvalonEditorTest, DriveASwitchAndTheLogoPlateWorkInARealWindow)
{
    const layout::OrvalonNumbering& tags = GetParam()->tags;
    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 460);
    plugin->setParameter(tags.knobMode(), 1.0f); // linear knobs: up raises the value
    plugin->setParameter(kDrive, 0.5f);
    const Window parent = host.makeWindow(40, 40);
    ASSERT_TRUE(plugin->openEditor(reinterpret_cast<void*>(static_cast<uintptr_t>(parent))));
    EXPECT_EQ(host.childCount(parent), 1);
    idleFor(300);
    const auto main = host.screenshot(parent, shot("main"));
    // The meter face is cream, the name field its own light blue.
    const auto [meterX, meterY] = centreOf(tags.meterScale);
    EXPECT_GT(red(pixel(main, meterX, meterY - 20)), 200u);
    EXPECT_EQ(pixel(main, 184, 451), 0xd1e3eeu);

    // Drive: 30 pixels up is a tenth of its range.
    const auto [driveX, driveY] = centreOf(kDrive);
    host.dragFrom(parent, driveX, driveY, driveX, driveY - 30);
    idleFor(200);
    EXPECT_NEAR(plugin->getParameter(kDrive), 0.6f, 0.01f);
    // A switch: FAT in version 2; version 1 has none, so Mode.
    const int32_t toggle = tags.hasFat ? tags.fat : kMode;
    const float before = plugin->getParameter(toggle);
    const auto [toggleX, toggleY] = centreOf(toggle);
    host.clickAt(parent, toggleX, toggleY);
    idleFor(200);
    EXPECT_EQ(plugin->getParameter(toggle), before == 0.0f ? 1.0f : 0.0f);
    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{kDrive, toggle}));
    EXPECT_EQ(plugin->recorder().endEdits(), (std::vector<int32_t>{kDrive, toggle}));
    const auto automations = plugin->recorder().automations();
    ASSERT_FALSE(automations.empty());
    EXPECT_EQ(automations.back(), (host::Automation{toggle, plugin->getParameter(toggle)}));

    // The logo plate: the engine reports it back and the settings page comes up; the host
    // is not told (it is no parameter of its own).
    const auto [logoX, logoY] = centreOf(tags.logoPlate);
    host.clickAt(parent, logoX, logoY);
    idleFor(200);
    const auto settings = host.screenshot(parent, shot("settings"));
    EXPECT_LT(red(pixel(settings, meterX, meterY - 20)), 100u) << "the settings page is not up";
    EXPECT_EQ(plugin->recorder().automations().size(), automations.size());
    EXPECT_EQ(pixel(settings, 184, 451), 0xd1e3eeu) << "the preset bar stays";
    plugin->closeEditor();
    EXPECT_EQ(host.childCount(parent), 0);
}

// The desktop asks for twice the pixels (Xft.dpi 192): the editor opens at 200 %, and the
// same gestures, twice as long in pixels, change the same parameters by the same amounts.
class X11OrvalonEditorAtDesktopScale : public ::testing::TestWithParam<const Module*> {
protected:
    void SetUp() override
    {
        if (!host.ready())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        host.setDesktopDpi(192);
        openPlugin(GetParam()->path, library, plugin);
    }
    void TearDown() override
    {
        if (host.ready())
            host.setDesktopDpi(0);
    }
    // A main-page control's centre in window pixels at 200 %.
    std::pair<int, int> centreOf(int32_t tag) const
    {
        const auto [x, y] = mainControlCentre(GetParam()->layout, tag);
        return {2 * x, 2 * y};
    }

    SettingsSandbox sandbox;
    X11Host host{2 * kWidth, 2 * kHeight};
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
};

TEST_P(X11OrvalonEditorAtDesktopScale, OpensTwiceAsLargeAndGesturesKeepTheirAmounts)
{
    const layout::OrvalonNumbering& tags = GetParam()->tags;
    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, 900);
    EXPECT_EQ(height, 920);
    plugin->setParameter(tags.knobMode(), 1.0f); // linear knobs: up raises the value
    plugin->setParameter(kDrive, 0.5f);
    const Window parent = host.makeWindow(40, 40);
    ASSERT_TRUE(plugin->openEditor(reinterpret_cast<void*>(static_cast<uintptr_t>(parent))));
    EXPECT_EQ(host.childSize(parent), std::pair(900, 920));
    idleEditorFor(*plugin, 300);
    host.screenshot(parent, std::string(GetParam()->name) + "-x11-main-200");

    // Drive: 60 pixels up at 200 % is the 30 of 100 %, a tenth of its range.
    const auto [driveX, driveY] = centreOf(kDrive);
    host.dragFrom(parent, driveX, driveY, driveX, driveY - 60);
    idleEditorFor(*plugin, 200);
    EXPECT_NEAR(plugin->getParameter(kDrive), 0.6f, 0.01f);
    const int32_t toggle = tags.hasFat ? tags.fat : kMode;
    const float before = plugin->getParameter(toggle);
    const auto [toggleX, toggleY] = centreOf(toggle);
    host.clickAt(parent, toggleX, toggleY);
    idleEditorFor(*plugin, 200);
    EXPECT_EQ(plugin->getParameter(toggle), before == 0.0f ? 1.0f : 0.0f);
    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{kDrive, toggle}));

    // Typed entry: a double click on Drive, and 6 typed is 6 dB, as at 100 %.
    plugin->setParameter(tags.fineTune, 1.0f);
    host.clickAt(parent, driveX, driveY);
    host.clickAt(parent, driveX, driveY);
    idleEditorFor(*plugin, 100);
    host.typeKeys({XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace,
                   XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_6, XK_Return});
    idleEditorFor(*plugin, 100);
    EXPECT_NEAR(plugin->getParameter(kDrive), 0.625f, 1e-5f); // (24 + 6) / 48

    // The settings page, photographed at 200 %.
    const auto [logoX, logoY] = centreOf(tags.logoPlate);
    host.clickAt(parent, logoX, logoY);
    idleEditorFor(*plugin, 200);
    host.screenshot(parent, std::string(GetParam()->name) + "-x11-settings-200");
    plugin->closeEditor();
}

INSTANTIATE_TEST_SUITE_P(BothVersions, X11OrvalonEditorAtDesktopScale,
                         ::testing::Values(&kOrvalon2Module, &kOrvalon1Module),
                         [](const auto& module) { return std::string(module.param->name); });

INSTANTIATE_TEST_SUITE_P(BothVersions, X11OrvalonEditorTest,
                         ::testing::Values(&kOrvalon2Module, &kOrvalon1Module),
                         [](const auto& module) { return std::string(module.param->name); });

} // namespace
} // namespace jrq::testing
