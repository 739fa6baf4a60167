// One thread processes audio while two others automate every parameter (Process and
// Speed included) and a third reads what an editor and a host read: meters, over flags,
// display texts, parameter values and the state chunk. Built with ThreadSanitizer, the run
// must produce no report; in any build the output must stay finite.
#include "../support/SettingsSandbox.h"
#include "engines/pimlet/Pimlet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace jrq::testing {
namespace {

// A host that answers from any thread and records nothing.
intptr_t VST_CALLBACK quietHost(vst2::AEffect*, int32_t opcode, int32_t, intptr_t, void*, float)
{
    return opcode == vst2::audioMasterVersion ? 2400 : 0;
}

TEST(PimletConcurrency, AutomationMeteringAndProcessingRunTogether)
{
    SettingsSandbox sandbox;
    Pimlet effect(&quietHost);
    effect.setSampleRate(44100.0f);
    effect.resume();
    effect.setMeteringActive(true);

    std::atomic<bool> running{true};
    std::atomic<bool> finite{true};
    std::atomic<long> blocks{0};

    std::thread audio([&] {
        std::mt19937 random(1);
        std::uniform_real_distribution<float> sample(-1.2f, 1.2f);
        std::vector<float> inL(256), inR(256), outL(256), outR(256);
        while (running.load()) {
            for (std::size_t i = 0; i < inL.size(); ++i) {
                inL[i] = sample(random);
                inR[i] = sample(random);
            }
            float* inputs[2] = {inL.data(), inR.data()};
            float* outputs[2] = {outL.data(), outR.data()};
            effect.processReplacing(inputs, outputs, 256);
            for (std::size_t i = 0; i < outL.size(); ++i)
                if (!std::isfinite(outL[i]) || !std::isfinite(outR[i]))
                    finite.store(false);
            ++blocks;
        }
    });

    auto automation = [&](unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int32_t> index(0, 30);
        std::uniform_real_distribution<float> value(0.0f, 1.0f);
        while (running.load())
            effect.setParameter(index(random), value(random));
    };
    std::thread automationA(automation, 2u);
    std::thread automationB(automation, 3u);

    std::thread reader([&] {
        char text[64];
        vst2::VstSpeakerArrangement stereo{};
        stereo.numChannels = 2;
        while (running.load()) {
            for (int32_t index = 0; index < 30; ++index) {
                effect.getParameterDisplay(index, text);
                effect.getParameter(index);
                effect.displayValue(index);
            }
            effect.meterLeft();
            effect.meterRight();
            effect.takeOverLeft();
            effect.takeOverRight();
            effect.latencyMs();
            effect.setSpeakerArrangement(&stereo, &stereo);
            void* chunk = nullptr;
            effect.getChunk(&chunk, false);
        }
    });

    std::this_thread::sleep_for(std::chrono::seconds(2));
    running.store(false);
    for (std::thread* t : {&audio, &automationA, &automationB, &reader})
        t->join();

    EXPECT_TRUE(finite.load());
    EXPECT_GT(blocks.load(), 10);
}

} // namespace
} // namespace jrq::testing
