// Checks and helpers that both engines' tests use on their effects (Orvalon and Pimlet
// share the editor-facing interface of EngineEffect).
#pragma once

#include "StereoSignal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace jrq::testing {

inline std::size_t loudestSample(const std::vector<float>& samples)
{
    return static_cast<std::size_t>(
        std::max_element(samples.begin(), samples.end(),
                         [](float a, float b) { return std::abs(a) < std::abs(b); }) -
        samples.begin());
}

// Everything an editor and a host read while audio runs: display texts, values, display
// values of indices 0..lastIndex, meters, over flags, the latency and the state chunk.
template <typename Effect> void readAsAnEditorDoes(Effect& effect, int32_t lastIndex)
{
    char text[64];
    for (int32_t index = 0; index <= lastIndex; ++index) {
        effect.getParameterDisplay(index, text);
        effect.getParameter(index);
        effect.displayValue(index);
    }
    effect.meterLeft();
    effect.meterRight();
    effect.takeOverLeft();
    effect.takeOverRight();
    effect.latencyMs();
    void* chunk = nullptr;
    effect.getChunk(&chunk, false);
}

// Suspend and resume after audio leave nothing of it behind: `after` comes out of an
// effect that first ran `before` exactly as out of a fresh one, meters included.
// configured() makes a new effect, set up and prepared, and returns it.
template <typename Configured>
void expectSuspendAndResumeLeaveNothingBehind(Configured configured, const StereoSignal& before,
                                              const StereoSignal& after, const std::string& what)
{
    std::vector<StereoSignal> results;
    std::vector<float> meters;
    for (bool withAudioBefore : {false, true}) {
        auto& effect = configured();
        effect.setMeteringActive(true);
        if (withAudioBefore) {
            processInBlocks(effect, before, 100);
            effect.suspend();
            effect.resume();
        }
        results.push_back(processInBlocks(effect, after, 64));
        meters.push_back(effect.meterLeft());
        meters.push_back(effect.meterRight());
    }
    EXPECT_EQ(results[1].left, results[0].left) << what;
    EXPECT_EQ(results[1].right, results[0].right) << what;
    EXPECT_EQ(meters[2], meters[0]) << what;
    EXPECT_EQ(meters[3], meters[1]) << what;
}

} // namespace jrq::testing
