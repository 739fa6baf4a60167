// An effect driven the way a busy host drives it: one thread processes noise block after
// block and checks that every output sample is finite, two threads set random parameters,
// and one more thread reads whatever an editor or a host would read, all at once.
#pragma once

#include "host/QuietHost.h"
#include "shell/AudioEffect.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace jrq::testing {

using host::quietHost;

struct ConcurrentRun {
    bool outputFinite;
    long blocksProcessed;
};

// Parameters 0..lastIndex get random values in [0, 1]; input samples are uniform in
// [-amplitude, amplitude].
inline ConcurrentRun runConcurrently(AudioEffect& effect, int32_t lastIndex, float amplitude,
                                     const std::function<void()>& read,
                                     std::chrono::milliseconds duration)
{
    std::atomic<bool> running{true};
    std::atomic<bool> finite{true};
    std::atomic<long> blocks{0};

    std::thread audio([&] {
        std::mt19937 random(1);
        std::uniform_real_distribution<float> sample(-amplitude, amplitude);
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
        std::uniform_int_distribution<int32_t> index(0, lastIndex);
        std::uniform_real_distribution<float> value(0.0f, 1.0f);
        while (running.load())
            effect.setParameter(index(random), value(random));
    };
    std::thread automationA(automation, 2u);
    std::thread automationB(automation, 3u);
    std::thread reader([&] {
        while (running.load())
            read();
    });

    std::this_thread::sleep_for(duration);
    running.store(false);
    for (std::thread* t : {&audio, &automationA, &automationB, &reader})
        t->join();
    return {finite.load(), blocks.load()};
}

} // namespace jrq::testing
