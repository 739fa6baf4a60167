// Reading and writing the renderer's audio files. Two back ends share this interface:
// libsndfile where it is available (every format it knows), and a small reader and writer
// of WAV files where it is not (the Windows build).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jrq::render {

// Two channels of samples at one rate. Doubles hold every file format exactly.
struct StereoAudio {
    int sampleRate = 0;
    std::vector<double> left;
    std::vector<double> right;

    int64_t frames() const { return static_cast<int64_t>(left.size()); }

    // A mono file gives the same samples on both channels, a file with more channels its
    // first two.
    static StereoAudio fromInterleaved(const std::vector<double>& samples, int channels,
                                       int sampleRate);
    std::vector<double> interleaved() const;
};

class SoundFile {
public:
    // Reads the whole file as stereo. Fails with a one-line reason for a missing or
    // unreadable file, one that holds no audio, or one without a valid sample rate.
    static std::optional<StereoAudio> readStereo(const std::string& path, std::string& error);
    // Writes a stereo 32-bit float WAV (float, so that output above full scale is kept).
    static bool writeStereoFloatWav(const std::string& path, const StereoAudio& audio,
                                    std::string& error);
    // "libsndfile 1.2.0" or the built-in WAV codec: which formats this build reads.
    static std::string backendName();
};

} // namespace jrq::render
