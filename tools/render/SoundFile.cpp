/*
 * Reads any file libsndfile opens into StereoAudio by reading every frame interleaved as doubles
 * and splitting out two channels, and writes stereo 32-bit float WAV by interleaving and closing.
 * Each open file is held by a handle whose deleter calls sf_close, so every early return closes
 * it.
 */
#include "SoundFile.h"

#include <sndfile.h>

#include <memory>

namespace jrq::render {

namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// The reason libsndfile gives for the last failed sf_open.
std::string openError(const std::string& path)
{
    // sf_strerror with a null handle reports the error of the last failed sf_open.
    return "cannot open " + path + ": " + sf_strerror(nullptr);
}

StereoAudio deinterleave(const std::vector<double>& interleaved, int channels, int sampleRate)
{
    // Integer division drops a trailing partial frame; callers pass at least one channel.
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    // Index 0 for mono makes the right channel copy the left; with more channels only the first
    // two are taken.
    const size_t second = channels > 1 ? 1 : 0;
    StereoAudio audio;
    audio.sampleRate = sampleRate;
    audio.left.resize(frames);
    audio.right.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        // With 3 channels, frame 2 takes left from index 6 and right from index 7.
        audio.left[i] = interleaved[i * static_cast<size_t>(channels)];
        audio.right[i] = interleaved[i * static_cast<size_t>(channels) + second];
    }
    return audio;
}

} // namespace

std::optional<StereoAudio> SoundFile::readStereo(const std::string& path, std::string& error)
{
    SF_INFO info{};
    SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        error = openError(path);
        return std::nullopt;
    }
    // A header with zero frames passes this check and gives empty audio; the sample rate is not
    // checked here.
    if (info.channels < 1 || info.frames < 0) {
        error = path + " has no audio channels";
        return std::nullopt;
    }
    std::vector<double> interleaved(static_cast<size_t>(info.frames) *
                                    static_cast<size_t>(info.channels));
    // A truncated file yields fewer frames than its header promised; what is there counts.
    const sf_count_t read = sf_readf_double(file.get(), interleaved.data(), info.frames);
    // Shrinks the buffer to the frames actually read, so missing ones are not kept as zeros.
    interleaved.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    return deinterleave(interleaved, info.channels, info.samplerate);
}

bool SoundFile::writeStereoFloatWav(const std::string& path, const StereoAudio& audio,
                                    std::string& error)
{
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SndfileHandle file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) {
        error = openError(path);
        return false;
    }
    std::vector<double> interleaved(2 * audio.left.size());
    for (size_t i = 0; i < audio.left.size(); ++i) {
        interleaved[2 * i] = audio.left[i];
        interleaved[2 * i + 1] = audio.right[i];
    }
    // sf_writef_double counts frames, not samples; a short count means a failed write.
    if (sf_writef_double(file.get(), interleaved.data(), audio.frames()) != audio.frames()) {
        error = "cannot write " + path + ": " + sf_strerror(file.get());
        return false;
    }
    // Closing writes the header's final sizes, so its failure is a failed write too.
    if (sf_close(file.release()) != 0) {
        error = "cannot finish " + path;
        return false;
    }
    return true;
}

} // namespace jrq::render
