// jrq-demo-material: writes the project's own demo material, a drum-and-bass loop made of
// synthesised kick, snare, hi-hats, a bass line and a noise bed, at the level of a mix
// before mastering (peaks at -3 dBFS). The same every time: the noise is seeded.
//
//   jrq-demo-material [--seconds S] [--rate HZ] OUTPUT.wav
#include "Files.h"
#include "SoundFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <numbers>
#include <string>

namespace {

using jrq::render::StereoAudio;

constexpr double kTempo = 174;              // beats per minute
constexpr double kStep = 60.0 / kTempo / 4; // one sixteenth, seconds
constexpr double kPeakDbfs = -3;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A small, fixed noise source: the material must not change between runs or machines.
class Noise {
public:
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state = 0x9E3779B9u;
};

// Adds an event of `length` seconds at `start`, shaped by voice(t) per channel.
template <typename Voice> void addEvent(StereoAudio& mix, double start, double length, Voice voice)
{
    const int rate = mix.sampleRate;
    const auto first = static_cast<int64_t>(start * rate);
    const int64_t last = std::min(mix.frames(), first + static_cast<int64_t>(length * rate));
    for (int64_t i = std::max<int64_t>(first, 0); i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const auto [left, right] = voice(t);
        mix.left[static_cast<size_t>(i)] += left;
        mix.right[static_cast<size_t>(i)] += right;
    }
}

// A sine falling from 170 Hz to 50 Hz within a few tens of milliseconds, with a click.
void kick(StereoAudio& mix, double start, Noise& noise)
{
    double phase = 0;
    const double dt = 1.0 / mix.sampleRate;
    addEvent(mix, start, 0.5, [&](double t) {
        phase += kTwoPi * (50 + 120 * std::exp(-t / 0.03)) * dt;
        const double body = std::sin(phase) * std::exp(-t / 0.22);
        const double click = t < 0.002 ? 0.3 * noise.next() : 0.0;
        const double s = 0.9 * (body + click);
        return std::pair{s, s};
    });
}

// A 185 Hz tone under a burst of high-passed noise, slightly different on each side.
void snare(StereoAudio& mix, double start, Noise& noise)
{
    double previousLeft = 0, previousRight = 0;
    addEvent(mix, start, 0.35, [&](double t) {
        const double tone = 0.35 * std::sin(kTwoPi * 185 * t) * std::exp(-t / 0.06);
        const double left = noise.next(), right = noise.next();
        // First difference: a gentle high-pass that leaves the crack.
        const double hissLeft = (left - previousLeft) * 0.3 * std::exp(-t / 0.12);
        const double hissRight = (right - previousRight) * 0.3 * std::exp(-t / 0.12);
        previousLeft = left;
        previousRight = right;
        return std::pair{tone + hissLeft, tone + hissRight};
    });
}

void hat(StereoAudio& mix, double start, double velocity, double pan, Noise& noise)
{
    double previous = 0;
    addEvent(mix, start, 0.06, [&](double t) {
        const double n = noise.next();
        const double s = (n - previous) * 0.08 * velocity * std::exp(-t / 0.018);
        previous = n;
        return std::pair{s * (1 - pan), s * (1 + pan)};
    });
}

// A reese bass: two detuned sawtooths through a one-pole low-pass, over a sine sub.
void bass(StereoAudio& mix, double start, double length, double frequency)
{
    double low = 0;
    const double smoothing = 1 - std::exp(-kTwoPi * 300 / mix.sampleRate);
    addEvent(mix, start, length, [&](double t) {
        const auto saw = [t](double f) { return 2 * (t * f - std::floor(t * f + 0.5)); };
        low += smoothing * ((saw(frequency * 1.006) + saw(frequency * 0.994)) * 0.5 - low);
        const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (length - t) / 0.02);
        const double s = envelope * (0.45 * std::sin(kTwoPi * frequency * t) + 0.35 * low);
        return std::pair{s, s};
    });
}

StereoAudio loop(double seconds, int rate)
{
    StereoAudio mix;
    mix.sampleRate = rate;
    mix.left.assign(static_cast<size_t>(seconds * rate), 0.0);
    mix.right = mix.left;
    Noise noise;
    // Two bars of sixteenths: the two-step kick and snare, and a bass note per half bar.
    static constexpr bool kKick[32] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                                       1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0};
    static constexpr double kBassNotes[4] = {41.20, 41.20, 49.00, 36.71}; // E1 E1 G1 D1
    const auto steps = static_cast<int>(seconds / kStep);
    for (int step = 0; step < steps; ++step) {
        const double at = step * kStep;
        const int inPattern = step % 32;
        if (kKick[inPattern])
            kick(mix, at, noise);
        if (inPattern % 8 == 4)
            snare(mix, at, noise);
        if (step % 2 == 0)
            hat(mix, at, step % 4 == 2 ? 1.0 : 0.55, step % 8 < 4 ? -0.3 : 0.3, noise);
        if (inPattern % 8 == 0)
            bass(mix, at, 8 * kStep * 0.95, kBassNotes[inPattern / 8]);
    }
    // A quiet noise bed, independent on each side, so the loop never falls to silence.
    for (size_t i = 0; i < mix.left.size(); ++i) {
        mix.left[i] += 0.004 * noise.next();
        mix.right[i] += 0.004 * noise.next();
    }
    double peak = 0;
    for (size_t i = 0; i < mix.left.size(); ++i)
        peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    const double gain = peak > 0 ? std::pow(10.0, kPeakDbfs / 20) / peak : 1.0;
    for (size_t i = 0; i < mix.left.size(); ++i) {
        mix.left[i] *= gain;
        mix.right[i] *= gain;
    }
    return mix;
}

bool parseNumber(const std::string& text, double min, double max, double& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    return !text.empty() && status == std::errc() && stop == end && value >= min && value <= max;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 11.04; // eight bars
    double rate = 48000;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seconds" && hasValue && parseNumber(argv[i + 1], 0.1, 3600, seconds)) {
            ++i;
        } else if (arg == "--rate" && hasValue && parseNumber(argv[i + 1], 8000, 384000, rate)) {
            ++i;
        } else if (output.empty() && !arg.empty() && arg[0] != '-') {
            output = arg;
        } else {
            std::cerr << "usage: jrq-demo-material [--seconds 0.1..3600] [--rate 8000..384000] "
                         "OUTPUT.wav\n";
            return 2;
        }
    }
    if (output.empty()) {
        std::cerr << "usage: jrq-demo-material [--seconds S] [--rate HZ] OUTPUT.wav\n";
        return 2;
    }
    const StereoAudio audio = loop(seconds, static_cast<int>(rate));
    std::string error;
    const bool written = jrq::render::writeAtomically(
        output,
        [&audio](const std::string& temp, std::string& reason) {
            return jrq::render::SoundFile::writeStereoFloatWav(temp, audio, reason);
        },
        error);
    if (!written) {
        std::cerr << "jrq-demo-material: " << error << "\n";
        return 1;
    }
    return 0;
}
