/*
 * Gives each test its own empty temporary folder, runs the built jrq-render there through the
 * shell with both output streams caught in files, and moves audio in and out of that folder with
 * libsndfile. SetUp wipes and recreates the folder named after the current test. render, path and
 * the read and write helpers all resolve file names against it. TearDown deletes it only when the
 * test passed, so a failing run keeps its files. jsonField pulls single numbers out of the tool's
 * JSON text with a regular expression instead of parsing it.
 */
#include "RenderToolFixture.h"

#include <sndfile.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace jrq::render::test {

double jsonField(const std::string& json, const std::string& field)
{
    std::smatch match;
    // Only the spacing the tool writes matches, one space after the colon, and the first
    // occurrence wins: `"renders": 4` gives 4.0, while a field that is missing or holds a quoted
    // string gives NaN.
    const std::regex pattern("\"" + field + "\": (-?[0-9.]+)");
    return std::regex_search(json, match, pattern) ? std::stod(match[1]) : NAN;
}

void RenderToolTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("jrq_render_" + std::string(info->name()));
    // A failed earlier run of the same test leaves this folder behind, so it is cleared before
    // being made again.
    fs::remove_all(dir);
    fs::create_directories(dir);
}

void RenderToolTest::TearDown()
{
    if (!HasFailure())
        fs::remove_all(dir);
}

ToolRun RenderToolTest::render(const std::vector<std::string>& args) const
{
    // Single quotes keep spaces in arguments intact through the shell, and the cd makes every
    // relative name in the arguments resolve inside the test folder.
    std::string command = "cd '" + dir.string() + "' && '" JRQ_RENDER_EXE "'";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    ToolRun run;
    // A run that did not exit normally, for instance one killed by a signal, reports -1, which no
    // test expects as a status.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText("stdout.txt");
    run.err = readText("stderr.txt");
    // The capture files are removed so they never show up when tests list or compare the folder's
    // contents.
    fs::remove(dir / "stdout.txt");
    fs::remove(dir / "stderr.txt");
    return run;
}

void RenderToolTest::writeAudio(const std::string& name, const Audio& audio) const
{
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = audio.channels;
    info.format = audio.format;
    SNDFILE* file = sf_open(path(name).c_str(), SFM_WRITE, &info);
    // ASSERT in a void function only returns from it; the test goes on and fails later on reading
    // the file.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_writef_float(file, audio.samples.data(), static_cast<sf_count_t>(audio.frames()));
    sf_close(file);
}

Audio RenderToolTest::readAudio(const std::string& name) const
{
    SF_INFO info{};
    Audio audio;
    SNDFILE* file = sf_open(path(name).c_str(), SFM_READ, &info);
    if (file == nullptr)
        return audio;
    audio.channels = info.channels;
    audio.sampleRate = info.samplerate;
    audio.format = info.format;
    // libsndfile counts frames, so the interleaved buffer needs frames times channels floats.
    audio.samples.resize(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, audio.samples.data(), info.frames);
    sf_close(file);
    return audio;
}

std::string RenderToolTest::readText(const std::string& name) const
{
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Audio RenderToolTest::noise(size_t frames, double level, int sampleRate)
{
    Audio audio{2, sampleRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {}};
    // The fixed seed makes every call with the same arguments produce the same samples, so renders
    // can be compared exactly.
    uint32_t state = 12345;
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            state = state * 1664525u + 1013904223u;
            // One 32-bit linear congruential step; its top 24 bits divided by 2^23 span [0, 2), so
            // subtracting 1 gives white noise in [-1, 1).
            const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
            // Channel 1's tone runs at twice channel 0's frequency, and the two halves keep every
            // sample within plus or minus `level`.
            const double tone = std::sin(0.031 * static_cast<double>(i) * (c + 1));
            audio.samples.push_back(static_cast<float>(level * (0.5 * white + 0.5 * tone)));
        }
    }
    return audio;
}

} // namespace jrq::render::test
