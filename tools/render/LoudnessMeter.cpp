#include "LoudnessMeter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace jrq::render {

namespace {

struct StateDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using State = std::unique_ptr<ebur128_state, StateDeleter>;

// Every figure this meter reports: integrated (I), range (LRA, which brings short-term S
// and momentary M) and true peak.
constexpr int kModes =
    EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_S | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK;

constexpr unsigned long kMomentaryMs = 400;
constexpr unsigned long kShortTermMs = 3000;

// One reading of the library: silence comes as -HUGE_VAL, which is minus infinity, and so
// does a reading the library refuses.
template <typename Read> double reading(Read read)
{
    double value = Loudness::kSilence;
    return read(&value) == EBUR128_SUCCESS ? value : Loudness::kSilence;
}

// The curve's point after `frames` of audio: the short-term loudness, or before 3 s the
// loudness of what there is so far, which the short-term reading would dilute with the
// silence before the file. Too little audio for even a momentary reading is not a point.
double curvePoint(ebur128_state* state, int64_t frames, int sampleRate)
{
    const auto elapsedMs = static_cast<unsigned long>(frames * 1000 / std::max(sampleRate, 1));
    if (elapsedMs < kMomentaryMs)
        return std::numeric_limits<double>::quiet_NaN();
    const unsigned long window = std::min(elapsedMs, kShortTermMs);
    return reading(
        [state, window](double* out) { return ebur128_loudness_window(state, window, out); });
}

// Feeds the audio in steps, reading short-term and momentary loudness after each.
bool feed(ebur128_state* state, const StereoAudio& audio, Loudness& loudness)
{
    const auto step = static_cast<int64_t>(
        std::max(1.0, std::round(LoudnessMeter::kStepSeconds * audio.sampleRate)));
    std::vector<double> frames(static_cast<size_t>(2 * step));
    for (int64_t first = 0; first < audio.frames(); first += step) {
        const int64_t count = std::min(step, audio.frames() - first);
        for (int64_t i = 0; i < count; ++i) {
            frames[static_cast<size_t>(2 * i)] = audio.left[static_cast<size_t>(first + i)];
            frames[static_cast<size_t>(2 * i + 1)] = audio.right[static_cast<size_t>(first + i)];
        }
        if (ebur128_add_frames_double(state, frames.data(), static_cast<size_t>(count)) !=
            EBUR128_SUCCESS)
            return false;
        const double shortTerm =
            reading([state](double* out) { return ebur128_loudness_shortterm(state, out); });
        const double momentary =
            reading([state](double* out) { return ebur128_loudness_momentary(state, out); });
        loudness.shortTerm.push_back(curvePoint(state, first + count, audio.sampleRate));
        loudness.maxShortTermLufs = std::max(loudness.maxShortTermLufs, shortTerm);
        loudness.maxMomentaryLufs = std::max(loudness.maxMomentaryLufs, momentary);
    }
    return true;
}

} // namespace

std::optional<Loudness> LoudnessMeter::measure(const StereoAudio& audio, std::string& error)
{
    const State state(
        ebur128_init(2, static_cast<unsigned long>(std::max(audio.sampleRate, 0)), kModes));
    Loudness loudness;
    if (!state || !feed(state.get(), audio, loudness)) {
        error =
            "cannot measure the loudness of audio at " + std::to_string(audio.sampleRate) + " Hz";
        return std::nullopt;
    }
    ebur128_state* st = state.get();
    loudness.integratedLufs =
        reading([st](double* out) { return ebur128_loudness_global(st, out); });
    loudness.rangeLu = reading([st](double* out) { return ebur128_loudness_range(st, out); });
    for (unsigned channel = 0; channel < 2; ++channel)
        loudness.truePeak[channel] = std::max(0.0, reading([st, channel](double* out) {
                                                  return ebur128_true_peak(st, channel, out);
                                              }));
    return loudness;
}

} // namespace jrq::render
