// The signal path through the effect as a host drives it: latency per kernel and rate,
// block-size invariance, precision, channel routings, resets and safety.
#include "../support/EngineChecks.h"
#include "OrvalonFixture.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace jrq::testing {
namespace {

using P = OrvalonParam;

// A kernel is chosen by four normalized switch values. Process 0 is pass-through, monoStereo 0 is
// the one-channel path, and mode 1 is the three-band path.
struct Kernel {
    const char* name;
    float process, monoStereo, link, mode;
};

// These seven combinations are every path the tests drive. The one-channel entries keep Link at 1.
constexpr Kernel kKernels[] = {
    {"pass-through", 0, 1, 1, 0},           {"stereo linked single", 1, 1, 1, 0},
    {"stereo unlinked single", 1, 1, 0, 0}, {"stereo linked three", 1, 1, 1, 1},
    {"stereo unlinked three", 1, 1, 0, 1},  {"one-channel single", 1, 0, 1, 0},
    {"one-channel three", 1, 0, 1, 1},
};

class OrvalonProcessing : public OrvalonFixture {
protected:
    // A clean linear path: 0 dB everywhere, hard knee, so quiet signals pass unchanged.
    void neutral()
    {
        set(P::FineTune, 1.0f);
        // With FineTune at 1 each gain spans a symmetric range, so 0.5 sits at 0 dB. For Drive,
        // that is 48 * 0.5 - 24 = 0.
        for (P gain : {P::Drive, P::HighAdjust, P::LowAdjust, P::Ceiling, P::Output})
            set(gain, 0.5f);
        set(P::Knee, 0.0f);
        set(P::Mix, 1.0f);
        set(P::LeftRight, 0.0f);
    }

    // The switches are set after neutral() in each test, so they pick the path without touching
    // the gains.
    void select(const Kernel& kernel, bool fat)
    {
        set(P::Process, kernel.process);
        set(P::MonoStereo, kernel.monoStereo);
        set(P::Link, kernel.link);
        set(P::Mode, kernel.mode);
        set(P::Fat, fat ? 1.0f : 0.0f);
    }
};

TEST_F(OrvalonProcessing, ImpulseComesOutAfterTheReportedLatencyInEveryKernel)
{
    // The expected latency per rate is the same for every kernel and for FAT on or off: 639
    // samples at 44.1 and 48 kHz, 1151 at 96 kHz and 2175 at 192 kHz.
    const std::pair<float, int> rates[] = {
        {44100.0f, 639}, {48000.0f, 639}, {96000.0f, 1151}, {192000.0f, 2175}};
    for (const auto& [rate, expected] : rates) {
        for (const Kernel& kernel : kKernels) {
            for (bool fat : {false, true}) {
                // The first prepare puts the target rate in place before the settings change. The
                // second one, after the switches, is what the latency read and the audio run
                // depend on.
                prepare(rate);
                neutral();
                select(kernel, fat);
                prepare(rate);
                ASSERT_EQ(latency(), expected) << rate;
                StereoSignal in(4096);
                // The 0.01 impulse is quiet enough for the neutral path to pass it unchanged,
                // within the 0.0005 tolerance.
                in.left[100] = in.right[100] = 0.01f;
                const StereoSignal out = process(in);
                // The loudest output sample must sit exactly the reported latency after the input
                // sample, on both channels.
                EXPECT_EQ(loudestSample(out.left), 100u + expected)
                    << kernel.name << " fat " << fat << " at " << rate;
                EXPECT_NEAR(out.left[100 + expected], 0.01f, 0.0005f) << kernel.name;
                EXPECT_EQ(loudestSample(out.right), 100u + expected) << kernel.name;
            }
        }
    }
}

TEST_F(OrvalonProcessing, OutputDoesNotDependOnTheBlockSize)
{
    // The same noise input is fed to every run, so any difference between results comes from the
    // block size.
    const StereoSignal in = noise(6000, 0.9f);
    for (const Kernel& kernel : kKernels) {
        for (bool fat : {false, true}) {
            std::vector<StereoSignal> results;
            for (int block : {512, 1, 64, 65, 1000}) {
                // A fresh instance per block size means no filter or delay state carries from one
                // run into the next.
                effect = newEffect();
                set(P::Drive, 0.8f);
                set(P::Auto, 1.0f);
                select(kernel, fat);
                prepare(44100.0f);
                results.push_back(process(in, block));
            }
            for (std::size_t r = 1; r < results.size(); ++r) {
                // Vectors are compared with EXPECT_EQ, so the outputs must match bit for bit, not
                // just approximately.
                EXPECT_EQ(results[r].left, results[0].left) << kernel.name << " fat " << fat;
                EXPECT_EQ(results[r].right, results[0].right) << kernel.name << " fat " << fat;
            }
        }
    }
}

TEST_F(OrvalonProcessing, SuspendAndResumeAfterAudioEqualAFreshInstance)
{
    const StereoSignal before = noise(3000, 1.5f, 3);
    const StereoSignal after = noise(4000, 0.9f, 5);
    for (const Kernel& kernel : kKernels) {
        for (bool fat : {false, true}) {
            // Each call replaces the fixture's effect and returns a reference to the new,
            // configured one. Each instance the helper gets therefore starts from construction,
            // and an earlier reference must not be used after a later call.
            const auto configured = [&]() -> Orvalon& {
                effect = newEffect();
                set(P::Drive, 0.8f);
                set(P::Auto, 1.0f);
                select(kernel, fat);
                prepare(48000.0f);
                return *effect;
            };
            expectSuspendAndResumeLeaveNothingBehind(
                configured, before, after, std::string(kernel.name) + (fat ? " fat" : ""));
        }
    }
}

TEST_F(OrvalonProcessing, SingleAndDoublePrecisionAgree)
{
    set(P::Drive, 0.8f);
    set(P::Fat, 1.0f);
    set(P::Mode, 1.0f);
    prepare(48000.0f);
    const StereoSignal in = noise(3000, 0.8f);
    const StereoSignal single = process(in);

    // Preparing again resets the state, so the double-precision run starts from the same point as
    // the single-precision one.
    prepare(48000.0f);
    std::vector<double> left(in.left.begin(), in.left.end());
    std::vector<double> right(in.right.begin(), in.right.end());
    std::vector<double> outLeft(in.size()), outRight(in.size());
    double* inputs[2] = {left.data(), right.data()};
    double* outputs[2] = {outLeft.data(), outRight.data()};
    // Both input channels are filled from the float signal, so the only difference between the
    // runs is the internal precision. The 1e-6 tolerance is the bound they must agree within.
    effect->processDoubleReplacing(inputs, outputs, static_cast<int32_t>(in.size()));
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_NEAR(outLeft[i], single.left[i], 1e-6) << i;
        ASSERT_NEAR(outRight[i], single.right[i], 1e-6) << i;
    }
}

TEST_F(OrvalonProcessing, MixZeroGivesTheDelayedInputInTheStereoKernels)
{
    // Only the four stereo kernels are listed. The one-channel routings are covered by the tests
    // below.
    for (const Kernel& kernel : {kKernels[1], kKernels[2], kKernels[3], kKernels[4]}) {
        set(P::Drive, 1.0f);
        select(kernel, false);
        set(P::Mix, 0.0f);
        set(P::FineTune, 1.0f);
        set(P::Output, 0.5f);
        prepare(44100.0f);
        const StereoSignal in = noise(3000, 0.7f);
        const StereoSignal out = process(in, 100);
        const int delay = latency();
        // Samples before the latency are not compared.
        for (std::size_t i = delay; i < in.size(); ++i) {
            ASSERT_EQ(out.left[i], in.left[i - delay]) << kernel.name << " at " << i;
            ASSERT_EQ(out.right[i], in.right[i - delay]) << kernel.name << " at " << i;
        }
    }
}

TEST_F(OrvalonProcessing, FatWithBrickwallNeverExceedsTheOutputGain)
{
    set(P::Fat, 1.0f);
    set(P::Brickwall, 1.0f);
    set(P::Drive, 1.0f);
    set(P::Ceiling, 1.0f); // +12 dB ceiling: the final clamp is what holds the output
    set(P::Output, 0.25f); // -6 dB
    for (float mode : {0.0f, 1.0f}) {
        set(P::Mode, mode);
        prepare(44100.0f);
        const StereoSignal out = process(noise(8000, 1.0f));
        // Output at 0.25 is -6 dB of the output gain, and 4^-0.5 = 0.5 is the amplitude bound.
        const float limit = static_cast<float>(std::pow(4.0, -0.5));
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_LE(std::abs(out.left[i]), limit) << i;
            ASSERT_LE(std::abs(out.right[i]), limit) << i;
        }
    }
}

TEST_F(OrvalonProcessing, LoudInputIsHeldNearTheCeiling)
{
    set(P::Drive, 1.0f);
    set(P::Brickwall, 1.0f);
    prepare(44100.0f);
    const StereoSignal out = process(noise(20000, 1.0f));
    float peak = 0.0f;
    // The first 2000 samples are skipped so the limiter's attack has settled. The rest must stay
    // at or below 1 and still reach above 0.8.
    for (std::size_t i = 2000; i < out.size(); ++i)
        peak = std::max({peak, std::abs(out.left[i]), std::abs(out.right[i])});
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.8f);
}

TEST_F(OrvalonProcessing, OneChannelRoutings)
{
    set(P::MonoStereo, 0.0f);
    set(P::Output, 0.75f); // +6 dB
    // +6 dB is taken as exactly 2. Since the checks use ASSERT_FLOAT_EQ, the output gain must be
    // that factor within float rounding.
    const float outputGain = 2.0f;
    const StereoSignal in = noise(4000, 0.3f);
    // 639 is the 44.1 kHz latency from the table above.
    const int delay = 639;

    set(P::LeftRight, 0.0f); // Mono: the processed left input on both sides
    prepare(44100.0f);
    StereoSignal out = process(in);
    EXPECT_EQ(out.left, out.right);

    set(P::LeftRight, 0.5f); // L: the right input only delayed and scaled
    prepare(44100.0f);
    out = process(in);
    for (std::size_t i = delay; i < in.size(); ++i)
        ASSERT_FLOAT_EQ(out.right[i], in.right[i - delay] * outputGain) << i;

    set(P::LeftRight, 1.0f); // R: the left input only delayed and scaled
    prepare(44100.0f);
    out = process(in);
    for (std::size_t i = delay; i < in.size(); ++i)
        ASSERT_FLOAT_EQ(out.left[i], in.left[i - delay] * outputGain) << i;
    // In the R routing the right channel is the processed one, so it must differ from the plain
    // delayed and scaled input.
    EXPECT_NE(out.right[1000], in.right[1000 - delay] * outputGain);
}

TEST_F(OrvalonProcessing, MonoStereoAtOneHalfRunsTheOneChannelKernel)
{
    set(P::MonoStereo, 0.5f);
    set(P::LeftRight, 0.0f);
    prepare(44100.0f);
    const StereoSignal out = process(noise(2000, 0.5f));
    EXPECT_EQ(out.left, out.right);
}

// What was in the delay lines before the switch never reaches the output; only the
// filters' decaying tails (kept by design) arrive, after most of the latency.
TEST_F(OrvalonProcessing, SwitchingTheSignalPathStartsFromSilence)
{
    const StereoSignal in = noise(2000, 0.5f);
    // Each case pairs an index with the value written between two runs: Drive (4), FAT (26),
    // Process (0), and index 57, which sets the routing.
    const auto switches = {std::pair{4, 0.9f}, std::pair{26, 1.0f}, std::pair{0, 1.0f},
                           std::pair{57, 0.1f}};
    for (const auto& [index, value] : switches) {
        effect = newEffect();
        prepare(44100.0f);
        process(in);
        effect->setParameter(index, value);
        const StereoSignal out = process(StereoSignal(2000));
        float early = 0.0f;
        // 500 samples is less than the 639-sample latency, so anything loud here could only come
        // from audio that was already in flight.
        for (int i = 0; i < 500; ++i)
            early = std::max({early, std::abs(out.left[i]), std::abs(out.right[i])});
        // Drive is a gain change, not a path switch, so the old audio must still be coming out.
        if (index == 4)
            EXPECT_GT(early, 0.01f) << "a gain change keeps the audio in flight";
        else
            EXPECT_LT(early, 1e-6f) << "index " << index;
    }
}

TEST_F(OrvalonProcessing, SecondPinsFallBackToTheFirst)
{
    StereoSignal in = noise(2000, 0.5f);
    set(P::Link, 0.0f);
    prepare(44100.0f);
    const StereoSignal both = process(in);

    prepare(44100.0f);
    // With pinAnswer at 1 the host reports both second pins unconnected, and the second output
    // pointer is null.
    host.pinAnswer = 1; // neither second pin connected
    std::vector<float> out(in.size());
    float* inputs[2] = {in.left.data(), in.right.data()};
    float* outputs[2] = {out.data(), nullptr};
    effect->processReplacing(inputs, outputs, static_cast<int32_t>(in.size()));
    host.pinAnswer = 0;

    // The left input was read for both channels, and the single output got the right one.
    prepare(44100.0f);
    StereoSignal leftTwice = in;
    leftTwice.right = in.left;
    // The single output must match the right channel of a normal run whose input was the left
    // channel twice. Comparing against both.right then shows the right input really was ignored.
    EXPECT_EQ(out, process(leftTwice).right);
    EXPECT_NE(out, both.right);
}

TEST_F(OrvalonProcessing, NonFiniteInputIsSilenceAndOutputStaysFinite)
{
    for (float fat : {0.0f, 1.0f}) {
        set(P::Fat, fat);
        set(P::Mode, 1.0f);
        set(P::Auto, 1.0f);
        prepare(44100.0f);
        StereoSignal in = noise(4000, 1.0f);
        // The input has NaN, both infinities and a huge finite value at single samples. 3e38 is
        // finite but overflows if squared or gained.
        in.left[10] = std::nanf("");
        in.right[20] = INFINITY;
        in.left[30] = -INFINITY;
        in.right[40] = 3e38f;
        const StereoSignal out = process(in);
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_TRUE(std::isfinite(out.left[i])) << i;
            ASSERT_TRUE(std::isfinite(out.right[i])) << i;
        }
        // A nonzero sample well after the bad ones shows processing went on rather than muting for
        // good.
        EXPECT_GT(std::abs(out.left[3000]), 0.0f);
    }
}

TEST_F(OrvalonProcessing, ExtremeSettingsStayFinite)
{
    // A fixed seed makes each run repeat the same settings. The effect is not rebuilt between
    // trials, so state and settings carry over from one trial to the next.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (float rate : {22050.0f, 44100.0f, 96000.0f}) {
        for (int trial = 0; trial < 12; ++trial) {
            for (int32_t index = 0; index <= 30; ++index)
                effect->setParameter(index,
                                     unit(random) < 0.3f ? std::round(unit(random)) : unit(random));
            prepare(rate);
            const StereoSignal out = process(noise(3000, 2.0f, trial));
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]))
                    << "rate " << rate << " trial " << trial << " sample " << i;
        }
    }
}

TEST_F(OrvalonProcessing, UpperCrossoverStaysStableBelowThirtyTwoKilohertz)
{
    set(P::HighFreq, 1.0f); // 16 kHz, above Nyquist at 22.05 kHz
    set(P::HighAdjust, 1.0f);
    set(P::Mode, 0.0f);
    prepare(22050.0f);
    const StereoSignal out = process(noise(20000, 0.5f));
    float peak = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i)
        peak = std::max(peak, std::abs(out.left[i]));
    EXPECT_TRUE(std::isfinite(peak));
    // The bound of 4 allows the +12 dB boost but not a filter that runs away.
    EXPECT_LT(peak, 4.0f);
}

TEST_F(OrvalonProcessing, SampleRateIsKeptWithinTheSupportedRange)
{
    prepare(8000.0f);
    // Rates below 22050 Hz are raised to it, and the latency follows the clamped rate, 639 as at
    // 44.1 kHz.
    EXPECT_EQ(effect->getSampleRate(), 22050.0f);
    EXPECT_EQ(latency(), 639);
    prepare(384000.0f);
    EXPECT_EQ(effect->getSampleRate(), 192000.0f);
    EXPECT_EQ(latency(), 2175);
    // Milliseconds are latency samples over the clamped rate: 2175 * 1000 / 192000 ≈ 11.33 ms.
    EXPECT_FLOAT_EQ(effect->latencyMs(), 2175.0f * 1000.0f / 192000.0f);
}

} // namespace
} // namespace jrq::testing
