// LoudnessMeter against the EBU test signals that can be synthesised, and at its edges.
#include "LoudnessMeter.h"

#include "SignalLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace jrq::render::test {
namespace {

constexpr int kRate = 48000;

// Appends `seconds` of the same sine to both channels, its crests at `dbfs`.
void appendSine(StereoAudio& audio, double hertz, double dbfs, double seconds, double phase = 0)
{
    audio.sampleRate = kRate;
    const double amplitude = std::pow(10.0, dbfs / 20);
    const auto frames = static_cast<int64_t>(seconds * kRate);
    for (int64_t i = 0; i < frames; ++i) {
        const double s =
            amplitude *
            std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate + phase);
        audio.left.push_back(s);
        audio.right.push_back(s);
    }
}

Loudness measured(const StereoAudio& audio)
{
    std::string error;
    const auto loudness = LoudnessMeter::measure(audio, error);
    EXPECT_TRUE(loudness.has_value()) << error;
    return loudness.value_or(Loudness{});
}

// The reference of loudness meters: a 1 kHz stereo sine at -23 dBFS reads -23.0 LUFS,
// integrated, short-term and momentary alike; a steady tone has no loudness range.
TEST(LoudnessMeterTest, SineAtMinus23DbfsReadsMinus23Lufs)
{
    StereoAudio sine;
    appendSine(sine, 1000, -23, 5);
    const Loudness loudness = measured(sine);
    EXPECT_NEAR(loudness.integratedLufs, -23.0, 0.1);
    EXPECT_NEAR(loudness.maxShortTermLufs, -23.0, 0.1);
    EXPECT_NEAR(loudness.maxMomentaryLufs, -23.0, 0.1);
    EXPECT_NEAR(loudness.rangeLu, 0.0, 0.1);
    EXPECT_NEAR(loudness.truePeakDbtp(), -23.0, 0.1);
    // One curve point per tenth of a second; from 3 s on it is the short-term loudness.
    ASSERT_EQ(loudness.shortTerm.size(), 50u);
    EXPECT_TRUE(std::isnan(loudness.shortTerm[2])) << "less than 0.4 s of audio";
    for (size_t step = 3; step < loudness.shortTerm.size(); ++step)
        EXPECT_NEAR(loudness.shortTerm[step], -23.0, 0.1) << step;
}

// The loudness range of 20 s at -20 dBFS followed by 20 s at -30 dBFS: EBU Tech 3342 gives
// 10 LU (with a tolerance of 1 LU for meters).
TEST(LoudnessMeterTest, TwoLevelsTenDecibelsApartSpanTenLoudnessUnits)
{
    StereoAudio steps;
    appendSine(steps, 1000, -20, 20);
    appendSine(steps, 1000, -30, 20);
    const Loudness loudness = measured(steps);
    EXPECT_NEAR(loudness.rangeLu, 10.0, 0.1);
    EXPECT_NEAR(loudness.maxShortTermLufs, -20.0, 0.1);
}

// A sine at a quarter of the rate sampled 45 degrees off its crests: every sample sits at
// -3.01 dB of the crest, which lies between the samples.
TEST(LoudnessMeterTest, TruePeakFindsTheCrestBetweenSamples)
{
    StereoAudio sine;
    appendSine(sine, kRate / 4.0, 0, 1, std::numbers::pi / 4);
    EXPECT_NEAR(decibels(measureLevels(sine, 0, sine.frames()).peak), -3.01, 0.01);
    const Loudness loudness = measured(sine);
    EXPECT_NEAR(decibels(loudness.truePeak[0]), 0.0, 0.2);
    EXPECT_NEAR(decibels(loudness.truePeak[1]), 0.0, 0.2);
}

TEST(LoudnessMeterTest, SilenceAndTooShortAudioReadAsSilence)
{
    StereoAudio silence{kRate, std::vector<double>(kRate), std::vector<double>(kRate)};
    StereoAudio blip;
    appendSine(blip, 1000, -10, 0.2); // shorter than one momentary window
    for (const StereoAudio* audio : {&silence, &blip}) {
        const Loudness loudness = measured(*audio);
        EXPECT_EQ(loudness.integratedLufs, Loudness::kSilence);
        EXPECT_EQ(loudness.rangeLu, 0.0);
    }
    EXPECT_EQ(measured(silence).maxMomentaryLufs, Loudness::kSilence);
    EXPECT_EQ(measured(silence).truePeakDbtp(), Loudness::kSilence);
    EXPECT_NEAR(measured(blip).truePeakDbtp(), -10.0, 0.1);
}

TEST(LoudnessMeterTest, RateTheLibraryCannotMeasureFailsWithAReason)
{
    StereoAudio audio{0, std::vector<double>(100), std::vector<double>(100)};
    std::string error;
    EXPECT_FALSE(LoudnessMeter::measure(audio, error).has_value());
    EXPECT_NE(error.find("0 Hz"), std::string::npos) << error;
}

} // namespace
} // namespace jrq::render::test
