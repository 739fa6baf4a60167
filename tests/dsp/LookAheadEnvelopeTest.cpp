// The look-ahead envelope on its own: attack and release times as their coefficients
// promise, the floor, and stereo lanes (with and without Auto release) equal to two
// scalar runs.
#include "dsp/LookAheadEnvelope.h"
#include "dsp/AutoRelease.h"
#include "dsp/CBiquad.h"
#include "dsp/DetectorConstants.h"
#include "dsp/OnePoleCoefficient.h"
#include "dsp/WindowMaximum.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace jrq {
namespace {

// A detector as the kernels run it: the level enters a window of g + 2 samples, whose
// maximum drives the envelope with the attack coefficient for g samples.
struct ScalarDetector {
    explicit ScalarDetector(int g) : attack(onePoleCoefficient(g, kEnvelopeRemaining))
    {
        window.setLength(g + 2);
    }
    double step(double level, double release)
    {
        FixedRelease<double> falling{release};
        return envelope.step(window.push(level), 0.0, attack, falling);
    }
    WindowMaximum window;
    LookAheadEnvelope<double> envelope{0.0};
    double attack;
};

TEST(LookAheadEnvelope, AttackReachesThePeakWithinTheWindow)
{
    for (int g : {1, 5, 32, 100}) {
        ScalarDetector detector(g);
        const double q = 1.0 + kDetectorOffset;
        // The peak enters the window g + 1 samples before the sample it has to hold down.
        std::vector<double> envelopes;
        for (int i = 0; i < g; ++i)
            envelopes.push_back(detector.step(1.0, 0.0));
        // 95 % of the way after g samples, not before.
        EXPECT_GE(envelopes[static_cast<std::size_t>(g - 1)], 0.95 * q - 1e-12) << g;
        if (g > 1) {
            EXPECT_LT(envelopes[static_cast<std::size_t>(g - 2)], 0.95 * q) << g;
        }
        EXPECT_LE(envelopes.back(), q) << g;
    }
}

TEST(LookAheadEnvelope, ReleaseFallsTo5PercentInTheReleaseTime)
{
    const int g = 4;
    const double releaseSamples = 441.0; // 10 ms at 44.1 kHz
    ScalarDetector detector(g);
    const double release = onePoleCoefficient(releaseSamples, kEnvelopeRemaining);
    for (int i = 0; i < 2000; ++i)
        detector.step(1.0, release);
    const double top = detector.envelope.envelope;
    // The window of g + 2 samples still holds the peak for g + 1 samples of silence; from
    // then on the envelope falls toward the offset.
    for (int i = 0; i < g + 1; ++i)
        detector.step(0.0, release);
    const double start = detector.envelope.envelope;
    EXPECT_NEAR(start, top, 1e-9);
    for (int i = 0; i < static_cast<int>(releaseSamples); ++i)
        detector.step(0.0, release);
    const double left = (detector.envelope.envelope - kDetectorOffset) / (start - kDetectorOffset);
    EXPECT_NEAR(left, 0.05, 1e-9);
}

TEST(LookAheadEnvelope, FloorKeepsTheEnvelopeOffZero)
{
    LookAheadEnvelope<double> envelope{0.0};
    EXPECT_EQ(envelope.applyFloor(), kEnvelopeFloor);
    envelope.envelope = 0.5;
    EXPECT_EQ(envelope.applyFloor(), 0.5);
}

// Two detectors side by side compute exactly what each computes alone.
template <bool autoOn> void expectLanesEqualTwoScalarRuns()
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> level(0.0, 1.5);
    const AutoReleaseShape shapes[2] = {{0.18, 3.0, 0.1, 1.4}, {0.15, 2.0, 0.1, 1.5}};
    CBiquad fast[2] = {CBiquad(44100.0, 200.0, 0.5), CBiquad(44100.0, 50.0, 0.5)};
    CBiquad slow[2] = {CBiquad(44100.0, 20.0, 0.5), CBiquad(44100.0, 5.0, 0.5)};
    const CBiquad* fastFilters[2] = {&fast[0], &fast[1]};
    const CBiquad* slowFilters[2] = {&slow[0], &slow[1]};

    BiquadLanes<StereoLanes> fastLanes = BiquadLanes<StereoLanes>::gather(fastFilters);
    BiquadLanes<StereoLanes> slowLanes = BiquadLanes<StereoLanes>::gather(slowFilters);
    const auto laneShapes = AutoReleaseLanes<StereoLanes>::of(shapes[0], shapes[1]);
    LookAheadEnvelope<StereoLanes> lanes{StereoLanes{1e-4, 2e-4}};

    BiquadLanes<double> fastScalar[2], slowScalar[2];
    AutoReleaseLanes<double> scalarShapes[2];
    LookAheadEnvelope<double> scalar[2] = {{1e-4}, {2e-4}};
    for (int c = 0; c < 2; ++c) {
        fastScalar[c] = BiquadLanes<double>::gather(&fastFilters[c]);
        slowScalar[c] = BiquadLanes<double>::gather(&slowFilters[c]);
        scalarShapes[c] = AutoReleaseLanes<double>::of(shapes[c], shapes[c]);
    }

    const StereoLanes attack{0.3, 0.2};
    const StereoLanes release{0.001, 0.002};
    for (int i = 0; i < 5000; ++i) {
        const double d = i % 2 ? 1e-16 : -1e-16;
        const StereoLanes peak{level(random) * (i % 700 < 350), level(random)};
        AutoRelease<StereoLanes, autoOn> laneRelease{fastLanes, slowLanes, laneShapes, release};
        lanes.step(peak, d, attack, laneRelease);
        lanes.applyFloor();
        for (int c = 0; c < 2; ++c) {
            AutoRelease<double, autoOn> scalarRelease{fastScalar[c], slowScalar[c], scalarShapes[c],
                                                      release[c]};
            scalar[c].step(peak[c], d, attack[c], scalarRelease);
            scalar[c].applyFloor();
            ASSERT_EQ(lanes.envelope[c], scalar[c].envelope) << "lane " << c << " sample " << i;
        }
    }
}

TEST(LookAheadEnvelope, StereoLanesEqualTwoScalarRuns)
{
    expectLanesEqualTwoScalarRuns<false>();
    expectLanesEqualTwoScalarRuns<true>();
}

// With Auto on, a transient (fast smoother above the slow one) releases faster than
// sustained material at the same level.
TEST(AutoRelease, TransientsReleaseFasterThanSustainedMaterial)
{
    const AutoReleaseShape shape{0.18, 3.0, 0.1, 1.4};
    const auto shapes = AutoReleaseLanes<double>::of(shape, shape);
    const auto releaseAfter = [&](int sustained) {
        CBiquad fastFilter(44100.0, 200.0, 0.5);
        CBiquad slowFilter(44100.0, 20.0, 0.5);
        const CBiquad* f = &fastFilter;
        const CBiquad* s = &slowFilter;
        BiquadLanes<double> fast = BiquadLanes<double>::gather(&f);
        BiquadLanes<double> slow = BiquadLanes<double>::gather(&s);
        AutoRelease<double, true> release{fast, slow, shapes, 0.01};
        double coefficient = 0.0;
        for (int i = 0; i < sustained; ++i)
            coefficient = release(0.5);
        return coefficient;
    };
    EXPECT_GT(releaseAfter(20), releaseAfter(20000));
}

} // namespace
} // namespace jrq
