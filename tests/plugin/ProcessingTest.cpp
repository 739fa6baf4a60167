// Audio through the entry functions, and the call orders real hosts use.
#include "PluginFixture.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

namespace jrq::testing {
namespace {

using Processing = PluginFixture;

struct StereoSignal {
    // The fixed seed 7 gives the same noise on every run. Left and right samples are drawn
    // alternately from one generator.
    explicit StereoSignal(std::size_t frames, unsigned seed = 7) : left(frames), right(frames)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
        for (std::size_t i = 0; i < frames; ++i) {
            left[i] = sample(random);
            right[i] = sample(random);
        }
    }
    std::vector<float> left, right;
};

struct Rendered {
    std::vector<float> left, right;
};

// Processes the whole signal in chunks of blockSize into output buffers of the input's length. A
// failure is only an EXPECT, so the test goes on with whatever was written.
Rendered render(host::PluginInstance& plugin, const StereoSignal& in, int32_t blockSize)
{
    Rendered out{std::vector<float>(in.left.size()), std::vector<float>(in.left.size())};
    const float* inputs[] = {in.left.data(), in.right.data()};
    float* outputs[] = {out.left.data(), out.right.data()};
    EXPECT_TRUE(plugin.process(inputs, outputs, static_cast<int64_t>(in.left.size()), blockSize))
        << plugin.error();
    return out;
}

TEST_F(Processing, GainKernelIsTheSameInAnyBlockSize)
{
    plugin->prepare(48000.0f, 512);
    // The kernel multiplies by 2 × 0.75 = 1.5.
    plugin->setParameter(TestGainEffect::kGain, 0.75f); // x 1.5
    const StereoSignal in(1000);
    const Rendered whole = render(*plugin, in, 1000);
    for (std::size_t i = 0; i < in.left.size(); ++i) {
        // The first check allows float rounding against 1.5 × input. The split renders below must
        // then match the whole render bit for bit, because the kernel works on each sample alone.
        ASSERT_FLOAT_EQ(whole.left[i], 1.5f * in.left[i]) << i;
        ASSERT_FLOAT_EQ(whole.right[i], 1.5f * in.right[i]) << i;
    }
    // Block sizes 1 and 7 divide 1000 unevenly, so a short last block is covered too.
    for (int32_t block : {1, 7, 64, 512}) {
        const Rendered split = render(*plugin, in, block);
        EXPECT_EQ(split.left, whole.left) << block;
        EXPECT_EQ(split.right, whole.right) << block;
    }
}

TEST_F(Processing, DoublePrecisionAndBadSamples)
{
    plugin->prepare(44100.0f, 64, true);
    std::vector<double> left = {0.5, std::numeric_limits<double>::quiet_NaN(), -0.25,
                                std::numeric_limits<double>::infinity()};
    std::vector<double> right = {1.0, 0.0, -std::numeric_limits<double>::infinity(), 0.125};
    std::vector<double> outLeft(4), outRight(4);
    const double* inputs[] = {left.data(), right.data()};
    double* outputs[] = {outLeft.data(), outRight.data()};
    ASSERT_TRUE(plugin->processDouble(inputs, outputs, 4, 64)) << plugin->error();
    // Program 0 ("Unity") has gain 0.5, so the factor is 2 × 0.5 = 1 and finite samples pass
    // unchanged. NaN and both infinities come out as 0.0.
    EXPECT_EQ(outLeft, (std::vector<double>{0.5, 0.0, -0.25, 0.0}));
    EXPECT_EQ(outRight, (std::vector<double>{1.0, 0.0, 0.0, 0.125}));
}

TEST_F(Processing, StaysUsableAfterTheCallOrdersHostsUse)
{
    // Open twice, zero sample rate and block size, suspend without resume, then audio.
    plugin->dispatch(vst2::effOpen);
    // A second effOpen, a zero sample rate and block size, and two effMainsChanged(0) in a row
    // (suspend twice with no resume) must still leave processing working.
    plugin->dispatch(vst2::effOpen);
    plugin->dispatch(vst2::effSetSampleRate, 0, 0, nullptr, 0.0f);
    plugin->dispatch(vst2::effSetBlockSize, 0, 0);
    plugin->dispatch(vst2::effMainsChanged, 0, 0);
    plugin->dispatch(vst2::effMainsChanged, 0, 0);
    const StereoSignal in(256);
    const Rendered out = render(*plugin, in, 100);
    // At unity gain the output equals the input, which shows that audio really ran.
    EXPECT_FLOAT_EQ(out.left[10], in.left[10]);

    // This instance's host reports a zero block size and sample rate, which the constructor's host
    // query then receives.
    host::HostAnswers zeroes;
    zeroes.blockSize = 0;
    zeroes.sampleRate = 0;
    auto quiet = newInstance(zeroes);
    ASSERT_NE(quiet, nullptr);
    const Rendered quietOut = render(*quiet, in, 33);
    EXPECT_FLOAT_EQ(quietOut.right[200], in.right[200]);
    void* data = nullptr;
    // Even this instance must still produce a chunk.
    EXPECT_GT(quiet->dispatch(vst2::effGetChunk, 0, 0, &data), 0);
}

TEST_F(Processing, ParametersSetFromAnotherThreadWhileAudioRuns)
{
    plugin->prepare(44100.0f, 64);
    std::atomic<bool> done{false};
    // The automation thread loops over indices i % P with values 0.00 to 0.99 until the atomic
    // done flag is set, while this thread renders.
    std::thread automation([&] {
        for (int i = 0; !done.load(); ++i)
            plugin->setParameter(i % P, static_cast<float>(i % 100) / 100.0f);
    });
    const StereoSignal in(64);
    bool finite = true;
    // That is 2000 blocks of 64 frames, rendered while the values change under the kernel.
    for (int block = 0; block < 2000; ++block) {
        const Rendered out = render(*plugin, in, 64);
        for (float sample : out.left)
            finite = finite && std::isfinite(sample);
    }
    done = true;
    automation.join();
    EXPECT_TRUE(finite);
    const auto bytes = chunk();
    // For N = 4 and P = 5 this is 32 + 4 × (24 + 20) = 208 bytes: a 32-byte part, then for each
    // program a 24-byte name and 4 bytes per value. The size must be unchanged after the
    // concurrent writes.
    EXPECT_EQ(bytes.size(), 32 + N * (24 + 4u * P));
}

} // namespace
} // namespace jrq::testing
