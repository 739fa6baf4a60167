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
};

const Shipped kPlugins[] = {
    {"JRQ_Orvalon2", "JRQ Orvalon2", 12},
    {"JRQ_Orvalon", "JRQ Orvalon", 12},
    {"JRQ_Pimlet", "JRQ Pimlet", 0},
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

#endif

INSTANTIATE_TEST_SUITE_P(Installs, InstalledTree, ::testing::ValuesIn(kInstalls),
                         [](const ::testing::TestParamInfo<Install>& param) {
                             return std::string(param.param.id);
                         });

} // namespace
} // namespace jrq::testing
