// The Pimlet signal path as a host drives it: latency per kernel, rate and Speed,
// block-size invariance, levels through the limiter, channel routings and safety.
#include "../support/EngineChecks.h"
#include "PimletFixture.h"

#include <algorithm>

namespace jrq::testing {
namespace {

class PimletProcessing : public PimletFixture {
protected:
    // Sets the three switch parameters that pick one of the kKernels configurations.
    void select(const Kernel& kernel)
    {
        set(param::Process, kernel.process);
        set(param::StereoMono, kernel.stereoMono);
        set(param::Link, kernel.link);
    }
};

TEST_F(PimletProcessing, ImpulseComesOutAfterTheReportedLatencyInEveryKernelRateAndSpeed)
{
    // Expected latency per rate: 63 at 44.1 and 22.05 kHz, 127 at 50 kHz, 255 at 100 and 192 kHz,
    // and 63 at 200 kHz, which is processed at 44.1 kHz.
    const std::pair<float, int> rates[] = {{44100.0f, 63},   {50000.0f, 127}, {100000.0f, 255},
                                           {192000.0f, 255}, {200000.0f, 63}, {22050.0f, 63}};
    for (const auto& [rate, expected] : rates) {
        for (const Kernel& kernel : kKernels) {
            for (float speed : {0.0f, 0.5f, 1.0f}) {
                neutral();
                select(kernel);
                set(param::Speed, speed);
                prepare(rate);
                ASSERT_EQ(latency(), expected) << rate;
                EXPECT_FLOAT_EQ(effect->latencySamples(), float(expected));
                StereoSignal in(2048);
                in.left[300] = in.right[300] = 0.01f;
                const StereoSignal out = process(in);
                // Neither kernel nor Speed may change the latency, so the impulse at sample 300
                // must peak exactly at 300 + latency.
                EXPECT_EQ(loudestSample(out.left), 300u + expected)
                    << kernel.name << " at " << rate << ", speed " << speed;
                EXPECT_EQ(loudestSample(out.right), 300u + expected) << kernel.name;
                // Pass-through must also keep the sample's value, not only its timing.
                if (kernel.process == 0.0f) {
                    EXPECT_EQ(out.left[300 + expected], 0.01f) << "unchanged in value";
                }
            }
        }
    }
}

TEST_F(PimletProcessing, LatencyInMillisecondsFollowsTheProcessingRate)
{
    prepare(96000.0f);
    // 127 samples at 96 kHz come to about 1.323 ms.
    EXPECT_FLOAT_EQ(effect->latencyMs(), 127.0f * 1000.0f / 96000.0f);
    prepare(200000.0f); // out of range: processed at 44.1 kHz
    EXPECT_EQ(effect->processingRate(), 44100.0f);
    EXPECT_FLOAT_EQ(effect->latencyMs(), 63.0f * 1000.0f / 44100.0f);
}

TEST_F(PimletProcessing, OutputDoesNotDependOnTheBlockSize)
{
    const StereoSignal in = noise(5000, 0.9f);
    for (const Kernel& kernel : kKernels) {
        std::vector<StereoSignal> results;
        // Block size 1, and lengths that do not divide 5000 such as 64, 65 and 1000, are compared
        // with 512. Each run starts from a new effect, so the results must be bit-identical.
        for (int block : {512, 1, 64, 65, 1000}) {
            effect = newEffect();
            set(param::Drive, 0.8f);
            set(param::Knee, 0.6f);
            select(kernel);
            prepare(44100.0f);
            // Metering stays on, so meter work must not alter the audio either.
            effect->setMeteringActive(true);
            results.push_back(process(in, block));
        }
        for (std::size_t r = 1; r < results.size(); ++r) {
            EXPECT_EQ(results[r].left, results[0].left) << kernel.name;
            EXPECT_EQ(results[r].right, results[0].right) << kernel.name;
        }
    }
}

TEST_F(PimletProcessing, SuspendAndResumeAfterAudioEqualAFreshInstance)
{
    const StereoSignal before = noise(3000, 1.5f, 3);
    const StereoSignal after = noise(4000, 0.9f, 5);
    for (const Kernel& kernel : kKernels) {
        for (float rate : {44100.0f, 96000.0f}) {
            // Each call replaces effect with a new, identically configured instance, giving the
            // helper as many fresh starts as it needs.
            const auto configured = [&]() -> Pimlet& {
                effect = newEffect();
                set(param::Drive, 0.8f);
                set(param::Speed, 0.7f);
                select(kernel);
                prepare(rate);
                return *effect;
            };
            expectSuspendAndResumeLeaveNothingBehind(
                configured, before, after, std::string(kernel.name) + " " + std::to_string(rate));
        }
    }
}

TEST_F(PimletProcessing, QuietSineKeepsItsAmplitudeAtZeroDecibels)
{
    // Only the three processing kernels are checked. Peaks are taken from sample 22050 onward,
    // after settling, and must stay within 1% of 0.5.
    for (const Kernel& kernel : {kKernels[1], kKernels[2], kKernels[3]}) {
        neutral();
        select(kernel);
        prepare(44100.0f);
        const StereoSignal in = sine(44100, 0.5, 1000.0, 44100.0);
        const StereoSignal out = process(in);
        EXPECT_NEAR(peakOf(out.left, 22050), 0.5f, 0.005f) << kernel.name;
        EXPECT_NEAR(peakOf(out.right, 22050), 0.5f, 0.005f) << kernel.name;
    }
}

TEST_F(PimletProcessing, DirectCurrentDecaysThroughTheHighPass)
{
    neutral();
    prepare(44100.0f);
    StereoSignal in(44100);
    std::fill(in.left.begin(), in.left.end(), 0.5f);
    std::fill(in.right.begin(), in.right.end(), 0.5f);
    const StereoSignal out = process(in);
    // The constant 0.5 still shows at first, with a peak above 0.3, but after half a second it
    // must have decayed below 1e-4.
    EXPECT_GT(peakOf(out.left), 0.3f);
    EXPECT_LT(peakOf(out.left, 22050), 1e-4f);
    EXPECT_LT(peakOf(out.right, 22050), 1e-4f);
}

TEST_F(PimletProcessing, FullScaleSquareIsHeldAtFullScaleAndOutputGainScalesIt)
{
    StereoSignal square(44100);
    for (std::size_t i = 0; i < square.size(); ++i)
        square.left[i] = square.right[i] = (i / 50) % 2 ? 1.0f : -1.0f;
    for (const Kernel& kernel : {kKernels[1], kKernels[2], kKernels[3]}) {
        // Output 0.5 is 0 dB with a ceiling of 1. Output 1.0 is +12 dB, a gain of about 3.98,
        // hence the ceiling of 4.
        for (const auto& [output, limit] : {std::pair{0.5f, 1.0f}, std::pair{1.0f, 4.0f}}) {
            neutral();
            select(kernel);
            set(param::Drive, 1.0f); // +24 dB
            set(param::Output, output);
            prepare(44100.0f);
            const float peak = peakOf(process(square).left);
            EXPECT_LE(peak, limit) << kernel.name;
            // The peak must also stay above 90% of the ceiling, so the limiter holds a full-scale
            // square near the ceiling rather than well under it.
            EXPECT_GT(peak, 0.9f * limit) << kernel.name;
        }
    }
}

// Stereo-Mono reads Stereo at exactly 0.5, but only a value above it processes in stereo.
TEST_F(PimletProcessing, MonoKernelAveragesBothInputsAtStereoMonoOneHalf)
{
    neutral();
    set(param::StereoMono, 0.5f);
    prepare(44100.0f);
    StereoSignal in(1024);
    in.left[100] = 0.2f;
    in.right[100] = 0.1f;
    const StereoSignal out = process(in);
    // (0.2 + 0.1) / 2 = 0.15 appears 63 samples later, at sample 163, identically on both outputs.
    EXPECT_NEAR(out.left[163], 0.15f, 1e-3f);
    EXPECT_EQ(out.left, out.right);
}

TEST_F(PimletProcessing, WithoutTheSecondInputTheLeftInputFeedsBothOutputs)
{
    neutral();
    set(param::StereoMono, 1.0f);
    host.inputPinAnswer = 1; // inputs not connected; outputs are
    prepare(44100.0f);
    StereoSignal in(1024);
    in.left[100] = 0.2f;
    in.right[100] = 0.4f;
    const StereoSignal out = process(in);
    // The left input's 0.2 reaches both outputs; the right input's 0.4 is ignored.
    EXPECT_NEAR(out.left[163], 0.2f, 1e-3f);
    EXPECT_EQ(out.left, out.right);
}

TEST_F(PimletProcessing, WithOneOutputTheRightChannelIsWrittenLast)
{
    neutral();
    set(param::Link, 0.0f);
    host.outputPinAnswer = 1;
    prepare(44100.0f);
    StereoSignal in(1024);
    in.left[100] = 0.2f;
    in.right[100] = 0.4f;
    const StereoSignal out = process(in);
    // With Link off each channel keeps its own value. The right channel's 0.4 lands in the left
    // buffer because it is written there after the left channel.
    EXPECT_NEAR(out.left[163], 0.4f, 1e-3f);
    EXPECT_EQ(peakOf(out.right), 0.0f) << "the right buffer is not touched";
}

TEST_F(PimletProcessing, UnlinkedChannelsDoNotPullEachOtherDown)
{
    // A loud burst on the left, a quiet steady sine on the right: in the unlinked kernel
    // the right channel keeps its level while the left is limited (attack) and after the
    // burst (release); linked, the left's gain reduction reaches the right.
    for (const auto& [link, pulled] : {std::pair{0.0f, false}, std::pair{1.0f, true}}) {
        neutral();
        set(param::Drive, 1.0f);
        set(param::Link, link);
        prepare(44100.0f);
        StereoSignal in = sine(22050, 0.001, 500.0, 44100.0);
        // From 0.1 s to 0.2 s the left carries a ±0.9 alternating burst; the right keeps the quiet
        // 500 Hz sine throughout.
        for (std::size_t i = 4410; i < 8820; ++i)
            in.left[i] = 0.9f * (i % 2 ? 1.0f : -1.0f);
        const StereoSignal quiet = sine(22050, 0.001, 500.0, 44100.0);
        const StereoSignal out = process(in);
        // The quiet right channel against its own level through the same chain.
        effect = newEffect();
        neutral();
        set(param::Drive, 1.0f);
        set(param::Link, link);
        prepare(44100.0f);
        const StereoSignal reference = process(quiet);
        // Samples 6000..8800 lie inside the delayed burst and 8900..9500 just after it. Unlinked,
        // both windows must match the reference within 0.1%; linked, the right must fall below 20%
        // of it.
        const float during =
            peakOf(std::vector<float>(out.right.begin() + 6000, out.right.begin() + 8800));
        const float after =
            peakOf(std::vector<float>(out.right.begin() + 8900, out.right.begin() + 9500));
        const float expected = peakOf(
            std::vector<float>(reference.right.begin() + 6000, reference.right.begin() + 8800));
        if (pulled) {
            EXPECT_LT(during, 0.2f * expected);
        } else {
            EXPECT_NEAR(during, expected, 1e-3f * expected) << "attack";
            EXPECT_NEAR(after, expected, 1e-3f * expected) << "release";
        }
    }
}

// Lowering Speed moves the read position forward: the output ring positions it skips
// still hold the previous pass, which comes out once more (one ring length, L + 1 = 64
// samples, late) before the output continues at the same latency. With the gain exactly 1
// (quiet signal, 0 dB, hard knee) the output is the tone-shaped input, whatever Speed.
TEST_F(PimletProcessing, LoweringSpeedRepeatsThePreviousPassOfTheSkippedPositions)
{
    const StereoSignal in = noise(2000, 0.1f);
    StereoSignal first(1000), second(1000);
    std::copy_n(in.left.begin(), 1000, first.left.begin());
    std::copy_n(in.right.begin(), 1000, first.right.begin());
    std::copy_n(in.left.begin() + 1000, 1000, second.left.begin());
    std::copy_n(in.right.begin() + 1000, 1000, second.right.begin());

    neutral();
    set(param::Speed, 0.0f);
    prepare(44100.0f);
    const StereoSignal reference = process(in);

    set(param::Speed, 1.0f); // look-ahead of 52 samples at 44.1 kHz
    prepare(44100.0f);
    process(first);
    set(param::Speed, 0.0f); // 3 samples: the read position moves 49 samples forward
    const StereoSignal after = process(second);
    for (std::size_t k = 0; k < 1000; ++k) {
        // The look-ahead goes from 52 to 3 samples, so the read position jumps 49 samples ahead.
        // Outputs k = 10..58, 49 samples, replay the input from 64 samples earlier; every other
        // output matches the Speed 0 run sample for sample.
        const bool repeated = k >= 10 && k <= 58;
        const std::size_t source = 1000 + k - (repeated ? 64 : 0);
        ASSERT_EQ(after.left[k], reference.left[source]) << k;
        ASSERT_EQ(after.right[k], reference.right[source]) << k;
    }
    EXPECT_EQ(latency(), 63);
}

TEST_F(PimletProcessing, SpeakerArrangementsChooseTheChannels)
{
    struct Case {
        int32_t inputs, outputs;
        bool accepted;
    };
    // Accepted: one or two inputs with one or two outputs, except two in and one out. Zero
    // channels and more than two are refused.
    const Case cases[] = {{1, 1, true},  {1, 2, true},  {2, 2, true}, {2, 1, false},
                          {0, 2, false}, {2, 8, false}, {6, 6, false}};
    neutral();
    set(param::Link, 0.0f);
    prepare(44100.0f);
    StereoSignal in(512);
    in.left[10] = 0.2f;
    in.right[10] = 0.4f;
    for (const Case& c : cases) {
        vst2::VstSpeakerArrangement input{}, output{};
        input.numChannels = c.inputs;
        output.numChannels = c.outputs;
        EXPECT_EQ(effect->dispatcher(vst2::effSetSpeakerArrangement, 0,
                                     reinterpret_cast<intptr_t>(&input), &output, 0.0f),
                  c.accepted ? 1 : 0)
            << c.inputs << " x " << c.outputs;
        prepare(44100.0f);
        const StereoSignal out = process(in);
        // A mono input feeds the left input to both channels; a mono output receives the
        // right channel, written last, and leaves the right buffer alone.
        const bool stereoInput = !c.accepted || c.inputs == 2;
        const bool stereoOutput = !c.accepted || c.outputs == 2;
        // For 1 x 1, the mono input feeds 0.2 to both channels and the mono output carries the
        // right channel. So left at sample 73 (10 + 63) reads 0.2 and right stays 0.
        const float rightChannel = stereoInput ? 0.4f : 0.2f;
        EXPECT_NEAR(out.left[73], stereoOutput ? 0.2f : rightChannel, 1e-3f)
            << c.inputs << " x " << c.outputs;
        EXPECT_NEAR(out.right[73], stereoOutput ? rightChannel : 0.0f, 1e-3f)
            << c.inputs << " x " << c.outputs;
    }
}

TEST_F(PimletProcessing, ProcessSwitchClearsTheDelayLines)
{
    neutral();
    prepare(44100.0f);
    // Noise first fills the delay lines. Switching Process off must empty them, or the noise tail
    // would show up in the silent block that follows.
    process(noise(1000, 0.5f));
    set(param::Process, 0.0f);
    // Silence but for the anti-denormal offset.
    const StereoSignal out = process(StereoSignal(200));
    EXPECT_LT(peakOf(out.left), 1e-15f);
    EXPECT_LT(peakOf(out.right), 1e-15f);
}

TEST_F(PimletProcessing, NonFiniteInputIsSilenceAndOutputStaysFinite)
{
    for (const Kernel& kernel : kKernels) {
        neutral();
        select(kernel);
        prepare(44100.0f);
        // NaN, both infinities and 3e38 are placed at samples 100..103 across the two channels.
        StereoSignal in = noise(4000, 0.5f);
        in.left[100] = std::numeric_limits<float>::quiet_NaN();
        in.right[101] = std::numeric_limits<float>::infinity();
        in.left[102] = -std::numeric_limits<float>::infinity();
        in.right[103] = 3e38f;
        const StereoSignal out = process(in);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]))
                << kernel.name << " " << i;
        // A nonzero sample at 3000 shows that processing carries on after the bad samples instead
        // of staying silent.
        EXPECT_GT(std::abs(out.left[3000]), 0.0f) << kernel.name;
    }
}

// Values far outside 0..1, set together in any mix, are held at the door and leave the output
// finite.
TEST_F(PimletProcessing, ExtremeParameterValuesKeepTheOutputFinite)
{
    // Each trial gives every index 0..28 one of these eight values, picked at random with a fixed
    // seed, then prepares again, so each trial tests a new combination.
    const float extremes[] = {-1e30f, -200.0f, -3.0f, 0.0f, 1.0f, 4.0f, 200.0f, 1e30f};
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(extremes) - 1);
    for (float rate : {22050.0f, 44100.0f, 192000.0f}) {
        for (int trial = 0; trial < 40; ++trial) {
            for (int32_t index = 0; index <= 28; ++index)
                set(index, extremes[pick(random)]);
            prepare(rate);
            effect->setMeteringActive(true);
            const StereoSignal out = process(noise(1500, 1.5f, static_cast<unsigned>(trial)));
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i]))
                    << "rate " << rate << " trial " << trial << " sample " << i;
            // The meters must stay finite too, since metering is active.
            ASSERT_TRUE(std::isfinite(effect->meterLeft()) && std::isfinite(effect->meterRight()))
                << "rate " << rate << " trial " << trial;
        }
    }
}

// At 22.05 kHz the 12 kHz corner lies above Nyquist; the tone filter must stay stable.
TEST_F(PimletProcessing, HighCornerStaysStableAtTheLowestRate)
{
    neutral();
    set(param::HighAdjust, 1.0f);
    prepare(22050.0f);
    const float peak = peakOf(process(noise(20000, 0.2f)).left);
    EXPECT_TRUE(std::isfinite(peak));
    // A +12 dB boost takes 0.2 noise to about 0.8, so only an unstable filter would reach the 4.0
    // bound.
    EXPECT_LT(peak, 4.0f);
}

TEST_F(PimletProcessing, SingleAndDoublePrecisionAgree)
{
    set(param::Drive, 0.8f);
    prepare(48000.0f);
    const StereoSignal in = noise(3000, 0.8f);
    const StereoSignal single = process(in);

    // Suspend and resume again, which the suspend test shows equals a fresh start, so both
    // precisions begin from the same state.
    prepare(48000.0f);
    std::vector<double> left(in.left.begin(), in.left.end());
    std::vector<double> right(in.right.begin(), in.right.end());
    std::vector<double> outLeft(in.size()), outRight(in.size());
    double* inputs[2] = {left.data(), right.data()};
    double* outputs[2] = {outLeft.data(), outRight.data()};
    // The whole signal goes in one call, and the double outputs must match the float run within
    // 1e-6.
    effect->processDoubleReplacing(inputs, outputs, static_cast<int32_t>(in.size()));
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_NEAR(outLeft[i], single.left[i], 1e-6) << i;
        ASSERT_NEAR(outRight[i], single.right[i], 1e-6) << i;
    }
}

} // namespace
} // namespace jrq::testing
