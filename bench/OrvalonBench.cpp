// Realtime factor of every Orvalon kernel of both versions at 44.1 kHz stereo: seconds of
// audio processed per second of CPU, reported as the "realtime" counter. Metering is on (an
// open editor) unless the meters argument says otherwise.
#include "engines/orvalon/Orvalon.h"

#include "host/QuietHost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

namespace {

using jrq::OrvalonParam;

using jrq::host::quietHost;

struct Configuration {
    float process, monoStereo, link, mode, fat, brickwall, autoRelease;
};

// Arguments: version (1 or 2), kernel (0 pass-through, 1 linked, 2 unlinked, 3 one
// channel), bands (1 or 3), FAT (0 or 1), signal (0 noise, 1 silence), Auto release (0 or 1),
// metering (0 editor closed, 1 editor open).
enum Argument { kVersion, kKernel, kBands, kFat, kSilence, kAuto, kMeters };

Configuration configurationOf(const benchmark::State& state)
{
    const auto kernel = state.range(kKernel);
    return {kernel == 0 ? 0.0f : 1.0f,
            kernel == 3 ? 0.0f : 1.0f,
            kernel == 2 ? 0.0f : 1.0f,
            state.range(kBands) == 3 ? 1.0f : 0.0f,
            static_cast<float>(state.range(kFat)),
            1.0f,
            static_cast<float>(state.range(kAuto))};
}

void set(jrq::Orvalon& effect, OrvalonParam param, float value)
{
    effect.setParameter(effect.description().indexOf(param), value);
}

void OrvalonKernel(benchmark::State& state)
{
    // Keep the benchmark's meter preferences out of the user's own settings.
    const auto settings = std::filesystem::temp_directory_path() / "jrq-bench-settings";
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);

    jrq::Orvalon effect(&quietHost,
                        state.range(kVersion) == 1 ? jrq::kOrvalonVersion1 : jrq::kOrvalonVersion2);
    const Configuration c = configurationOf(state);
    set(effect, OrvalonParam::Process, c.process);
    set(effect, OrvalonParam::MonoStereo, c.monoStereo);
    set(effect, OrvalonParam::Link, c.link);
    set(effect, OrvalonParam::Mode, c.mode);
    set(effect, OrvalonParam::Fat, c.fat);
    set(effect, OrvalonParam::Brickwall, c.brickwall);
    set(effect, OrvalonParam::Auto, c.autoRelease);
    set(effect, OrvalonParam::Drive, 0.7f);
    effect.setSampleRate(44100.0f);
    effect.resume();
    effect.setMeteringActive(state.range(kMeters) != 0);

    constexpr int kBlock = 512;
    std::vector<float> inL(kBlock * 64), inR(kBlock * 64), outL(kBlock), outR(kBlock);
    if (state.range(kSilence) == 0) {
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
        offset = (offset + kBlock) % inL.size();
    }
    state.counters["realtime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kBlock / 44100.0, benchmark::Counter::kIsRate);
}

void kernels(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"version", "kernel", "bands", "fat", "silence", "auto", "meters"});
    for (int64_t version : {2, 1}) {
        b->Args({version, 0, 1, 0, 0, 0, 1});
        for (int64_t kernel : {1, 2, 3})
            for (int64_t bands : {1, 3})
                for (int64_t fat : {0, 1})
                    for (int64_t autoRelease : {0, 1})
                        if (fat == 0 || version == 2)
                            b->Args({version, kernel, bands, fat, 0, autoRelease, 1});
    }
    // Silence must cost no more than noise (no denormal slowdown).
    b->Args({2, 2, 3, 1, 1, 1, 1});
    b->Args({2, 1, 1, 0, 1, 0, 1});
    b->Args({1, 2, 3, 0, 1, 1, 1});
    // The same kernels with the editor closed: the meters' share of the audio CPU.
    b->Args({2, 0, 1, 0, 0, 0, 0});
    b->Args({2, 1, 1, 0, 0, 1, 0});
    b->Args({2, 1, 1, 1, 0, 1, 0});
    b->Args({2, 2, 3, 0, 0, 1, 0});
    b->Args({2, 2, 3, 1, 0, 1, 0});
    b->Args({1, 1, 1, 0, 0, 1, 0});
    b->Args({1, 2, 3, 0, 0, 1, 0});
}

// The meters' ballistics that an open editor's idle runs on its own thread: all that the
// processing thread handed over in 50 ms, the longest interval between idles, at 44.1 kHz
// and at 192 kHz with the internal rate doubled (the most samples there can be).
void MeterBallistics(benchmark::State& state)
{
    const auto settings = std::filesystem::temp_directory_path() / "jrq-bench-settings";
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
    jrq::Orvalon effect(&quietHost, jrq::kOrvalonVersion2);
    const auto rate = static_cast<float>(state.range(0));
    set(effect, OrvalonParam::Fat, static_cast<float>(state.range(1)));
    effect.setSampleRate(rate);
    effect.resume();
    effect.setMeteringActive(true);

    constexpr int kBlock = 512;
    const int blocks = static_cast<int>(rate * 0.05f) / kBlock;
    std::vector<float> inL(kBlock), inR(kBlock), outL(kBlock), outR(kBlock);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> sample(-0.9f, 0.9f);
    for (int i = 0; i < kBlock; ++i) {
        inL[static_cast<std::size_t>(i)] = sample(random);
        inR[static_cast<std::size_t>(i)] = sample(random);
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int block = 0; block < blocks; ++block) {
            float* inputs[2] = {inL.data(), inR.data()};
            float* outputs[2] = {outL.data(), outR.data()};
            effect.processReplacing(inputs, outputs, kBlock);
        }
        state.ResumeTiming();
        effect.updateMeters();
    }
}

} // namespace

BENCHMARK(OrvalonKernel)->Apply(kernels);
BENCHMARK(MeterBallistics)->ArgNames({"rate", "fat"})->Args({44100, 0})->Args({192000, 1});

BENCHMARK_MAIN();
