// The installed plug-ins in a host users run: Debian's Ardour, without a screen, with each
// plug-in as VST 2.4 and as LV2. One run of ardour7-lua (ardour/RenderSession.lua) scans the
// install's VST folder with Ardour's own scanner, finds the install's LV2 bundles on
// LV2_PATH, builds a session with stereo tracks playing a test signal, inserts each plug-in
// in each format, sets its parameters through the host, renders the tracks through it and
// saves the session; a second run (ardour/RecallSession.lua), a new process, loads the
// session and renders the tracks kept for recall again. The tests read what the host found
// and rendered. Skipped, with the reason, only where Ardour is not installed or cannot host
// Linux VST plug-ins.
#include "../support/TempFolder.h"
#include "SoundFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kVstFolder = JRQ_INSTALLED_VST_DIR;
const fs::path kLv2Folder = JRQ_INSTALLED_LV2_DIR;
const fs::path kScripts = JRQ_ARDOUR_SCRIPTS;
const char* const kMaker = "www.quvox-audio.com";

struct Plugin {
    const char* file;
    const char* name;
    const char* uri;
};
const Plugin kPlugins[] = {
    {"JRQ_Orvalon2", "JRQ Orvalon2", "https://www.quvox-audio.com/plugins/jrq/orvalon2"},
    {"JRQ_Orvalon", "JRQ Orvalon", "https://www.quvox-audio.com/plugins/jrq/orvalon"},
    {"JRQ_Pimlet", "JRQ Pimlet", "https://www.quvox-audio.com/plugins/jrq/pimlet"},
};

// The formats Ardour hosts each plug-in in, as the scripts name their renders.
const char* const kFormats[] = {"lxvst", "lv2"};

// The render of a plug-in in a format at a setting: F-JRQ_X-SETTING.
std::string renderName(const std::string& format, const Plugin& plugin, const std::string& setting)
{
    return format + "-" + plugin.file + "-" + setting;
}

std::string readText(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

fs::path onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder) / program;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// Where and how much two renders differ, over both sides.
struct Difference {
    size_t samples = 0; // that differ at all
    size_t firstFrame = 0;
    double largest = 0;
};

// A rendered pair of mono files, NAME-left.wav and NAME-right.wav.
struct Render {
    std::vector<double> left;
    std::vector<double> right;
    std::string error;

    size_t frames() const { return left.size(); }
    double peak() const
    {
        double peak = 0;
        for (const auto* channel : {&left, &right})
            for (double x : *channel)
                peak = std::max(peak, std::abs(x));
        return peak;
    }
    // Over the frames both renders have.
    Difference differenceFrom(const Render& other) const
    {
        Difference d;
        for (auto [mine, theirs] : {std::pair{&left, &other.left}, {&right, &other.right}})
            for (size_t i = 0; i < std::min(mine->size(), theirs->size()); ++i) {
                const double apart = std::abs((*mine)[i] - (*theirs)[i]);
                if (apart == 0.0)
                    continue;
                d.firstFrame = d.samples++ == 0 ? i : std::min(d.firstFrame, i);
                d.largest = std::max(d.largest, apart);
            }
        return d;
    }
};

// One run of ardour7-lua: how it ended and what it wrote to its terminal.
struct HostRun {
    int exitStatus = -1;
    std::string log;
};

class ArdourSession : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const fs::path ardour = onPath("ardour7-lua");
        if (ardour.empty()) {
            skipReason = "Ardour is not installed (no ardour7-lua on the PATH); "
                         "scripts/install-deps.sh installs Debian's package ardour";
            return;
        }
        home = std::make_unique<jrq::test::TempFolder>();
        ASSERT_FALSE(home->path().empty());
        const fs::path scripts = home->path() / ".config" / "ardour7" / "scripts";
        fs::create_directories(scripts);
        fs::copy_file(kScripts / "TestSignal.lua", scripts / "TestSignal.lua");
        out = home->path() / "out";
        fs::create_directories(out);

        rendering = runArdour(ardour, "RenderSession.lua");
        const auto skip = rendering.log.find("SKIP: ");
        if (skip != std::string::npos)
            skipReason = rendering.log.substr(skip + 6, rendering.log.find('\n', skip) - skip - 6);
        else if (rendering.exitStatus == 0)
            recalling = runArdour(ardour, "RecallSession.lua");
    }
    static void TearDownTestSuite() { home.reset(); }

    // Ardour keeps its settings and its plug-in cache under HOME: the run touches nothing of
    // the user's, and the second run finds what the first one scanned.
    static HostRun runArdour(const fs::path& ardour, const std::string& script)
    {
        const std::string h = home->path().string();
        const fs::path logFile = out / (script + ".log");
        const std::string command =
            "env HOME='" + h + "' XDG_CONFIG_HOME='" + h + "/.config' XDG_CACHE_HOME='" + h +
            "/.cache' XDG_DATA_HOME='" + h + "/.local/share' LV2_PATH='" + kLv2Folder.string() +
            "' '" + ardour.string() + "' '" + (kScripts / script).string() + "' '" +
            kVstFolder.string() + "' '" + out.string() + "' >'" + logFile.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                readText(logFile)};
    }

    void SetUp() override
    {
        if (!skipReason.empty())
            GTEST_SKIP() << skipReason;
        ASSERT_EQ(rendering.exitStatus, 0) << "ardour7-lua failed:\n" << rendering.log;
    }

    static Render render(const std::string& name)
    {
        Render render;
        for (auto [side, samples] :
             {std::pair{"-left.wav", &render.left}, {"-right.wav", &render.right}}) {
            const auto audio =
                jrq::render::SoundFile::readStereo((out / (name + side)).string(), render.error);
            if (!audio)
                return render;
            *samples = audio->left;
        }
        return render;
    }

    // The render lines up with the input to the sample, after the lead-in of silence and
    // over the whole region: the host took out the latency the plug-ins report.
    static void expectInputBack(const Render& input, const std::string& name)
    {
        SCOPED_TRACE(name);
        const Render output = render(name);
        ASSERT_TRUE(output.error.empty()) << output.error;
        ASSERT_GT(output.frames(), input.frames());
        const size_t leadIn = output.frames() - input.frames();
        for (size_t i = 0; i < output.frames(); ++i) {
            const double left = i < leadIn ? 0.0 : input.left[i - leadIn];
            const double right = i < leadIn ? 0.0 : input.right[i - leadIn];
            ASSERT_NEAR(output.left[i], left, 1e-6) << "frame " << i;
            ASSERT_NEAR(output.right[i], right, 1e-6) << "frame " << i;
        }
    }

    static inline std::unique_ptr<jrq::test::TempFolder> home;
    static inline fs::path out;
    static inline std::string skipReason;
    static inline HostRun rendering;
    static inline HostRun recalling;
};

TEST_F(ArdourSession, HostScanFindsEachPluginUnderItsNameAndMaker)
{
    const std::string scan = readText(out / "scan.txt");
    for (const Plugin& plugin : kPlugins) {
        const fs::path file = kVstFolder / (std::string(plugin.file) + ".so");
        const std::string line = std::string(plugin.name) + "\t" + kMaker + "\t" +
                                 file.lexically_normal().string() + "\n";
        EXPECT_NE(scan.find(line), std::string::npos) << "not found: " << line << "in:\n" << scan;
    }
}

// Each LV2 plug-in is known to the host by its URI and name, and what ran in the host's
// process is the binary of the installed bundle (Ardour's records of LV2 plug-ins name no
// file; the process's memory map does).
TEST_F(ArdourSession, HostLoadsEachLv2PluginByItsUriFromTheInstalledBundle)
{
    const std::string found = readText(out / "lv2.txt");
    const std::string loaded = readText(out / "loaded.txt");
    for (const Plugin& plugin : kPlugins) {
        const std::string line = std::string(plugin.uri) + "\t" + plugin.name + "\t";
        EXPECT_NE(found.find(line), std::string::npos) << "not found: " << line << "in:\n" << found;
        const std::string bundle = std::string(plugin.file) + ".lv2";
        const fs::path binary = kLv2Folder / bundle / (std::string(plugin.file) + ".so");
        EXPECT_NE(loaded.find(binary.lexically_normal().string() + "\n"), std::string::npos)
            << "not loaded: " << binary << " but:\n"
            << loaded;
    }
}

// Each plug-in, in each format, set to pass audio unchanged (Orvalon2 and Orvalon: Mix at
// its bottom, Pimlet: Process off) with Drive at its top, and then all three of them in a
// row.
TEST_F(ArdourSession, PassSettingGivesTheInputBackWithoutDelay)
{
    const Render input = render("input");
    ASSERT_TRUE(input.error.empty()) << input.error;
    ASSERT_GT(input.frames(), 48000u);
    EXPECT_GT(input.peak(), 0.5);
    EXPECT_NE(input.left, input.right);

    for (const std::string format : kFormats) {
        for (const Plugin& plugin : kPlugins)
            expectInputBack(input, renderName(format, plugin, "pass"));
        expectInputBack(input, format + "-chain");
    }
}

// Drive at its top pushes the test signal (peaks near -3.7 dBFS) well up, and the output
// still stays at or below full scale.
TEST_F(ArdourSession, HotDriveStaysAtOrBelowFullScale)
{
    const double inputPeak = render("input").peak();
    for (const std::string format : kFormats)
        for (const Plugin& plugin : kPlugins) {
            SCOPED_TRACE(renderName(format, plugin, "drive"));
            const Render driven = render(renderName(format, plugin, "drive"));
            ASSERT_TRUE(driven.error.empty()) << driven.error;
            EXPECT_LE(driven.peak(), 1.0);
            EXPECT_GT(driven.peak(), 1.3 * inputPeak);
        }
}

// Both formats run the same effect: as inserted, at their defaults and from rest, the LV2
// plug-in and the VST 2.4 plug-in render the same sound in Ardour, and that is not the input
// unchanged (the pass render is the input, lined up). Not to the last bit: the host runs the
// two formats differently while the transport stands, which leaves their states at rest a
// few 1e-16 apart; that shows in the lead-in of silence and, now and then, as a flip of the
// last bit of a float sample (3e-8 at most, seen).
TEST_F(ArdourSession, Lv2PluginRendersWhatTheVstPluginRendersAtTheDefaults)
{
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.name);
        const Render vst = render(renderName("lxvst", plugin, "default"));
        const Render lv2 = render(renderName("lv2", plugin, "default"));
        const Render input = render(renderName("lxvst", plugin, "pass"));
        for (const Render* r : {&vst, &lv2, &input})
            ASSERT_TRUE(r->error.empty()) << r->error;
        ASSERT_EQ(lv2.frames(), vst.frames());
        const Difference d = lv2.differenceFrom(vst);
        EXPECT_LE(d.largest, 1e-6) << d.samples << " samples differ, from frame " << d.firstFrame;
        EXPECT_GT(vst.differenceFrom(input).largest, 0.01);
    }
}

// Each plug-in on a track of its own, set through the host (LV2: a factory preset, then
// port values; VST 2.4: parameter values), renders the same samples from the saved session
// in a new process of Ardour as it did before the session was saved; and the setting made
// a difference, so a plug-in that came back at its defaults would fail.
TEST_F(ArdourSession, SavedSessionRendersTheSameInANewProcess)
{
    ASSERT_EQ(recalling.exitStatus, 0) << "ardour7-lua failed to recall:\n" << recalling.log;
    for (const std::string format : kFormats)
        for (const Plugin& plugin : kPlugins) {
            SCOPED_TRACE(format + " " + plugin.name);
            const Render before = render(renderName(format, plugin, "recall"));
            const Render after = render(renderName(format, plugin, "recalled"));
            const Render defaults = render(renderName(format, plugin, "default"));
            for (const Render* r : {&before, &after, &defaults})
                ASSERT_TRUE(r->error.empty()) << r->error;
            ASSERT_EQ(after.frames(), before.frames());
            const Difference d = after.differenceFrom(before);
            EXPECT_EQ(d.samples, 0u) << "from frame " << d.firstFrame << ", by up to " << d.largest;
            EXPECT_GT(before.differenceFrom(defaults).largest, 0.01);
        }
}

} // namespace
