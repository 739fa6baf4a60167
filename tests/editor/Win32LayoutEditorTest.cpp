// The common editor in a Win32 window under wine, as a host shows the DLL: opened in the
// host's window, its pictures drawn from the DLL's resources with GDI+, a knob dragged and
// a toggle clicked through window messages. The effect takes both values and the host sees
// each gesture bracketed by begin and end edit.
#include "TestLayout.h"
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
using namespace jrq::testing::test_layout;

constexpr int kKneeX = 114, kKneeY = 34;
constexpr int kToggleX = 30, kToggleY = 20;

// Lets the editor's own timer run for a few ticks, then paints what is pending.
void runTicks(HWND editor, int ticks)
{
    int seen = 0;
    pumpUntil([&] {
        MSG message;
        if (PeekMessageW(&message, editor, WM_TIMER, WM_TIMER, PM_NOREMOVE))
            ++seen;
        return seen >= ticks;
    });
    UpdateWindow(editor);
}

TEST(Win32LayoutEditor, ADragAndAClickReachTheEffectBracketedForTheHost)
{
    HostWindow host;
    std::string error;
    auto library = host::PluginLibrary::open(JRQ_TEST_EDITOR_PLUGIN, error);
    ASSERT_TRUE(library) << error;
    auto plugin = host::PluginInstance::create(*library);
    ASSERT_TRUE(plugin);
    plugin->prepare(44100.0f, 512);
    plugin->setParameter(kKnobMode, 1.0f); // linear knobs: up raises the value
    plugin->setParameter(kKnee, 0.5f);

    int width = 0, height = 0;
    ASSERT_TRUE(plugin->editorSize(width, height));
    EXPECT_EQ(width, kWidth);
    ASSERT_TRUE(plugin->openEditor(host.window));
    const HWND editor = GetWindow(host.window, GW_CHILD);
    ASSERT_NE(editor, nullptr);
    runTicks(editor, 3);
    const auto opened = capture(editor, width, height, L"win32-layout-editor-opened.png");
    EXPECT_NE(opened[5 * width + 5], 0u) << "the background was not drawn";

    SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kKneeX, kKneeY));
    for (int dy = 6; dy <= 30; dy += 6)
        SendMessageW(editor, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(kKneeX, kKneeY - dy));
    SendMessageW(editor, WM_LBUTTONUP, 0, MAKELPARAM(kKneeX, kKneeY - 30));
    EXPECT_NEAR(plugin->getParameter(kKnee), 0.6f, 0.01f);

    const float process = plugin->getParameter(kProcess);
    SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kToggleX, kToggleY));
    SendMessageW(editor, WM_LBUTTONUP, 0, MAKELPARAM(kToggleX, kToggleY));
    EXPECT_EQ(plugin->getParameter(kProcess), process == 0.0f ? 1.0f : 0.0f);

    EXPECT_EQ(plugin->recorder().beginEdits(), (std::vector<int32_t>{kKnee, kProcess}));
    EXPECT_EQ(plugin->recorder().endEdits(), (std::vector<int32_t>{kKnee, kProcess}));
    ASSERT_FALSE(plugin->recorder().automations().empty());
    runTicks(editor, 3);
    capture(editor, width, height, L"win32-layout-editor-changed.png");
    plugin->closeEditor();
}

} // namespace
} // namespace jrq
