// Levels of stereo audio: sample peak and RMS of the whole file, and levels and gain
// reduction over time. Loudness and true peak are LoudnessMeter's.
#pragma once

#include "SoundFile.h"

#include <cstdint>
#include <vector>

namespace jrq::render {

// Linear full-scale values to dBFS; silence gives minus infinity.
double decibels(double linear);

struct Levels {
    double peak = 0; // largest magnitude of either channel
    double rms = 0;  // over both channels
};

// Peak and RMS of frames [first, first + count) of both channels.
Levels measureLevels(const StereoAudio& audio, int64_t first, int64_t count);

// Levels in consecutive windows, the output aligned with the input (its latency removed).
struct LevelWindow {
    double inputPeak = 0;
    double inputRms = 0;
    double outputPeak = 0;
    double outputRms = 0;
    // How far the output falls below the reference: the plug-in's own response to the same
    // material too quiet for any reduction. 0 where the input is below the gate.
    double gainReductionDb = 0;
};

class LevelTimeline {
public:
    static constexpr double kWindowSeconds = 0.02;
    // Below this input RMS a window shows no gain reduction: noise floors and tails would
    // otherwise give meaningless ratios.
    static constexpr double kGateDbfs = -60;
    // A plug-in that mutes its output gives this much at most.
    static constexpr double kMaxReductionDb = 120;

    // outputOffset: frames the output lags the input (its latency, when not removed). The
    // reference is aligned with the input.
    LevelTimeline(const StereoAudio& input, const StereoAudio& output, int64_t outputOffset,
                  const StereoAudio& reference);

    const std::vector<LevelWindow>& windows() const { return windows_; }
    double windowSeconds() const { return windowSeconds_; }
    // The largest reduction over the file, 0 when the output never falls below the reference.
    double largestGainReductionDb() const;

private:
    std::vector<LevelWindow> windows_;
    double windowSeconds_ = kWindowSeconds;
};

} // namespace jrq::render
