// The test plug-in's editor in real X windows, the way a host shows it: loaded from its
// file, opened in a parent window, idled every 50 ms, clicked and typed at through XTest,
// photographed with XGetImage. Runs under Xvfb (see CMakeLists.txt); the screenshots are
// kept under the build folder.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "../support/SettingsSandbox.h"
#include "X11TestHost.h"
#include "gui/gallery/GalleryArtwork.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace jrq::testing {
namespace {

using gallery::kEditorHeight;
using gallery::kEditorWidth;

constexpr int kOnOffX = 110, kOnOffY = 60; // the process button
constexpr int kMixX = 200, kMixY = 190;    // the mix text field
constexpr int kToneX = 80, kToneY = 190;   // the tone menu; its list opens above it
constexpr int kListX = 30, kFirstEntryY = 115, kLastEntryY = 173;

class X11EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!host.ready())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        std::string error;
        library = host::PluginLibrary::open(JRQ_TESTGAIN_PLUGIN, error);
        ASSERT_TRUE(library) << error;
    }
    std::unique_ptr<host::PluginInstance> makeInstance()
    {
        auto instance = host::PluginInstance::create(*library);
        if (instance)
            instance->prepare(44100.0f, 512);
        return instance;
    }
    // Idles the editors the way a host does: every 50 ms, for about ms milliseconds.
    static void idleFor(std::initializer_list<host::PluginInstance*> instances, int ms = 300)
    {
        for (int elapsed = 0; elapsed < ms; elapsed += 50) {
            for (host::PluginInstance* instance : instances)
                instance->idleEditor();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    static void* asParent(Window window)
    {
        return reinterpret_cast<void*>(static_cast<uintptr_t>(window));
    }

    SettingsSandbox sandbox;
    X11Host host{kEditorWidth, kEditorHeight};
    std::unique_ptr<host::PluginLibrary> library;
};

TEST_F(X11EditorWindowTest, DrawsAndAClickReachesTheHostAsAutomation)
{
    auto plugin = makeInstance();
    ASSERT_TRUE(plugin);
    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, kEditorWidth);
    EXPECT_EQ(height, kEditorHeight);
    const Window parent = host.makeWindow(50, 50);
    ASSERT_TRUE(plugin->openEditor(asParent(parent)));
    EXPECT_EQ(host.childCount(parent), 1);
    idleFor({plugin.get()});

    const auto before = host.screenshot(parent, "editor-opened");
    EXPECT_NE(pixel(before, 5, 5), 0u) << "the background was not drawn";
    EXPECT_NEAR(red(pixel(before, kOnOffX, kOnOffY)), 89, 3) << "the off button was not drawn";

    host.clickAt(parent, kOnOffX, kOnOffY);
    idleFor({plugin.get()});
    EXPECT_EQ(plugin->getParameter(0), 1.0f);
    const auto automations = plugin->recorder().automations();
    ASSERT_FALSE(automations.empty());
    EXPECT_EQ(automations.back(), (host::Automation{0, 1.0f}));
    EXPECT_EQ(plugin->recorder().beginEdits(), std::vector<int32_t>{0});
    EXPECT_EQ(plugin->recorder().endEdits(), std::vector<int32_t>{0});

    const auto after = host.screenshot(parent, "editor-clicked");
    const uint32_t lit = pixel(after, kOnOffX, kOnOffY);
    EXPECT_GT(green(lit), 150u) << "the button was not redrawn on";

    // Typing into the text field: the editor takes the keyboard focus while it edits.
    host.clickAt(parent, kMixX, kMixY);
    idleFor({plugin.get()}, 100);
    host.typeKeys({XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_4, XK_0, XK_Return});
    idleFor({plugin.get()});
    EXPECT_FLOAT_EQ(plugin->getParameter(4), 0.4f);
    host.screenshot(parent, "editor-typed");

    // The tone menu's list draws over the editor and takes the next click.
    host.clickAt(parent, kToneX, kToneY);
    idleFor({plugin.get()});
    const auto menu = host.screenshot(parent, "editor-menu-open");
    EXPECT_EQ(pixel(menu, kListX, kFirstEntryY), 0xf0f0f0u) << "the list was not drawn";
    host.clickAt(parent, kListX, kLastEntryY);
    idleFor({plugin.get()});
    EXPECT_EQ(plugin->getParameter(3), 1.0f);
    EXPECT_EQ(plugin->recorder().automations().back(), (host::Automation{3, 1.0f}));
    const auto closed = host.screenshot(parent, "editor-menu-chosen");
    EXPECT_NE(pixel(closed, kListX, kFirstEntryY), 0xf0f0f0u) << "the list stayed";
    plugin->closeEditor();
    EXPECT_EQ(host.childCount(parent), 0);
}

TEST_F(X11EditorWindowTest, OpensAgainAfterCloseAndOnASecondOpen)
{
    auto plugin = makeInstance();
    ASSERT_TRUE(plugin);
    const Window parent = host.makeWindow(50, 50);
    plugin->dispatch(vst2::effEditClose); // a close without an open changes nothing
    // A parent id that names no window: the editor answers false, the host lives on.
    EXPECT_FALSE(plugin->openEditor(reinterpret_cast<void*>(uintptr_t{0x3ffffff})));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(plugin->openEditor(asParent(parent)));
        idleFor({plugin.get()}, 150);
        EXPECT_EQ(host.childCount(parent), 1);
        plugin->closeEditor();
        EXPECT_EQ(host.childCount(parent), 0);
    }
    // A host that opens twice without closing gets one window, not two.
    ASSERT_TRUE(plugin->openEditor(asParent(parent)));
    ASSERT_TRUE(plugin->openEditor(asParent(parent)));
    idleFor({plugin.get()}, 150);
    EXPECT_EQ(host.childCount(parent), 1);
    const auto image = host.screenshot(parent, "editor-reopened");
    EXPECT_NEAR(red(pixel(image, kOnOffX, kOnOffY)), 89, 3);
}

TEST_F(X11EditorWindowTest, TwoEditorsAtOnceEachGetTheirOwnClicks)
{
    auto first = makeInstance();
    auto second = makeInstance();
    ASSERT_TRUE(first && second);
    const Window firstParent = host.makeWindow(0, 0);
    const Window secondParent = host.makeWindow(400, 300);
    ASSERT_TRUE(first->openEditor(asParent(firstParent)));
    ASSERT_TRUE(second->openEditor(asParent(secondParent)));
    idleFor({first.get(), second.get()});

    host.clickAt(secondParent, kOnOffX, kOnOffY);
    idleFor({first.get(), second.get()});
    EXPECT_EQ(second->getParameter(0), 1.0f);
    EXPECT_EQ(first->getParameter(0), 0.0f);
    EXPECT_TRUE(first->recorder().automations().empty());
    EXPECT_GT(
        green(pixel(host.screenshot(secondParent, "second-editor-clicked"), kOnOffX, kOnOffY)),
        150u);
}

} // namespace
} // namespace jrq::testing
