// Realtime factor of every Pimlet kernel at 44.1 kHz stereo, with metering on and off:
// seconds of audio processed per second of CPU, reported as the "x realtime" counter.
#include "engines/pimlet/Pimlet.h"

#include "host/QuietHost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

namespace {

namespace param = jrq::pimlet;

using jrq::host::quietHost;

// Arguments: kernel (0 pass-through, 1 mono, 2 linked, 3 unlinked), metering (0 or 1),
// signal (0 noise, 1 silence).
void PimletKernel(benchmark::State& state)
{
    // Keep the benchmark's meter preferences out of the user's own settings.
    const auto settings = std::filesystem::temp_directory_path() / "jrq-bench-settings";
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);

    jrq::Pimlet effect(&quietHost);
    const auto kernel = state.range(0);
    effect.setParameter(param::Process, kernel == 0 ? 0.0f : 1.0f);
    effect.setParameter(param::StereoMono, kernel == 1 ? 0.0f : 1.0f);
    effect.setParameter(param::Link, kernel == 2 ? 1.0f : 0.0f);
    effect.setParameter(param::Drive, 0.7f);
    effect.setParameter(param::Knee, 0.6f);
    effect.setParameter(param::Meters, 0.5f);
    effect.setSampleRate(44100.0f);
    effect.resume();
    effect.setMeteringActive(state.range(1) != 0);

    constexpr int kBlock = 512;
    std::vector<float> inL(kBlock * 64), inR(kBlock * 64), outL(kBlock), outR(kBlock);
    if (state.range(2) == 0) {
        std::mt19937 random(5);
        std::uniform_real_distribution<float> sample(-0.9f, 0.9f);
        for (std::size_t i = 0; i < inL.size(); ++i) {
            inL[i] = sample(random);
            inR[i] = sample(random);
        }
    }
    std::size_t offset = 0;
    int blocks = 0;
    for (auto _ : state) {
        // An open editor runs the meters' ballistics on its own thread; here every 32
        // blocks, outside the timing, so that the processing side's queue never fills.
        if (++blocks % 32 == 0) {
            state.PauseTiming();
            effect.updateMeters();
            state.ResumeTiming();
        }
        float* inputs[2] = {inL.data() + offset, inR.data() + offset};
        float* outputs[2] = {outL.data(), outR.data()};
        effect.processReplacing(inputs, outputs, kBlock);
        benchmark::DoNotOptimize(outL.data());
        benchmark::DoNotOptimize(outR.data());
        offset = (offset + kBlock) % inL.size();
    }
    state.counters["realtime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kBlock / 44100.0, benchmark::Counter::kIsRate);
}

void kernels(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kernel", "meters", "silence"});
    for (int64_t kernel : {0, 1, 2, 3})
        for (int64_t meters : {0, 1})
            b->Args({kernel, meters, 0});
    // Silence must cost no more than noise (no denormal slowdown).
    b->Args({3, 1, 1});
}

} // namespace

BENCHMARK(PimletKernel)->Apply(kernels);

BENCHMARK_MAIN();
