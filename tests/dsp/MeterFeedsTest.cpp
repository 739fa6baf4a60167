// The meter feeds on their own: VU and PPM ballistics, the gain-reduction view, the over
// counter and its flags, and the engines' two policies.
#include "dsp/MeterFeeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>

namespace jrq {
namespace {

constexpr double kRate = 44100.0;
constexpr MeterFeeds::Policy kAllGains{3.0, 0.0};
constexpr MeterFeeds::Policy kQuietShowsNoReduction{2.0, 0.01};

MeterSettings settingsFor(int mode, bool ppm)
{
    MeterSettings s;
    s.mode = mode;
    s.ppm = ppm;
    s.smallSignalGain = 2.0;
    return s;
}

// Both sides fed alike (input and output the same) for `samples` samples, in chunks as a
// kernel records them; with takeEachChunk the editor's side takes each as it comes.
// appliesGain false feeds as the pass-through kernel does.
template <typename Signal>
void feed(MeterFeeds& feeds, int samples, Signal signal, double gain, bool takeEachChunk,
          bool appliesGain = true)
{
    for (int start = 0; start < samples; start += MeterFeeds::kMaxChunk) {
        const int n = std::min(samples - start, MeterFeeds::kMaxChunk);
        std::array<double, MeterFeeds::kMaxChunk> out{};
        const auto loop = [&](auto& recorder) {
            for (int i = 0; i < n; ++i) {
                const StereoLanes x = broadcast<StereoLanes>(signal(start + i));
                recorder.record(i, x, x, broadcast<StereoLanes>(gain));
                out[static_cast<std::size_t>(i)] = x[0];
            }
            return MeterFeeds::Written{out.data(), out.data(), 0.0};
        };
        if (appliesGain)
            feeds.recordChunk(n, loop);
        else
            feeds.recordChunk<false>(n, loop);
        if (takeEachChunk)
            feeds.update();
    }
}

// feed, taking each chunk as it comes; the published reading of the left side.
template <typename Signal>
float run(MeterFeeds& feeds, int samples, Signal signal, double gain = 1.0, bool appliesGain = true)
{
    feed(feeds, samples, signal, gain, true, appliesGain);
    return feeds.meter(0);
}

void tune(MeterFeeds& feeds, const MeterSettings& settings)
{
    feeds.setVuSampleRate(kRate);
    feeds.setVuIntegration(300.0);
    feeds.resetMeters(0.0f);
    feeds.setActive(true);
    feeds.prepareChunk([&] { return settings; }, kRate);
}

TEST(MeterFeeds, VuSettlesOnTheScaledMeanOfASine)
{
    MeterFeeds feeds(kAllGains);
    tune(feeds, settingsFor(MeterFeeds::kPost, false));
    const double amplitude = 0.5;
    const auto sine = [&](int i) {
        return amplitude * std::sin(2.0 * std::numbers::pi * 1000.0 * i / kRate);
    };
    run(feeds, 3 * 44100, sine);
    // The rectified mean of a sine (2/pi of its peak) times sqrt 2 and +0.8 dB.
    const double expected = amplitude * 2.0 / std::numbers::pi * 1.4142136 * 1.096;
    EXPECT_NEAR(run(feeds, 441, sine), expected, 0.01 * expected);
}

TEST(MeterFeeds, PpmRisesWithinItsIntegrationTimeAndReturnsSlower)
{
    MeterSettings s = settingsFor(MeterFeeds::kPre, true);
    s.ppmIntegrationMs = 10.0;
    s.ppmReturnMs = 1000.0;
    s.ppmRatio = 0.0f; // scale 1
    MeterFeeds feeds(kAllGains);
    tune(feeds, s);
    const auto constant = [](int) { return 0.5; };
    // 99 % of the way in 441 samples (10 ms), not in 430.
    EXPECT_LT(run(feeds, 430, constant), 0.99 * 0.5);
    EXPECT_GE(run(feeds, 11, constant), 0.99 * 0.5 - 1e-6);
    // After 10 ms of silence the return has covered far less than 99 %.
    EXPECT_GT(run(feeds, 441, [](int) { return 0.0; }), 0.4);
}

// The ballistics are derived again whenever a preference or the rate changes between
// chunks, and only then; each setting reads as it does in a fresh feed.
TEST(MeterFeeds, PpmBallisticsFollowChangedPreferencesAndRate)
{
    MeterSettings s = settingsFor(MeterFeeds::kPre, true);
    s.ppmRatio = 0.0f;
    const auto constant = [](int) { return 0.5; };
    const auto firstMsOf = [&](const MeterSettings& settings, double rate) {
        MeterFeeds fresh(kAllGains);
        tune(fresh, settings);
        fresh.prepareChunk([&] { return settings; }, rate);
        return run(fresh, 441, constant);
    };
    MeterFeeds feeds(kAllGains);
    tune(feeds, s);
    struct Step {
        double integrationMs;
        float ratio;
        double rate;
    };
    for (const Step step : {Step{10.0, 0.0f, kRate}, Step{100.0, 0.0f, kRate},
                            Step{100.0, 0.5f, kRate}, Step{100.0, 0.5f, 2 * kRate},
                            Step{10.0, 0.0f, kRate}}) {
        s.ppmIntegrationMs = step.integrationMs;
        s.ppmRatio = step.ratio;
        feeds.resetMeters(0.0f);
        feeds.prepareChunk([&] { return s; }, step.rate);
        EXPECT_EQ(run(feeds, 441, constant), firstMsOf(s, step.rate))
            << step.integrationMs << " ms, ratio " << step.ratio << ", " << step.rate << " Hz";
    }
    // The steps differ from one another, so a reading left from the step before would show.
    s.ppmIntegrationMs = 10.0;
    s.ppmRatio = 0.0f;
    MeterSettings slower = s;
    slower.ppmIntegrationMs = 100.0;
    EXPECT_GT(firstMsOf(s, kRate), firstMsOf(slower, kRate) * 1.5f);
}

TEST(MeterFeeds, GainReductionIsRelativeToTheSmallSignalGain)
{
    for (bool ppm : {false, true}) {
        MeterFeeds feeds(kAllGains);
        tune(feeds, settingsFor(MeterFeeds::kGainRed, ppm));
        // A gain of half the small-signal gain reads 0.5 once settled.
        EXPECT_NEAR(run(
                        feeds, 5 * 44100, [](int) { return 0.1; }, 1.0),
                    0.5, 1e-3)
            << ppm;
        // The pass-through kernel applies no gain and reads 1.
        EXPECT_NEAR(run(
                        feeds, 5 * 44100, [](int) { return 0.1; }, 1.0, false),
                    1.0, 1e-3)
            << ppm;
    }
}

TEST(MeterFeeds, TheQuietThresholdShowsNoReductionInTheVuView)
{
    MeterSettings s = settingsFor(MeterFeeds::kGainRed, false);
    s.ceilingGain = 0.5;
    MeterFeeds quiet(kQuietShowsNoReduction);
    tune(quiet, s);
    MeterFeeds all(kAllGains);
    tune(all, s);
    // 0.015 up to a ceiling of 0.5 is below 0.01: no reduction in one policy, deep
    // reduction in the other.
    EXPECT_EQ(run(
                  quiet, 100, [](int) { return 0.1; }, 0.015),
              1.0f);
    EXPECT_LT(run(
                  all, 5 * 44100, [](int) { return 0.1; }, 0.015),
              0.01f);
}

TEST(MeterFeeds, OverFlagNeedsARunAsLongAsTheThreshold)
{
    struct Case {
        int fullScaleRun;
        bool over;
    };
    for (const Case c : {Case{2, false}, Case{3, true}, Case{10, true}}) {
        MeterSettings s = settingsFor(MeterFeeds::kPost, false);
        s.overThreshold = 3.0;
        MeterFeeds feeds(kAllGains);
        tune(feeds, s);
        // The run may span chunks of one block; it is judged at the end of the block.
        run(feeds, c.fullScaleRun / 2, [](int) { return 1.0; });
        run(feeds, c.fullScaleRun - c.fullScaleRun / 2, [](int) { return -1.0; });
        run(feeds, 5, [](int) { return 0.5; });
        feeds.latchOvers(s.overThreshold);
        EXPECT_EQ(feeds.takeOver(1), c.over) << c.fullScaleRun;
        EXPECT_EQ(feeds.takeOver(0), c.over) << c.fullScaleRun;
        EXPECT_FALSE(feeds.takeOver(0)) << "taking a flag clears it";
    }
}

// A chunk that comes nowhere near full scale ends a run short of the threshold, and keeps
// one that reached it.
TEST(MeterFeeds, AQuietChunkEndsAShortRunAndKeepsAFullOne)
{
    for (const int firstRun : {2, 3}) {
        MeterSettings s = settingsFor(MeterFeeds::kPost, false);
        s.overThreshold = 3.0;
        MeterFeeds feeds(kAllGains);
        tune(feeds, s);
        run(feeds, firstRun, [](int) { return 1.0; });
        run(feeds, 5, [](int) { return 0.5; });
        run(feeds, 2, [](int) { return 1.0; });
        run(feeds, 1, [](int) { return 0.5; });
        feeds.latchOvers(s.overThreshold);
        EXPECT_EQ(feeds.takeOver(0), firstRun == 3) << firstRun;
    }
}

TEST(MeterFeeds, ClearingOverFlagsKeepsARunningCountClearingOversDoesNot)
{
    MeterSettings s = settingsFor(MeterFeeds::kPre, false);
    s.overThreshold = 4.0;
    for (bool countersToo : {false, true}) {
        MeterFeeds feeds(kAllGains);
        tune(feeds, s);
        run(feeds, 2, [](int) { return 1.0; });
        countersToo ? feeds.clearOvers() : feeds.clearOverFlags();
        run(feeds, 2, [](int) { return 1.0; });
        feeds.latchOvers(s.overThreshold);
        EXPECT_EQ(feeds.takeOver(0), !countersToo);
    }
}

// With no editor showing the meters, chunks leave the readings and the over flags as they
// were; shown again, the meters follow the signal.
TEST(MeterFeeds, NothingIsRecordedWhileNoEditorShowsTheMeters)
{
    MeterSettings s = settingsFor(MeterFeeds::kPost, false);
    s.overThreshold = 3.0;
    MeterFeeds feeds(kAllGains);
    tune(feeds, s);
    const float before = run(feeds, 441, [](int) { return 0.5; });

    feeds.setActive(false);
    feeds.prepareChunk([&] { return s; }, kRate);
    run(feeds, 441, [](int) { return 1.0; });
    feeds.latchOvers(s.overThreshold);
    EXPECT_FALSE(feeds.takeOver(0));
    EXPECT_EQ(feeds.meter(0), before);

    feeds.setActive(true);
    feeds.prepareChunk([&] { return s; }, kRate);
    EXPECT_GT(run(feeds, 441, [](int) { return 1.0; }), before);
    feeds.latchOvers(s.overThreshold);
    EXPECT_TRUE(feeds.takeOver(0));
}

// The editor's side may take the chunks late, all at once, or not at all until the queue
// is full (the processing side then runs the ballistics itself): the readings are those of
// taking them chunk by chunk, with the meter resets and the VU filters' changes in their
// places between them.
TEST(MeterFeeds, ChunksTakenLateReadAsChunksTakenAtOnce)
{
    for (const int mode : {MeterFeeds::kPre, MeterFeeds::kGainRed}) {
        for (const bool ppm : {false, true}) {
            const auto session = [&](MeterFeeds& feeds, bool takeEachChunk) {
                tune(feeds, settingsFor(mode, ppm));
                const auto sine = [](int i) { return 0.7 * std::sin(0.01 * i); };
                feed(feeds, 700 * MeterFeeds::kMaxChunk, sine, 0.6, takeEachChunk);
                feeds.resetMeters(0.25f);
                feed(feeds, 1000, sine, 0.3, takeEachChunk);
                feeds.setVuIntegration(100.0);
                feed(feeds, 1000, sine, 0.9, takeEachChunk);
                feeds.update();
                return feeds.meter(0);
            };
            MeterFeeds atOnce(kAllGains);
            MeterFeeds late(kAllGains);
            const float expected = session(atOnce, true);
            EXPECT_EQ(session(late, false), expected) << mode << " " << ppm;
        }
    }
}

// The processing thread hands chunks over while the editor's thread takes them: the
// readings are those of one thread doing both.
TEST(MeterFeeds, ChunksTakenOnAnotherThreadReadAsOnOne)
{
    const MeterSettings s = settingsFor(MeterFeeds::kGainRed, false);
    const auto gainOf = [](int i) { return 0.5 + 0.4 * std::sin(0.001 * i); };
    const auto session = [&](MeterFeeds& feeds) {
        // Within the queue's room, so that no chunk is left out however late they are taken.
        for (int chunk = 0; chunk < 400; ++chunk)
            feed(feeds, MeterFeeds::kMaxChunk, [](int) { return 0.3; }, gainOf(chunk), false);
    };
    MeterFeeds oneThread(kAllGains);
    tune(oneThread, s);
    session(oneThread);
    oneThread.update();

    MeterFeeds twoThreads(kAllGains);
    tune(twoThreads, s);
    std::atomic<bool> done{false};
    std::thread editor([&] {
        while (!done.load())
            twoThreads.update();
    });
    session(twoThreads);
    done.store(true);
    editor.join();
    twoThreads.update();
    EXPECT_EQ(twoThreads.meter(0), oneThread.meter(0));
    EXPECT_EQ(twoThreads.meter(1), oneThread.meter(1));
}

} // namespace
} // namespace jrq
