// The common editor in a real X window, as a host shows it: the test module loaded from its
// file, the editor opened in the host's window and idled every 50 ms, a knob dragged and a
// toggle clicked through XTest. The effect takes both values and the host sees each
// gesture bracketed by begin and end edit. Runs under Xvfb; the screenshots are kept.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "../support/SettingsSandbox.h"
#include "TestLayout.h"
#include "X11TestHost.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <chrono>
#include <thread>

namespace jrq::testing {
namespace {

using namespace test_layout;

constexpr int kKneeX = 114, kKneeY = 34;    // the Knee knob's centre
constexpr int kToggleX = 30, kToggleY = 20; // the Process toggle

class X11LayoutEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!host.ready())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        std::string error;
        library = host::PluginLibrary::open(JRQ_TEST_EDITOR_PLUGIN, error);
        ASSERT_TRUE(library) << error;
        plugin = host::PluginInstance::create(*library);
        ASSERT_TRUE(plugin);
        plugin->prepare(44100.0f, 512);
    }
    void idleFor(int ms)
    {
        for (int elapsed = 0; elapsed < ms; elapsed += 50) {
            plugin->idleEditor();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    SettingsSandbox sandbox;
    X11Host host{kWidth, kHeight};
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
};

TEST_F(X11LayoutEditorTest, ADragAndAClickReachTheEffectBracketedForTheHost)
{
    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_TRUE(plugin->effect()->flags & vst2::effFlagsHasEditor);
    plugin->setParameter(kKnobMode, 1.0f); // linear knobs: up raises the value
    plugin->setParameter(kKnee, 0.5f);
    const Window parent = host.makeWindow(50, 50);
    ASSERT_TRUE(plugin->openEditor(reinterpret_cast<void*>(static_cast<uintptr_t>(parent))));
    idleFor(300);
    const auto opened = host.screenshot(parent, "layout-editor-opened");
    EXPECT_NE(pixel(opened, 5, 5), 0u) << "the background was not drawn";

    host.dragFrom(parent, kKneeX, kKneeY, kKneeX, kKneeY - 30); // a tenth of the range
    idleFor(200);
    EXPECT_NEAR(plugin->getParameter(kKnee), 0.6f, 0.01f);
    const float process = plugin->getParameter(kProcess);
    host.clickAt(parent, kToggleX, kToggleY);
    idleFor(200);
    EXPECT_EQ(plugin->getParameter(kProcess), process == 0.0f ? 1.0f : 0.0f);

    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{kKnee, kProcess}));
    EXPECT_EQ(plugin->recorder().endEdits(), (std::vector<int32_t>{kKnee, kProcess}));
    const auto automations = plugin->recorder().automations();
    ASSERT_FALSE(automations.empty());
    EXPECT_EQ(automations.back().index, kProcess);
    host.screenshot(parent, "layout-editor-changed");

    // The logo plate shows the settings page; the preset bar stays.
    host.clickAt(parent, 300, 185);
    idleFor(150);
    host.screenshot(parent, "layout-editor-settings");
    plugin->closeEditor();
}

} // namespace
} // namespace jrq::testing
