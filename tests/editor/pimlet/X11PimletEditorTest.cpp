// JRQ Pimlet in a real X window, as a host shows it: the module loaded from its file, its
// editor opened as a child of the host's window and idled every 50 ms, Drive dragged, the
// Link toggle, a meter and the logo plate clicked through XTest. The engine takes the
// values, the host sees the gestures of its own parameters only, and both pages are
// photographed. Runs under Xvfb; the screenshots are kept.
// GoogleTest and the layout come before Xlib, whose macros (None, Bool) would break them.
#include <gtest/gtest.h>

#include "../../support/PluginWindowTest.h"
#include "../../support/SettingsSandbox.h"
#include "layout/pimlet/PimletLayout.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include "X11TestHost.h"

namespace jrq::testing {
namespace {

using namespace jrq::pimlet;
namespace tags = layout::pimlet;

class X11PimletEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!host.ready())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        openPlugin(JRQ_PIMLET_PLUGIN, library, plugin);
    }
    void idleFor(int ms) { idleEditorFor(*plugin, ms); }
    static std::pair<int, int> centreOf(int32_t tag)
    {
        return mainControlCentre(layout::kPimletLayout, tag);
    }

    SettingsSandbox sandbox;
    X11Host host{tags::kWidth, tags::kHeight};
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
};

TEST_F(X11PimletEditorTest, DriveLinkAMeterAndTheLogoPlateWorkInARealWindow)
{
    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 376);
    plugin->setParameter(KnobMode, 1.0f); // linear knobs: up raises the value
    plugin->setParameter(Drive, 0.5f);
    const Window parent = host.makeWindow(40, 40);
    ASSERT_TRUE(plugin->openEditor(reinterpret_cast<void*>(static_cast<uintptr_t>(parent))));
    EXPECT_EQ(host.childCount(parent), 1);
    idleFor(300);
    const auto main = host.screenshot(parent, "Pimlet-x11-main");
    // The meter face is cream, the name field its own light blue.
    EXPECT_GT(red(pixel(main, 121, 70)), 200u);
    EXPECT_EQ(pixel(main, 184, 367), 0xd1e3eeu);

    // Drive: 30 pixels up is a tenth of its range.
    const auto [driveX, driveY] = centreOf(Drive);
    host.dragFrom(parent, driveX, driveY, driveX, driveY - 30);
    idleFor(200);
    EXPECT_NEAR(plugin->getParameter(Drive), 0.6f, 0.01f);
    const float linkBefore = plugin->getParameter(Link);
    const auto [linkX, linkY] = centreOf(Link);
    host.clickAt(parent, linkX, linkY);
    idleFor(200);
    EXPECT_EQ(plugin->getParameter(Link), linkBefore == 0.0f ? 1.0f : 0.0f);
    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{Drive, Link}));
    EXPECT_EQ(plugin->recorder().endEdits(), (std::vector<int32_t>{Drive, Link}));
    const auto automations = plugin->recorder().automations();
    ASSERT_FALSE(automations.empty());
    EXPECT_EQ(automations.back(), (host::Automation{Link, plugin->getParameter(Link)}));

    // A click on the left meter stores its level (at rest: nothing is playing) as parameter
    // 17, not as automation.
    plugin->setParameter(Reserved17, 0.75f);
    host.clickAt(parent, 100, 60);
    idleFor(100);
    EXPECT_NE(plugin->getParameter(Reserved17), 0.75f);
    EXPECT_EQ(plugin->recorder().automations().size(), automations.size());

    // The logo plate brings up the settings page; the host is not told.
    const auto [logoX, logoY] = centreOf(tags::kLogoPlate);
    host.clickAt(parent, logoX, logoY);
    idleFor(200);
    const auto settings = host.screenshot(parent, "Pimlet-x11-settings");
    EXPECT_LT(red(pixel(settings, 121, 70)), 100u) << "the settings page is not up";
    EXPECT_EQ(plugin->recorder().automations().size(), automations.size());
    EXPECT_EQ(pixel(settings, 184, 367), 0xd1e3eeu) << "the preset bar stays";
    plugin->closeEditor();
    EXPECT_EQ(host.childCount(parent), 0);
}

} // namespace
} // namespace jrq::testing
