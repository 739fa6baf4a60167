// The plug-ins' editors as LV2 UIs, driven in this process as a host drives them: the UI
// found through the bundle's description, instantiated with the host's window (ui:parent),
// the plug-in instance (instance access), ui:resize and ui:touch, idled through its idle
// interface, with XTest input on a real X window. The host's side records every port write,
// gesture and size the UI reports. Runs under Xvfb.
// GoogleTest and the layout come before Xlib, whose macros (None, Bool) would break them.
#include <gtest/gtest.h>

#include "../support/SettingsSandbox.h"
#include "EditorCases.h"
#include "Lv2Instance.h"
#include "lv2host/Lv2World.h"

#include "../gui/X11TestHost.h"

#include <lv2/atom/atom.h>
#include <lv2/instance-access/instance-access.h>
#include <lv2/ui/ui.h>

#include <dlfcn.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace jrq::lv2::test {
namespace {

using jrq::testing::X11Host;

struct PortWrite {
    uint32_t port;
    float value;
};

// The host's side of one UI: what the UI writes, the gestures it reports, the size it asks.
struct HostSide {
    std::vector<PortWrite> writes;
    std::vector<std::pair<uint32_t, bool>> touches;
    std::pair<int, int> size{0, 0};

    static void write(LV2UI_Controller controller, uint32_t port, uint32_t bufferSize,
                      uint32_t protocol, const void* buffer)
    {
        auto* self = static_cast<HostSide*>(controller);
        ASSERT_EQ(protocol, 0u);
        ASSERT_EQ(bufferSize, sizeof(float));
        self->writes.push_back({port, *static_cast<const float*>(buffer)});
    }
    static int resize(LV2UI_Feature_Handle handle, int width, int height)
    {
        static_cast<HostSide*>(handle)->size = {width, height};
        return 0;
    }
    static void touch(LV2UI_Feature_Handle handle, uint32_t port, bool grabbed)
    {
        static_cast<HostSide*>(handle)->touches.emplace_back(port, grabbed);
    }
    // The last value written to port, NaN when none was.
    float lastWrite(uint32_t port) const
    {
        float value = std::numeric_limits<float>::quiet_NaN();
        for (const PortWrite& w : writes)
            if (w.port == port)
                value = w.value;
        return value;
    }
};

// The features a host offers beside resize and touch.
struct Offer {
    bool parent = true;
    bool instance = true;
};

class Lv2EditorTest : public ::testing::TestWithParam<EditorCase> {
protected:
    void SetUp() override
    {
        if (!display.ready())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        plugin = world.plugin(GetParam().uri);
        ASSERT_TRUE(plugin);
        instance = std::make_unique<Lv2Instance>(world, plugin, 44100.0);
        ASSERT_TRUE(instance->ok());
        ASSERT_NO_FATAL_FAILURE(findEditor());
        parent = display.makeWindow(0, 0);
    }
    void TearDown() override
    {
        if (ui)
            descriptor->cleanup(ui);
        if (module)
            dlclose(module);
    }

    // The one UI the description names, its class and its binary, as a host finds them.
    void findEditor()
    {
        LilvUIs* uis = lilv_plugin_get_uis(plugin);
        ASSERT_EQ(lilv_uis_size(uis), 1u);
        const LilvUI* found = lilv_uis_get(uis, lilv_uis_begin(uis));
        LilvNode* x11 = world.uri(LV2_UI__X11UI);
        EXPECT_TRUE(lilv_ui_is_a(found, x11));
        lilv_node_free(x11);
        char* path = lilv_file_uri_parse(lilv_node_as_uri(lilv_ui_get_binary_uri(found)), nullptr);
        module = dlopen(path, RTLD_NOW);
        lilv_free(path);
        lilv_uis_free(uis);
        ASSERT_TRUE(module) << dlerror();
        auto entry = reinterpret_cast<LV2UI_DescriptorFunction>(dlsym(module, "lv2ui_descriptor"));
        ASSERT_TRUE(entry);
        descriptor = entry(0);
        ASSERT_TRUE(descriptor);
        EXPECT_EQ(entry(1), nullptr);
    }

    LV2UI_Handle instantiate(HostSide& side, Offer offer = {})
    {
        resizeFeature = {&side, &HostSide::resize};
        touchFeature = {&side, &HostSide::touch};
        features.clear();
        parentFeature = {LV2_UI__parent, reinterpret_cast<void*>(parent)};
        instanceFeature = {LV2_INSTANCE_ACCESS_URI, instance->handle()};
        resize = {LV2_UI__resize, &resizeFeature};
        touch = {LV2_UI__touch, &touchFeature};
        for (const LV2_Feature* const* f = world.features(); *f; ++f)
            features.push_back(*f);
        if (offer.parent)
            features.push_back(&parentFeature);
        if (offer.instance)
            features.push_back(&instanceFeature);
        features.push_back(&resize);
        features.push_back(&touch);
        features.push_back(nullptr);
        widget = nullptr;
        return descriptor->instantiate(descriptor, GetParam().uri, "", &HostSide::write, &side,
                                       &widget, features.data());
    }
    LV2UI_Handle open(HostSide& side)
    {
        ui = instantiate(side);
        return ui;
    }
    void idleFor(int ms)
    {
        const auto* idle = static_cast<const LV2UI_Idle_Interface*>(
            descriptor->extension_data(LV2_UI__idleInterface));
        ASSERT_TRUE(idle);
        for (int elapsed = 0; elapsed < ms; elapsed += 25) {
            EXPECT_EQ(idle->idle(ui), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    const layout::ControlSpec& control(int32_t tag) const
    {
        for (const layout::ControlSpec& entry : GetParam().layout.controls)
            if (entry.tag == tag && entry.page == layout::Page::Main)
                return entry;
        throw std::runtime_error("no such control");
    }
    std::string symbolOf(int32_t parameter) const { return portSymbol(plugin, parameter); }
    std::pair<float, float> rangeOf(int32_t parameter) const
    {
        const PortRange range = portRange(plugin, parameter);
        return {range.minimum, range.maximum};
    }

    jrq::testing::SettingsSandbox sandbox;
    Lv2World world{JRQ_LV2_DIR};
    X11Host display{GetParam().layout.width, GetParam().layout.height};
    const LilvPlugin* plugin = nullptr;
    std::unique_ptr<Lv2Instance> instance;
    void* module = nullptr;
    const LV2UI_Descriptor* descriptor = nullptr;
    Window parent = 0;
    LV2UI_Handle ui = nullptr;
    LV2UI_Widget widget = nullptr;
    LV2UI_Resize resizeFeature{};
    LV2UI_Touch touchFeature{};
    LV2_Feature parentFeature{}, instanceFeature{}, resize{}, touch{};
    std::vector<const LV2_Feature*> features;
};

TEST_P(Lv2EditorTest, OpensInTheHostsWindowAtItsSizeAndClosesAgain)
{
    HostSide side;
    ASSERT_TRUE(open(side));
    ASSERT_EQ(display.childCount(parent), 1);
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display.get(), parent, &root, &up, &children, &count);
    EXPECT_EQ(reinterpret_cast<Window>(widget), children[0]) << "the widget is the editor's window";
    XFree(children);
    EXPECT_EQ(side.size, std::make_pair(GetParam().layout.width, GetParam().layout.height));
    idleFor(200);
    display.screenshot(parent, "lv2-ui-" + shortName(GetParam()));
    EXPECT_TRUE(side.writes.empty()) << "nothing changed, so the host is told nothing";

    // One editor per instance: a second UI is refused and leaves the first open.
    HostSide second;
    EXPECT_EQ(instantiate(second), nullptr);
    EXPECT_EQ(display.childCount(parent), 1);
    descriptor->cleanup(ui);
    ui = nullptr;
    EXPECT_EQ(display.childCount(parent), 0);
}

// A size chosen on the settings page while the editor is open reaches the host through
// ui:resize, and the editor's window takes it.
TEST_P(Lv2EditorTest, ASizeChosenOnTheSettingsPageResizesThroughTheHost)
{
    HostSide side;
    ASSERT_TRUE(open(side));
    idleFor(100);
    const layout::ControlSpec& logo = [&]() -> const layout::ControlSpec& {
        for (const layout::ControlSpec& entry : GetParam().layout.controls)
            if (entry.kind == layout::ControlKind::CViewContainerSwitch &&
                entry.page == layout::Page::Main)
                return entry;
        throw std::runtime_error("no logo plate");
    }();
    display.clickAt(parent, int((logo.rect.left + logo.rect.right) / 2),
                    int((logo.rect.top + logo.rect.bottom) / 2));
    idleFor(100);
    // The menu opens its list under itself; "200 %" is its sixth entry, 18 pixels each.
    const layout::ControlSpec menu = layout::editorScaleMenu();
    const int x = int((menu.rect.left + menu.rect.right) / 2);
    display.clickAt(parent, x, int((menu.rect.top + menu.rect.bottom) / 2));
    idleFor(100);
    display.clickAt(parent, x, int(menu.rect.bottom) + 5 * 18 + 9);
    idleFor(200);
    EXPECT_EQ(side.size, std::make_pair(2 * GetParam().layout.width, 2 * GetParam().layout.height));
    EXPECT_EQ(display.childSize(parent).first, 2 * GetParam().layout.width);
    descriptor->cleanup(ui);
    ui = nullptr;
}

TEST_P(Lv2EditorTest, RefusedWithoutTheHostsWindowOrTheInstance)
{
    HostSide side;
    EXPECT_EQ(instantiate(side, {.parent = false}), nullptr);
    EXPECT_EQ(instantiate(side, {.instance = false}), nullptr);
    EXPECT_EQ(display.childCount(parent), 0);
    EXPECT_EQ(descriptor->instantiate(descriptor, "urn:another:plugin", "", &HostSide::write, &side,
                                      &widget, features.data()),
              nullptr);
}

// A drag on Drive and a click on a switch reach the host as port writes inside gestures; the
// host puts the values into the ports and the effect keeps exactly what the editor set.
TEST_P(Lv2EditorTest, EditsReachTheHostAsPortWritesInsideGestures)
{
    HostSide side;
    ASSERT_TRUE(open(side));
    idleFor(100);
    const uint32_t drivePort = kFirstControl + GetParam().drive;
    const uint32_t togglePort = kFirstControl + GetParam().toggle;
    const float driveBefore = instance->get(symbolOf(GetParam().drive));
    const float toggleBefore = instance->get(symbolOf(GetParam().toggle));

    // A circular knob follows the pointer's angle along its arc.
    const layout::Box knob = control(GetParam().drive).rect;
    const int cx = static_cast<int>((knob.left + knob.right) / 2);
    const int cy = static_cast<int>((knob.top + knob.bottom) / 2);
    display.dragFrom(parent, cx, static_cast<int>(knob.top) + 4, static_cast<int>(knob.right) - 4,
                     cy);
    idleFor(100);
    const layout::Box sw = control(GetParam().toggle).rect;
    display.clickAt(parent, static_cast<int>((sw.left + sw.right) / 2),
                    static_cast<int>((sw.top + sw.bottom) / 2));
    idleFor(150);

    const std::vector<std::pair<uint32_t, bool>> gestures{
        {drivePort, true}, {drivePort, false}, {togglePort, true}, {togglePort, false}};
    EXPECT_EQ(side.touches, gestures);
    EXPECT_NE(side.lastWrite(drivePort), driveBefore);
    EXPECT_EQ(side.lastWrite(togglePort), toggleBefore == 0.0f ? 1.0f : 0.0f);
    for (const PortWrite& w : side.writes)
        EXPECT_TRUE(w.port == drivePort || w.port == togglePort) << "port " << w.port;

    // The host takes the writes; the effect's settings stay those the editor made, bit for bit.
    const std::vector<unsigned char> edited = instance->chunk();
    *instance->control(symbolOf(GetParam().drive)) = side.lastWrite(drivePort);
    *instance->control(symbolOf(GetParam().toggle)) = side.lastWrite(togglePort);
    instance->run(64);
    EXPECT_EQ(instance->chunk(), edited);
    const std::size_t written = side.writes.size();
    idleFor(100);
    EXPECT_EQ(side.writes.size(), written) << "no echo of the host's own values";
}

// A value the host sends reaches the effect at once, as if the host had run the plug-in with
// it, and is not written back.
TEST_P(Lv2EditorTest, HostValuesReachTheEffectAtOnce)
{
    HostSide side;
    ASSERT_TRUE(open(side));
    const std::string drive = symbolOf(GetParam().drive);
    const auto [minimum, maximum] = rangeOf(GetParam().drive);
    const float sent = 0.25f * minimum + 0.75f * maximum;
    descriptor->port_event(ui, kFirstControl + GetParam().drive, sizeof sent, 0, &sent);
    idleFor(100);
    EXPECT_TRUE(side.writes.empty());

    Lv2Instance ranByTheHost(world, plugin, 44100.0);
    ranByTheHost.set(drive, sent);
    ranByTheHost.run(64);
    EXPECT_EQ(instance->chunk(), ranByTheHost.chunk());
}

// A restored session whose settings the host's ports do not show (a program chosen in the
// editor, say): the editor's next idle writes every port that differs, with the restored value.
TEST_P(Lv2EditorTest, RestoredSettingsAreWrittenToTheHostsPorts)
{
    Lv2Instance other(world, plugin, 44100.0);
    const std::string drive = symbolOf(GetParam().drive);
    const std::string toggle = symbolOf(GetParam().toggle);
    other.set(drive, rangeOf(GetParam().drive).second);
    other.set(toggle, instance->get(toggle) == 0.0f ? 1.0f : 0.0f);
    other.run(64);

    HostSide side;
    ASSERT_TRUE(open(side));
    idleFor(50);
    ASSERT_TRUE(side.writes.empty());
    ASSERT_EQ(instance->restoreChunk(other.chunk(), world.urid(LV2_ATOM__Chunk)),
              LV2_STATE_SUCCESS);
    idleFor(50);
    ASSERT_EQ(side.writes.size(), 2u);
    EXPECT_EQ(side.lastWrite(kFirstControl + GetParam().drive), other.get(drive));
    EXPECT_EQ(side.lastWrite(kFirstControl + GetParam().toggle), other.get(toggle));
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, Lv2EditorTest, ::testing::ValuesIn(kEditorCases),
                         [](const auto& info) { return shortName(info.param); });

} // namespace
} // namespace jrq::lv2::test
