/*
 * Converts between interleaved sample buffers and the two-channel StereoAudio form:
 * fromInterleaved splits frames into left and right, and interleaved() rebuilds left-right order
 * for writing.
 */
#include "SoundFile.h"

namespace jrq::render {

StereoAudio StereoAudio::fromInterleaved(const std::vector<double>& samples, int channels,
                                         int sampleRate)
{
    const auto stride = static_cast<size_t>(channels);
    const size_t frames = samples.size() / stride;
    // A mono source fills both sides from channel 0; with more than two channels only the first
    // two are kept.
    const size_t second = channels > 1 ? 1 : 0;
    StereoAudio audio;
    audio.sampleRate = sampleRate;
    audio.left.resize(frames);
    audio.right.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        audio.left[i] = samples[i * stride];
        audio.right[i] = samples[i * stride + second];
    }
    return audio;
}

std::vector<double> StereoAudio::interleaved() const
{
    std::vector<double> samples(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        samples[2 * i] = left[i];
        samples[2 * i + 1] = right[i];
    }
    return samples;
}

} // namespace jrq::render
