// The libsndfile back end of SoundFile.
#include "SoundFile.h"

#include <sndfile.h>

#include <memory>

namespace jrq::render {

namespace {

// Closes the file on every early return from the functions below.
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// libsndfile's reason for the last failed sf_open, e.g. "System error : No such file or
// directory" or "Format not recognised".
std::string openError(const std::string& path)
{
    return "cannot open " + path + ": " + sf_strerror(nullptr);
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
    // Rejects headers with no channels, no frames or no valid sample rate before any buffer is
    // sized.
    if (info.channels < 1 || info.frames <= 0 || info.samplerate <= 0) {
        error = path + " holds no audio";
        return std::nullopt;
    }
    std::vector<double> interleaved(static_cast<size_t>(info.frames) *
                                    static_cast<size_t>(info.channels));
    // A truncated file yields fewer frames than its header promised; what is there counts.
    const sf_count_t read = sf_readf_double(file.get(), interleaved.data(), info.frames);
    // Keeps only the frames actually read, so a truncated file is not padded with zeros.
    interleaved.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    // A header that promised frames while none could be read fails with the same reason as an
    // empty file.
    if (read <= 0) {
        error = path + " holds no audio";
        return std::nullopt;
    }
    // The channel count is the interleaving stride used to split frames into left and right.
    return StereoAudio::fromInterleaved(interleaved, info.channels, info.samplerate);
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
    const std::vector<double> interleaved = audio.interleaved();
    // Counts are in frames, not samples; anything short of every frame is a failed write.
    if (sf_writef_double(file.get(), interleaved.data(), audio.frames()) != audio.frames()) {
        error = "cannot write " + path + ": " + sf_strerror(file.get());
        return false;
    }
    // libsndfile writes the header's final sizes on close, so a failed close is a failed write;
    // release() keeps the deleter from closing the handle a second time.
    if (sf_close(file.release()) != 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string SoundFile::backendName()
{
    // libsndfile's own version string, so the report names the library that reads the files.
    return sf_version_string();
}

} // namespace jrq::render
