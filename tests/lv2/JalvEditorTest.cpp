// Each plug-in's editor in a real LV2 host: jalv (GTK 3) on a dummy JACK server, under Xvfb.
// The editor shows in jalv's window and is photographed; a switch is clicked and Drive is
// dragged through XTest; jalv then saves its state (File > Save, Ctrl+S) and the saved port
// values show that both edits reached the host as port writes. Skipped, with the reason,
// only where jalv or JACK is not installed.
// GoogleTest and the layout come before Xlib, whose macros (None, Bool) would break them.
#include <gtest/gtest.h>

#include "../support/ChildProcess.h"
#include "../support/LayoutSpots.h"
#include "../support/TempFolder.h"
#include "EditorCases.h"
#include "lv2host/Lv2World.h"

#include "../gui/X11TestHost.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

namespace jrq::lv2::test {
namespace {

namespace fs = std::filesystem;
using jrq::testing::ChildProcess;
using jrq::testing::X11Host;
using lv2host::Lv2World;

bool onPath(const char* program)
{
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Polls until found gives a value or seconds have passed.
template <typename T>
std::optional<T> waitFor(double seconds, const std::function<std::optional<T>()>& found)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        if (std::optional<T> value = found())
            return value;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

std::vector<Window> childrenOf(Display* display, Window window)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
        list.assign(children, children + count);
        XFree(children);
    }
    return list;
}

std::optional<Window> topLevelNamed(Display* display, const std::string& title)
{
    for (Window window : childrenOf(display, DefaultRootWindow(display))) {
        char* name = nullptr;
        const bool match = XFetchName(display, window, &name) && name && title == name;
        if (name)
            XFree(name);
        if (match)
            return window;
    }
    return std::nullopt;
}

// The deepest window below top that holds the editor's rectangle: the editor's own, inside
// jalv's widgets. (Pimlet's window is a row taller than the rectangle, as its background.)
std::optional<Window> deepestOfSize(Display* display, Window top, int width, int height)
{
    std::optional<Window> found;
    for (Window child : childrenOf(display, top)) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, child, &attributes);
        if (attributes.width == width && attributes.height >= height)
            found = child;
        if (std::optional<Window> deeper = deepestOfSize(display, child, width, height))
            return deeper;
    }
    return found;
}

// A port's saved value in jalv's state.ttl.
std::optional<float> savedValue(const fs::path& stateFile, const std::string& symbol)
{
    std::ifstream file(stateFile);
    std::stringstream text;
    text << file.rdbuf();
    const std::regex entry("lv2:symbol \"" + symbol + "\" ;\\s*pset:value ([-+0-9.eE]+)");
    std::smatch match;
    const std::string all = text.str();
    if (!std::regex_search(all, match, entry))
        return std::nullopt;
    return std::stof(match[1].str());
}

class JalvEditorTest : public ::testing::TestWithParam<EditorCase> {
protected:
    static void SetUpTestSuite()
    {
        if (!onPath("jalv.gtk3") || !onPath("jackd"))
            return;
        serverName = "jrq-jalv-" + std::to_string(getpid());
        jackd = std::make_unique<ChildProcess>(
            std::vector<std::string>{"jackd", "-n", serverName, "-d", "dummy", "-r", "48000", "-p",
                                     "256"},
            std::vector<std::pair<std::string, std::string>>{{"JACK_NO_AUDIO_RESERVATION", "1"}},
            "/dev/null");
    }
    static void TearDownTestSuite() { jackd.reset(); }

    void SetUp() override
    {
        if (!onPath("jalv.gtk3") || !onPath("jackd"))
            GTEST_SKIP() << "jalv.gtk3 or jackd is not installed";
        ASSERT_TRUE(display.ready()) << "no X display (run under xvfb-run)";
        ASSERT_FALSE(home.path().empty());
        world = std::make_unique<Lv2World>(JRQ_LV2_DIR);
        plugin = world->plugin(GetParam().uri);
        ASSERT_TRUE(plugin);
    }
    void TearDown() override
    {
        if (jalv)
            jalv->stop();
    }

    // jalv with the plug-in, its editor found in jalv's window. The JACK server may still be
    // starting: jalv then ends at once and is started again.
    void startJalv()
    {
        for (int attempt = 0; attempt < 5 && !editor; ++attempt) {
            jalv = std::make_unique<ChildProcess>(
                std::vector<std::string>{"jalv.gtk3", GetParam().uri},
                std::vector<std::pair<std::string, std::string>>{
                    {"LV2_PATH", JRQ_LV2_DIR},
                    {"JACK_DEFAULT_SERVER", serverName},
                    {"HOME", home.path().string()},
                    {"XDG_CONFIG_HOME", (home.path() / "config").string()},
                    {"XDG_DATA_HOME", (home.path() / "data").string()},
                    {"NO_AT_BRIDGE", "1"}},
                (home.path() / "jalv.log").string());
            const int width = GetParam().layout.width;
            const int height = GetParam().layout.height;
            editor = waitFor<Window>(10.0, [&]() -> std::optional<Window> {
                if (!jalv->running())
                    return Window{0};
                const std::optional<Window> top = topLevelNamed(display.get(), GetParam().name);
                if (!top)
                    return std::nullopt;
                window = *top;
                return deepestOfSize(display.get(), *top, width, height);
            });
            if (editor && *editor == 0)
                editor.reset();
            if (!editor)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        ASSERT_TRUE(editor) << "jalv showed no editor; its log is in " << home.path();
    }

    // File > Save: Ctrl+S over jalv's menu bar, then the folder's path typed into the dialog.
    fs::path saveState()
    {
        const fs::path folder = home.path() / "saved";
        const fs::path stateFile = folder / "state.ttl";
        Display* d = display.get();
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d, window, DefaultRootWindow(d), 60, 10, &x, &y, &child);
        XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
        press(XK_s, XK_Control_L);
        const std::optional<Window> dialog =
            waitFor<Window>(5.0, [&] { return topLevelNamed(d, "Save State"); });
        if (!dialog)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        XSetInputFocus(d, *dialog, RevertToParent, CurrentTime);
        for (char c : folder.string())
            press(keysymOf(c));
        // The first Return may only close the name field's completion.
        for (int attempt = 0; attempt < 3 && !fs::exists(stateFile); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            press(XK_Return);
            waitFor<bool>(
                2.0, [&] { return fs::exists(stateFile) ? std::optional(true) : std::nullopt; });
        }
        return stateFile;
    }
    void press(KeySym key, KeySym modifier = NoSymbol)
    {
        Display* d = display.get();
        if (modifier != NoSymbol)
            XTestFakeKeyEvent(d, XKeysymToKeycode(d, modifier), True, CurrentTime);
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, CurrentTime);
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, CurrentTime);
        if (modifier != NoSymbol)
            XTestFakeKeyEvent(d, XKeysymToKeycode(d, modifier), False, CurrentTime);
        XSync(d, False);
    }
    static KeySym keysymOf(char c)
    {
        switch (c) {
        case '/':
            return XK_slash;
        case '-':
            return XK_minus;
        case '.':
            return XK_period;
        default:
            return XStringToKeysym(std::string(1, c).c_str());
        }
    }

    std::pair<int, int> centreOf(int32_t tag) const
    {
        return jrq::testing::mainControlCentre(GetParam().layout, tag);
    }
    std::string symbolOf(int32_t parameter) const { return portSymbol(plugin, parameter); }
    float defaultOf(int32_t parameter) const { return portRange(plugin, parameter).defaultValue; }

    static inline std::string serverName;
    static inline std::unique_ptr<ChildProcess> jackd;
    X11Host display{GetParam().layout.width, GetParam().layout.height};
    jrq::test::TempFolder home;
    std::unique_ptr<Lv2World> world;
    const LilvPlugin* plugin = nullptr;
    std::unique_ptr<ChildProcess> jalv;
    Window window = 0;
    std::optional<Window> editor;
};

TEST_P(JalvEditorTest, EditsInTheEditorReachJalvsPorts)
{
    ASSERT_NO_FATAL_FAILURE(startJalv());
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // The editor's own picture, not an empty socket: the preset bar's light blue name field.
    const auto picture = display.screenshot(*editor, "lv2-jalv-editor");
    const int barY = GetParam().layout.height - 9;
    EXPECT_EQ(jrq::testing::pixel(picture, 184, barY), 0xd1e3eeu);
    // jalv's whole window, its menu bar above the editor, for the record.
    XWindowAttributes whole{};
    XGetWindowAttributes(display.get(), window, &whole);
    X11Host(whole.width, whole.height).screenshot(window, "lv2-jalv-" + shortName(GetParam()));

    const auto [toggleX, toggleY] = centreOf(GetParam().toggle);
    display.clickAt(*editor, toggleX, toggleY);
    const auto [driveX, driveY] = centreOf(GetParam().drive);
    display.dragFrom(*editor, driveX, driveY - 20, driveX + 20, driveY);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const fs::path stateFile = saveState();
    ASSERT_TRUE(fs::exists(stateFile)) << "jalv saved no state";
    const std::optional<float> toggle = savedValue(stateFile, symbolOf(GetParam().toggle));
    const std::optional<float> drive = savedValue(stateFile, symbolOf(GetParam().drive));
    ASSERT_TRUE(toggle && drive);
    EXPECT_EQ(*toggle, defaultOf(GetParam().toggle) == 0.0f ? 1.0f : 0.0f);
    EXPECT_NE(*drive, defaultOf(GetParam().drive));
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, JalvEditorTest, ::testing::ValuesIn(kEditorCases),
                         [](const auto& info) { return shortName(info.param); });

} // namespace
} // namespace jrq::lv2::test
