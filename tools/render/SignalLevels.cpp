#include "SignalLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace jrq::render {

namespace {

constexpr int kOversampling = 4;
constexpr int kTapsPerPhase = 12;
constexpr int kTaps = kOversampling * kTapsPerPhase;

using Phases = std::array<std::array<double, kTapsPerPhase>, kOversampling>;

// The interpolation filter split into its four phases. Phase p gives the sample p/4 of an
// input period after the filter's centre; each phase is scaled to unit gain at DC, so a
// constant signal reads as itself.
//   h[n] = sinc((n - c) / 4) * w(n),  c = (kTaps - 1) / 2,  w a Blackman window
Phases interpolationPhases()
{
    Phases phases{};
    const double centre = (kTaps - 1) / 2.0;
    for (int n = 0; n < kTaps; ++n) {
        const double x = (n - centre) / kOversampling;
        const double sinc =
            std::abs(x) < 1e-12 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double t = 2 * std::numbers::pi * n / (kTaps - 1);
        const double window = 0.42 - 0.5 * std::cos(t) + 0.08 * std::cos(2 * t);
        phases[static_cast<size_t>(n % kOversampling)][static_cast<size_t>(n / kOversampling)] =
            sinc * window;
    }
    for (auto& phase : phases) {
        double sum = 0;
        for (const double tap : phase)
            sum += tap;
        for (double& tap : phase)
            tap /= sum;
    }
    return phases;
}

double meanSquareToRms(double sumOfSquares, int64_t samples)
{
    return samples > 0 ? std::sqrt(sumOfSquares / static_cast<double>(samples)) : 0.0;
}

} // namespace

double decibels(double linear)
{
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
    levels.rms = meanSquareToRms(sum, 2 * std::max<int64_t>(end - std::max<int64_t>(first, 0), 0));
    return levels;
}

double truePeak(std::span<const double> samples)
{
    static const Phases phases = interpolationPhases();
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Silence before and after the file, so the filter runs in and out without checks.
    constexpr size_t kPad = kTapsPerPhase - 1;
    std::vector<double> padded(kPad, 0.0);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + kPad, 0.0);
    // Output k of phase p is the sum of taps[p][j] * x[k - j].
    for (size_t k = kPad; k < padded.size(); ++k) {
        for (const auto& taps : phases) {
            double sum = 0;
            for (size_t j = 0; j < kTapsPerPhase; ++j)
                sum += taps[j] * padded[k - j];
            peak = std::max(peak, std::abs(sum));
        }
    }
    return peak;
}

LevelTimeline::LevelTimeline(const StereoAudio& input, const StereoAudio& output,
                             int64_t outputOffset, const StereoAudio& reference)
{
    const int64_t window =
        std::max<int64_t>(1, std::llround(kWindowSeconds * std::max(input.sampleRate, 1)));
    windowSeconds_ = static_cast<double>(window) / std::max(input.sampleRate, 1);
    const double gate = std::pow(10.0, kGateDbfs / 20);
    for (int64_t first = 0; first < input.frames(); first += window) {
        const Levels in = measureLevels(input, first, window);
        const Levels out = measureLevels(output, first + outputOffset, window);
        const Levels unreduced = measureLevels(reference, first, window);
        LevelWindow levels{in.peak, in.rms, out.peak, out.rms, 0};
        if (in.rms > gate && unreduced.rms > 0)
            levels.gainReductionDb =
                std::min(decibels(unreduced.rms) - decibels(out.rms), kMaxReductionDb);
        windows_.push_back(levels);
    }
}

double LevelTimeline::largestGainReductionDb() const
{
    double largest = 0;
    for (const LevelWindow& window : windows_)
        largest = std::max(largest, window.gainReductionDb);
    return largest;
}

} // namespace jrq::render
