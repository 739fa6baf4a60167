// Runs the built jrq-render executable on files the test writes.
#include <sndfile.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The same path that the LSP hosting tests use; the render tests run the built executable on it.
const std::string kDelayPlugin = "/usr/lib/vst/lsp-plugins/comp-delay-stereo.so";
constexpr int kRate = 48000;
constexpr int kFrames = 1000;

// info is value-initialised, so after a failed open frames stays 0 and interleaved stays empty.
struct Audio {
    SF_INFO info{};
    std::vector<float> interleaved;
};

Audio readAudio(const fs::path& path)
{
    Audio audio;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &audio.info);
    // A file that cannot be opened gives an empty Audio, which the tests' size and format checks
    // then fail on.
    if (file == nullptr)
        return audio;
    // Holds frames times channels samples. Frame i of channel c sits at i * channels + c.
    audio.interleaved.resize(static_cast<size_t>(audio.info.frames * audio.info.channels));
    sf_readf_float(file, audio.interleaved.data(), audio.info.frames);
    sf_close(file);
    return audio;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One directory per test name, removed in TearDown, so tests never see each other's files.
        dir_ = fs::temp_directory_path() /
               ("jrq_render_test_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
        writeMonoWav(dir_ / "in.wav");
        // A text file named like audio, used both as input that cannot be read and as a file that
        // is no plug-in.
        std::ofstream(dir_ / "text.wav") << "not audio\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // 16-bit PCM, so the renderer also has to convert.
    static void writeMonoWav(const fs::path& path)
    {
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        std::vector<short> samples(kFrames);
        for (int i = 0; i < kFrames; ++i)
            samples[i] = static_cast<short>(12000 * std::sin(0.05 * i));
        sf_writef_short(file, samples.data(), kFrames);
        sf_close(file);
    }

    // Runs jrq-render with the arguments (each quoted) and returns its exit status.
    int render(const std::vector<std::string>& args)
    {
        // Each argument is wrapped in single quotes so the shell passes a path containing spaces
        // as one word.
        std::string command = "'" JRQ_RENDER_EXE "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        // Both streams go to files in the test's directory, which captured reads back.
        command += " >'" + (dir_ / "stdout").string() + "' 2>'" + (dir_ / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        // A run that did not exit normally gives -1, so a crash never matches an expected status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string captured(const char* name) const
    {
        std::ifstream in(dir_ / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(RenderTest, RendersAMonoFileToStereoFloat)
{
    if (!fs::exists(kDelayPlugin))
        GTEST_SKIP() << "lsp-plugins-vst is not installed";
    // 1000 frames in blocks of 100 is ten blocks. The plug-in path comes before the input and
    // output files.
    ASSERT_EQ(render({"--block", "100", kDelayPlugin, path("in.wav"), path("out.wav")}), 0)
        << captured("stderr");

    const Audio in = readAudio(path("in.wav"));
    const Audio out = readAudio(path("out.wav"));
    EXPECT_EQ(out.info.channels, 2);
    EXPECT_EQ(out.info.samplerate, kRate);
    EXPECT_EQ(out.info.frames, kFrames);
    // The output is float WAV even though the input was 16-bit PCM.
    EXPECT_EQ(out.info.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    // The delay plug-in's defaults pass the signal through; the mono input is on both sides.
    ASSERT_EQ(out.interleaved.size(), 2 * in.interleaved.size());
    for (size_t i = 0; i < in.interleaved.size(); ++i) {
        // Interleaved stereo: frame i's left sample is at 2i and its right at 2i + 1, and both
        // must equal mono frame i.
        ASSERT_FLOAT_EQ(out.interleaved[2 * i], in.interleaved[i]) << i;
        ASSERT_FLOAT_EQ(out.interleaved[2 * i + 1], in.interleaved[i]) << i;
    }
    // The standard output must report the 1000 frames rendered.
    EXPECT_NE(captured("stdout").find("1000"), std::string::npos) << captured("stdout");
}

TEST_F(RenderTest, FailsWithExitStatusAndMessage)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        bool needsPlugin;
    };
    // Status 1 marks a failure while running and status 2 a usage error. Only cases flagged
    // needsPlugin load the delay plug-in.
    const Case cases[] = {
        {"missing plug-in", {path("none.so"), path("in.wav"), path("out.wav")}, 1, false},
        {"file that is no plug-in", {path("text.wav"), path("in.wav"), path("out.wav")}, 1, false},
        {"missing input", {kDelayPlugin, path("none.wav"), path("out.wav")}, 1, true},
        {"unreadable input", {kDelayPlugin, path("text.wav"), path("out.wav")}, 1, true},
        {"double precision refused",
         {"--double", kDelayPlugin, path("in.wav"), path("out.wav")},
         1,
         true},
        {"no arguments", {}, 2, false},
        {"two files", {kDelayPlugin, path("in.wav")}, 2, false},
        {"block 0", {"--block", "0", kDelayPlugin, path("in.wav"), path("out.wav")}, 2, false},
        {"block not a number",
         {"--block", "64k", kDelayPlugin, path("in.wav"), path("out.wav")},
         2,
         false},
        {"block without value",
         {kDelayPlugin, path("in.wav"), path("out.wav"), "--block"},
         2,
         false},
        {"unknown option", {"--fast", kDelayPlugin, path("in.wav"), path("out.wav")}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPlugin && !fs::exists(kDelayPlugin))
            continue;
        EXPECT_EQ(render(c.args), c.status);
        EXPECT_FALSE(captured("stderr").empty());
        // A failed run must not leave an output file behind.
        EXPECT_FALSE(fs::exists(path("out.wav")));
    }
}

} // namespace
