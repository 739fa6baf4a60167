// Runs the built jrq-render in a fresh folder per test, on audio files the test writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace jrq::render::test {

namespace fs = std::filesystem;

constexpr const char* kOrvalon2 = JRQ_ORVALON2_PLUGIN;
constexpr const char* kOrvalon = JRQ_ORVALON_PLUGIN;
constexpr const char* kPimlet = JRQ_PIMLET_PLUGIN;
// Debian's LSP build: a pass-through delay that is not ours.
constexpr const char* kLspDelay = "/usr/lib/vst/lsp-plugins/comp-delay-stereo.so";

// Frames of interleaved samples, as libsndfile reads them (integers scaled to [-1, 1)).
struct Audio {
    int channels = 0;
    int sampleRate = 0;
    int format = 0; // libsndfile's SF_FORMAT_* of the file
    std::vector<float> samples;

    size_t frames() const
    {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    float at(size_t frame, int channel) const
    {
        return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
    }
};

// A number from the --json output, e.g. "outputPeakDbfs"; NaN when it has none.
double jsonField(const std::string& json, const std::string& field);

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class RenderToolTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs jrq-render with the arguments; its working folder is the test's folder.
    ToolRun render(const std::vector<std::string>& args) const;

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // format: SF_FORMAT_WAV | SF_FORMAT_FLOAT and so on.
    void writeAudio(const std::string& name, const Audio& audio) const;
    Audio readAudio(const std::string& name) const;
    std::string readText(const std::string& name) const;

    // Two channels of different seeded noise under a sine, at the given level.
    static Audio noise(size_t frames, double level, int sampleRate = 48000);

    fs::path dir;
};

} // namespace jrq::render::test
