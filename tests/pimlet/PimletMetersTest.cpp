// Meter feeds and over indicators as the editor reads them.
#include "PimletFixture.h"

namespace jrq::testing {
namespace {

class PimletMeters : public PimletFixture {
protected:
    void SetUp() override
    {
        PimletFixture::SetUp();
        effect->setMeteringActive(true);
    }

    // Views: Meters 0 Pre, 0.5 GainRed, 1 Post; MeterScale 0 VU, 1 PPM.
    void view(float meters, float scale)
    {
        set(param::Meters, meters);
        set(param::MeterScale, scale);
    }
};

TEST_F(PimletMeters, GainReductionStartsAtOne)
{
    EXPECT_EQ(effect->meterLeft(), 1.0f);
    EXPECT_EQ(effect->meterRight(), 1.0f);
    set(param::Meters, 1.0f);
    prepare(44100.0f);
    EXPECT_EQ(effect->meterLeft(), 0.0f) << "other views start at 0";
}

TEST_F(PimletMeters, PassThroughShowsNoGainReductionWhateverTheInput)
{
    for (float scale : {0.0f, 1.0f}) {
        view(0.5f, scale);
        set(param::Process, 0.0f);
        set(param::Drive, 0.9f);
        prepare(44100.0f);
        process(noise(10 * 44100, 1.0f));
        EXPECT_EQ(effect->meterLeft(), 1.0f) << "scale " << scale;
        EXPECT_EQ(effect->meterRight(), 1.0f) << "scale " << scale;
    }
}

TEST_F(PimletMeters, GainReductionOfAQuietSignalIsJustBelowOneAndFallsWhenLimiting)
{
    for (float scale : {0.0f, 1.0f}) {
        view(0.5f, scale);
        set(param::Drive, 0.5f);
        set(param::Knee, 0.5f);
        prepare(44100.0f);
        process(sine(44100, 0.001, 1000.0, 44100.0));
        EXPECT_LT(effect->meterLeft(), 1.0f) << "scale " << scale;
        EXPECT_GT(effect->meterLeft(), 0.95f) << "scale " << scale;

        set(param::Drive, 1.0f);
        process(sine(44100, 0.9, 1000.0, 44100.0));
        EXPECT_LT(effect->meterLeft(), 0.1f) << "scale " << scale;
    }
}

// The VU filter settles on the mean of |x| scaled by sqrt 2 and +0.8 dB: a sine whose peak
// is the reference level reads 2 / pi * 1.4142136 * 1.096, about 0.987.
TEST_F(PimletMeters, VuReadsASineAtTheReferenceLevelJustBelowOne)
{
    for (float meters : {0.0f, 1.0f}) { // Pre, Post
        view(meters, 0.0f);
        set(param::VuReference, 1.0f); // reference level 1.0 (0 dBFS)
        neutral();
        prepare(44100.0f);
        process(sine(3 * 44100, 0.5, 1000.0, 44100.0));
        EXPECT_NEAR(effect->meterLeft(), 0.5f * 0.987f, 0.01f) << "meters " << meters;
        EXPECT_NEAR(effect->meterRight(), 0.5f * 0.987f, 0.01f) << "meters " << meters;
    }
}

TEST_F(PimletMeters, PpmWithoutIntegrationRisesAtOnce)
{
    view(0.0f, 1.0f);
    set(param::PpmIntegration, 0.0f); // 0 ms: the PPM scale is 1 as well
    prepare(44100.0f);
    StereoSignal in(64); // one chunk: the meter is published at its end
    in.left[63] = 0.5f;
    in.right[63] = -0.25f;
    process(in);
    EXPECT_EQ(effect->meterLeft(), 0.5f);
    EXPECT_EQ(effect->meterRight(), 0.25f);
}

TEST_F(PimletMeters, ClosedEditorLeavesTheMetersWhereTheyWere)
{
    view(0.0f, 1.0f);
    set(param::PpmIntegration, 0.0f);
    prepare(44100.0f);
    process(StereoSignal(64));
    const float before = effect->meterLeft();
    effect->setMeteringActive(false);
    process(noise(4096, 1.0f));
    EXPECT_EQ(effect->meterLeft(), before);
    EXPECT_FALSE(effect->takeOverLeft());
}

// Runs of full-scale samples through the pass-through kernel, read in the Post view. The
// threshold is 9 n/9 + 1 for OverIndic n/9; for n = 1..8 the float n/9 puts it slightly
// above n + 1, so the run must be one longer (n = 0 and n = 9 are exact).
TEST_F(PimletMeters, OverFlagNeedsARunOfTheThresholdLength)
{
    struct Case {
        float overIndic;
        std::vector<int> runs; // consecutive runs, each followed by one quiet sample
        int split;             // the block boundary, counted in samples from the first run
        bool flagged;
    };
    const Case cases[] = {
        {0.0f, {1}, 0, true},        {0.0f, {}, 0, false},        {2.0f / 9.0f, {3}, 0, false},
        {2.0f / 9.0f, {4}, 0, true}, {2.0f / 9.0f, {4}, 2, true}, {2.0f / 9.0f, {3, 3}, 0, false},
        {1.0f, {9}, 0, false},       {1.0f, {10}, 0, true},
    };
    for (const Case& c : cases) {
        view(1.0f, 0.0f);
        set(param::Process, 0.0f);
        set(param::OverIndicator, c.overIndic);
        prepare(44100.0f);
        StereoSignal in(200);
        std::size_t at = 20;
        for (int run : c.runs) {
            for (int i = 0; i < run; ++i)
                in.left[at++] = 1.0f;
            in.left[at++] = 0.5f;
        }
        // The runs come out 63 samples later; cut the block inside the first one.
        const std::size_t cut = 83 + static_cast<std::size_t>(c.split);
        StereoSignal head(cut), tail(in.size() - cut);
        std::copy_n(in.left.begin(), cut, head.left.begin());
        std::copy(in.left.begin() + static_cast<std::ptrdiff_t>(cut), in.left.end(),
                  tail.left.begin());
        process(head);
        const bool early = effect->takeOverLeft();
        process(tail);
        EXPECT_EQ(early || effect->takeOverLeft(), c.flagged)
            << "OverIndic " << c.overIndic << ", first run " << (c.runs.empty() ? 0 : c.runs[0]);
        EXPECT_FALSE(effect->takeOverRight());
    }
}

TEST_F(PimletMeters, OverFlagIsTakenOnce)
{
    view(0.0f, 0.0f);
    set(param::OverIndicator, 0.0f);
    prepare(44100.0f);
    StereoSignal in(64);
    in.right[5] = -1.0f;
    process(in);
    EXPECT_TRUE(effect->takeOverRight());
    EXPECT_FALSE(effect->takeOverRight());
    EXPECT_FALSE(effect->takeOverLeft());
}

} // namespace
} // namespace jrq::testing
