// Reading and writing the renderer's audio files through libsndfile.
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
};

class SoundFile {
public:
    // Reads the whole file as stereo: a mono file gives the same samples on both channels,
    // a file with more channels gives its first two.
    static std::optional<StereoAudio> readStereo(const std::string& path, std::string& error);
    // Writes a stereo 32-bit float WAV.
    static bool writeStereoFloatWav(const std::string& path, const StereoAudio& audio,
                                    std::string& error);
};

} // namespace jrq::render
