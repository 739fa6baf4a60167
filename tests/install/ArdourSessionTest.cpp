// The installed plug-ins in a host users run: Debian's Ardour, without a screen. One run of
// ardour7-lua (ardour/RenderSession.lua) scans the install's VST folder with Ardour's own
// scanner, builds a session with a stereo track playing a test signal, inserts each plug-in
// there, sets its parameters through the host and renders the track through it; the tests
// read what the host found and rendered. Skipped, with the reason, only where Ardour is not
// installed or cannot host Linux VST plug-ins.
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
const fs::path kScripts = JRQ_ARDOUR_SCRIPTS;
const char* const kMaker = "www.quvox-audio.com";

struct Plugin {
    const char* file;
    const char* name;
};
const Plugin kPlugins[] = {
    {"JRQ_Orvalon2", "JRQ Orvalon2"},
    {"JRQ_Orvalon", "JRQ Orvalon"},
    {"JRQ_Pimlet", "JRQ Pimlet"},
};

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

        // Ardour keeps its settings and its plug-in cache under HOME: the run touches
        // nothing of the user's.
        const std::string h = home->path().string();
        const std::string command =
            "env HOME='" + h + "' XDG_CONFIG_HOME='" + h + "/.config' XDG_CACHE_HOME='" + h +
            "/.cache' XDG_DATA_HOME='" + h + "/.local/share' '" + ardour.string() + "' '" +
            (kScripts / "RenderSession.lua").string() + "' '" + kVstFolder.string() + "' '" +
            out.string() + "' >'" + (out / "log.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        log = readText(out / "log.txt");
        const auto skip = log.find("SKIP: ");
        if (skip != std::string::npos)
            skipReason = log.substr(skip + 6, log.find('\n', skip) - skip - 6);
    }
    static void TearDownTestSuite() { home.reset(); }

    void SetUp() override
    {
        if (!skipReason.empty())
            GTEST_SKIP() << skipReason;
        ASSERT_EQ(exitStatus, 0) << "ardour7-lua failed:\n" << log;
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
    static inline std::string log;
    static inline int exitStatus = -1;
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

// Each plug-in set to pass audio unchanged (Orvalon2 and Orvalon: Mix 0, Pimlet: Process
// off) with Drive at its top, and then all three of them in a row.
TEST_F(ArdourSession, PassSettingGivesTheInputBackWithoutDelay)
{
    const Render input = render("input");
    ASSERT_TRUE(input.error.empty()) << input.error;
    ASSERT_GT(input.frames(), 48000u);
    EXPECT_GT(input.peak(), 0.5);
    EXPECT_NE(input.left, input.right);

    for (const Plugin& plugin : kPlugins)
        expectInputBack(input, std::string(plugin.file) + "-pass");
    expectInputBack(input, "chain");
}

// Drive at its top pushes the test signal (peaks near -3.7 dBFS) well up, and the output
// still stays at or below full scale.
TEST_F(ArdourSession, HotDriveStaysAtOrBelowFullScale)
{
    const double inputPeak = render("input").peak();
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.name);
        const Render driven = render(std::string(plugin.file) + "-drive");
        ASSERT_TRUE(driven.error.empty()) << driven.error;
        EXPECT_LE(driven.peak(), 1.0);
        EXPECT_GT(driven.peak(), 1.3 * inputPeak);
    }
}

} // namespace
