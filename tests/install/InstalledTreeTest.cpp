// The installed files, used the way a user's host and shell use them: the plug-ins loaded
// from the install's VST folder, jrq-render run from its bin folder. Two installs: the
// temporary prefix of `cmake --install` and, on Linux, the Debian package unpacked as dpkg
// installs it.
#include "../support/SettingsSandbox.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace jrq::testing {
namespace {

namespace fs = std::filesystem;

struct Install {
    const char* id; // names the test case
    const char* root;
};

// Names the install in CTest's list of cases.
void PrintTo(const Install& install, std::ostream* out)
{
    *out << install.id;
}

const Install kInstalls[] = {
    {"Prefix", JRQ_PREFIX_ROOT},
#ifdef JRQ_DEB_ROOT
    {"DebianPackage", JRQ_DEB_ROOT},
#endif
};

#ifdef _WIN32
constexpr const char* kModuleSuffix = ".dll";
constexpr const char* kRenderer = "bin/jrq-render.exe";
#else
constexpr const char* kModuleSuffix = ".so";
constexpr const char* kRenderer = "bin/jrq-render";
#endif

struct Shipped {
    const char* file;
    const char* effectName;
    int32_t passIndex; // the parameter that, at 0, passes audio unchanged: Mix or Process
    const char* lv2Uri;
    int32_t numParams;
    int32_t numPrograms;
};

const Shipped kPlugins[] = {
    {"JRQ_Orvalon2", "JRQ Orvalon2", 12, "https://www.quvox-audio.com/plugins/jrq/orvalon2", 42, 30},
    {"JRQ_Orvalon", "JRQ Orvalon", 12, "https://www.quvox-audio.com/plugins/jrq/orvalon", 48, 30},
    {"JRQ_Pimlet", "JRQ Pimlet", 0, "https://www.quvox-audio.com/plugins/jrq/pimlet", 22, 13},
};

std::set<std::string> regularFilesUnder(const fs::path& root)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), root).generic_string());
    return files;
}

class InstalledTree : public ::testing::TestWithParam<Install> {
protected:
    fs::path root() const { return fs::path(GetParam().root); }
    fs::path plugin(const Shipped& shipped) const
    {
        return root() / "lib" / "vst" / (std::string(shipped.file) + kModuleSuffix);
    }

    SettingsSandbox sandbox;
};

TEST_P(InstalledTree, HoldsExactlyTheShippedFiles)
{
    std::set<std::string> expected = {kRenderer, "share/doc/jrq-plugins/README.md"};
    for (const Shipped& shipped : kPlugins)
        expected.insert("lib/vst/" + std::string(shipped.file) + kModuleSuffix);
#ifdef _WIN32
    expected.insert("INSTALL-Windows.txt");
#else
    expected.insert("share/man/man1/jrq-render.1");
    for (const Shipped& shipped : kPlugins) {
        const std::string bundle = "lib/lv2/" + std::string(shipped.file) + ".lv2/";
        for (const std::string& file : {std::string(shipped.file) + ".so",
                                        std::string(shipped.file) + ".ttl", std::string("manifest.ttl"),
                                        std::string("presets.ttl")})
            expected.insert(bundle + file);
    }
#endif
    EXPECT_EQ(regularFilesUnder(root()), expected);
}

// Each plug-in loads from where it was installed, knows who it is, and at its pass setting
// gives back its input delayed by the latency it reports.
TEST_P(InstalledTree, PluginsLoadFromTheVstFolderAndPassAudio)
{
    constexpr int32_t frames = 4096;
    std::vector<float> left(frames), right(frames), outLeft(frames), outRight(frames);
    for (int32_t i = 0; i < frames; ++i) {
        left[static_cast<size_t>(i)] = 0.5f * std::sin(0.05f * static_cast<float>(i));
        right[static_cast<size_t>(i)] = 0.4f * std::cos(0.013f * static_cast<float>(i));
    }
    for (const Shipped& shipped : kPlugins) {
        SCOPED_TRACE(shipped.file);
        std::string error;
        auto library = host::PluginLibrary::open(plugin(shipped).string(), error);
        ASSERT_NE(library, nullptr) << error;
        auto instance = host::PluginInstance::create(*library);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->effectName(), shipped.effectName);
        EXPECT_EQ(instance->vendorString(), "www.quvox-audio.com");

        instance->prepare(48000.0f, 512);
        instance->setParameter(shipped.passIndex, 0.0f);
        const float* inputs[2] = {left.data(), right.data()};
        float* outputs[2] = {outLeft.data(), outRight.data()};
        ASSERT_TRUE(instance->process(inputs, outputs, frames, 512)) << instance->error();
        const int32_t latency = instance->effect()->initialDelay;
        ASSERT_GT(latency, 0);
        for (int32_t i = latency; i < frames; ++i) {
            const auto at = static_cast<size_t>(i), from = static_cast<size_t>(i - latency);
            ASSERT_NEAR(outLeft[at], left[from], 1e-6) << i;
            ASSERT_NEAR(outRight[at], right[from], 1e-6) << i;
        }
    }
}

#ifndef _WIN32

struct CommandRun {
    int status = -1;
    std::string out;
};

// A path as one shell word (ours hold no quotes).
std::string quoted(const fs::path& path)
{
    std::string word(1, '\'');
    word += path.string();
    word += '\'';
    return word;
}

CommandRun run(const std::string& command)
{
    CommandRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST_P(InstalledTree, InstalledRendererListsAnInstalledPlugin)
{
    const CommandRun list =
        run(quoted(root() / kRenderer) + " --list " + quoted(plugin(kPlugins[2])));
    EXPECT_EQ(list.status, 0) << list.out;
    EXPECT_NE(list.out.find("name:       JRQ Pimlet\n"), std::string::npos) << list.out;
}

// The manual page and --help must not drift apart: every option --help lists is described.
TEST_P(InstalledTree, ManPageDescribesEveryOptionOfTheHelp)
{
    const CommandRun help = run(quoted(root() / kRenderer) + " --help");
    ASSERT_EQ(help.status, 0) << help.out;
    std::ifstream file(root() / "share/man/man1/jrq-render.1");
    std::stringstream page;
    page << file.rdbuf();
    // Troff writes a hyphen-minus as \-.
    const std::string manual = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");

    const std::regex option(R"((^|[ ,])(--?[a-z][a-z-]*))");
    std::istringstream lines(help.out);
    std::string line;
    int options = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("  -", 0) != 0) // option rows start with two spaces and a dash
            continue;
        for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it) {
            const std::string name = (*it)[2];
            ++options;
            EXPECT_NE(manual.find(name), std::string::npos) << name << " is not in the page";
        }
    }
    EXPECT_GE(options, 18);
}

// lv2info, run as a user runs it with LV2_PATH on the installed lib/lv2, finds each
// plug-in by its URI in its bundle, with every port, the latency port and every preset.
TEST_P(InstalledTree, Lv2InfoFindsEachBundleWithItsPortsLatencyAndPresets)
{
    const fs::path lv2 = root() / "lib" / "lv2";
    for (const Shipped& shipped : kPlugins) {
        SCOPED_TRACE(shipped.file);
        const CommandRun info =
            run("LV2_PATH=" + quoted(lv2) + " lv2info '" + std::string(shipped.lv2Uri) + "'");
        ASSERT_EQ(info.status, 0) << info.out;
        const fs::path binary =
            lv2 / (std::string(shipped.file) + ".lv2") / (std::string(shipped.file) + ".so");
        EXPECT_NE(info.out.find("Binary:            file://" + binary.string() + "\n"),
                  std::string::npos)
            << info.out;
        EXPECT_NE(info.out.find("Has latency:       yes, reported by port 4\n"), std::string::npos);
        EXPECT_NE(info.out.find("Name:        Latency\n"), std::string::npos);

        const std::regex port(R"(\n\tPort [0-9]+:)");
        const auto ports = std::distance(
            std::sregex_iterator(info.out.begin(), info.out.end(), port), std::sregex_iterator());
        EXPECT_EQ(ports, 5 + shipped.numParams);

        // The presets are listed one a line under "Presets:", up to an empty line.
        const auto listStart = info.out.find("Presets: \n");
        ASSERT_NE(listStart, std::string::npos) << info.out;
        std::istringstream lines(info.out.substr(listStart));
        std::string line;
        std::getline(lines, line);
        int presets = 0;
        while (std::getline(lines, line) && !line.empty())
            ++presets;
        EXPECT_EQ(presets, shipped.numPrograms);
    }
}

#endif

INSTANTIATE_TEST_SUITE_P(Installs, InstalledTree, ::testing::ValuesIn(kInstalls),
                         [](const ::testing::TestParamInfo<Install>& param) {
                             return std::string(param.param.id);
                         });

} // namespace
} // namespace jrq::testing
