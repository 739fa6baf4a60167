// A Pimlet effect created inside the test process with an empty settings store, and
// helpers to run audio through it the way a host does.
#pragma once

#include "../support/RecordingHost.h"
#include "../support/SettingsSandbox.h"
#include "../support/StereoSignal.h"
#include "engines/pimlet/Pimlet.h"
#include "engines/pimlet/PimletParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace jrq::testing {

namespace param = pimlet;

class PimletFixture : public ::testing::Test {
protected:
    void SetUp() override { effect = newEffect(); }

    static std::unique_ptr<Pimlet> newEffect()
    {
        return std::make_unique<Pimlet>(&RecordingHost::callback);
    }

    void set(int32_t index, float value) { effect->setParameter(index, value); }

    // As a host does it: suspended while the rate changes, then resumed.
    void prepare(float rate)
    {
        effect->suspend();
        effect->setSampleRate(rate);
        effect->resume();
    }

    // A clean linear path: 0 dB everywhere and a hard knee, so quiet signals pass
    // unchanged through the processing kernels.
    void neutral()
    {
        for (int32_t gain : {param::Drive, param::LowAdjust, param::HighAdjust, param::Output})
            set(gain, 0.5f);
        set(param::Knee, 0.0f);
    }

    StereoSignal process(const StereoSignal& in, int blockSize = 512)
    {
        return processInBlocks(*effect, in, blockSize);
    }

    int latency() { return effect->getAeffect()->initialDelay; }

    SettingsSandbox sandbox;
    RecordingHost host;
    std::unique_ptr<Pimlet> effect;
};

// The processing configurations, by the parameters that select them.
struct Kernel {
    const char* name;
    float process, stereoMono, link;
};

inline constexpr Kernel kKernels[] = {
    {"pass-through", 0, 1, 1},
    {"mono", 1, 0, 1},
    {"linked", 1, 1, 1},
    {"unlinked", 1, 1, 0},
};

inline StereoSignal sine(std::size_t frames, double amplitude, double hz, double rate)
{
    StereoSignal signal(frames);
    for (std::size_t i = 0; i < frames; ++i)
        signal.left[i] = signal.right[i] = static_cast<float>(
            amplitude * std::sin(6.283185307179586 * hz * static_cast<double>(i) / rate));
    return signal;
}

inline float peakOf(const std::vector<float>& samples, std::size_t from = 0)
{
    float peak = 0.0f;
    for (std::size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

} // namespace jrq::testing
