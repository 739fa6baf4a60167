/*
 * Measures peak and RMS of stereo audio, for the whole file or a frame range, and builds a
 * timeline of fixed windows comparing input, output and the quiet reference render. measureLevels
 * clamps its range to the audio, so a window past the end or before the start measures fewer
 * frames or none, which gives zero levels. LevelTimeline walks the input window by window, reads
 * the output shifted by its offset, and takes gain reduction as the reference's RMS in dB minus
 * the output's.
 */
#include "SignalLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jrq::render {

namespace {

double meanSquareToRms(double sumOfSquares, int64_t samples)
{
    // Zero samples give 0 rather than a division by zero.
    return samples > 0 ? std::sqrt(sumOfSquares / static_cast<double>(samples)) : 0.0;
}

} // namespace

double decibels(double linear)
{
    // For example, 0.5 gives about -6.02 dB; 0 and negative values give minus infinity.
    return linear > 0 ? 20 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

Levels measureLevels(const StereoAudio& audio, int64_t first, int64_t count)
{
    Levels levels;
    double sum = 0;
    const int64_t end = std::min(first + count, audio.frames());
    for (int64_t i = std::max<int64_t>(first, 0); i < end; ++i) {
        const double l = audio.left[static_cast<size_t>(i)];
        const double r = audio.right[static_cast<size_t>(i)];
        levels.peak = std::max({levels.peak, std::abs(l), std::abs(r)});
        sum += l * l + r * r;
    }
    // Each frame adds two squares, so the divisor is twice the frames visited: 960 frames give
    // 1920 samples.
    levels.rms = meanSquareToRms(sum, 2 * std::max<int64_t>(end - std::max<int64_t>(first, 0), 0));
    return levels;
}

LevelTimeline::LevelTimeline(const StereoAudio& input, const StereoAudio& output,
                             int64_t outputOffset, const StereoAudio& reference)
{
    // At 48 kHz, 0.02 s is 960 frames; a rate of 0 counts as 1 so the window is never empty.
    const int64_t window =
        std::max<int64_t>(1, std::llround(kWindowSeconds * std::max(input.sampleRate, 1)));
    // Taken from the rounded frame count: at 11025 Hz, 220.5 rounds to 221 frames, about 0.020045
    // s.
    windowSeconds_ = static_cast<double>(window) / std::max(input.sampleRate, 1);
    const double gate = std::pow(10.0, kGateDbfs / 20);
    for (int64_t first = 0; first < input.frames(); first += window) {
        const Levels in = measureLevels(input, first, window);
        const Levels out = measureLevels(output, first + outputOffset, window);
        const Levels unreduced = measureLevels(reference, first, window);
        LevelWindow levels{in.peak, in.rms, out.peak, out.rms, 0};
        // A silent output gives minus infinity in dB, so the difference is infinite and capped at
        // 120.
        if (in.rms > gate && unreduced.rms > 0)
            levels.gainReductionDb =
                std::min(decibels(unreduced.rms) - decibels(out.rms), kMaxReductionDb);
        windows_.push_back(levels);
    }
}

double LevelTimeline::largestGainReductionDb() const
{
    // Starting at 0 means windows where the output rises above the reference never count.
    double largest = 0;
    for (const LevelWindow& window : windows_)
        largest = std::max(largest, window.gainReductionDb);
    return largest;
}

} // namespace jrq::render
