// The pieces of the engine that can be checked on their own: look-ahead windows and
// release times, and the band split.
#include "engines/orvalon/BandSplitter.h"
#include "engines/orvalon/DynamicsTimes.h"
#include "engines/orvalon/OrvalonMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace jrq {
namespace {

OrvalonSettings settingsWith(float speed, float release, bool longOn)
{
    OrvalonSettings s;
    s.speed = speed;
    s.releaseValue = release;
    s.releaseFactor = orvalon_mapping::releaseFactor(release);
    s.longOn = longOn;
    return s;
}

TEST(DynamicsTimes, WindowLengthsAtTheTabledSpeeds)
{
    struct Case {
        float speed;
        double rate;
        int g, h;
    };
    const Case cases[] = {
        {0.0f, 44100, 3, 9}, {1.0f, 44100, 52, 52}, {0.0f, 88200, 6, 19}, {1.0f, 192000, 230, 230}};
    for (const Case& c : cases) {
        const DynamicsTimes t =
            DynamicsTimes::compute(settingsWith(c.speed, 0.5f, false), c.rate, 1022);
        EXPECT_EQ(t.window, c.g) << c.speed << " at " << c.rate;
        EXPECT_EQ(t.finalWindow, c.h) << c.speed << " at " << c.rate;
        // The attack covers 95% of a step within the window.
        EXPECT_NEAR(std::pow(1.0 - t.attackCoef, c.g), 0.05, 1e-12);
    }
}

TEST(DynamicsTimes, WindowsStayWithinTheRingsForAnyValue)
{
    const DynamicsTimes t = DynamicsTimes::compute(settingsWith(3.0f, 0.5f, false), 44100, 126);
    EXPECT_EQ(t.window, 126);
    EXPECT_EQ(t.finalWindow, 126);
}

// The single-band release falls to 5% of a step within 0.65 B ms, B = 48^speed * release
// factor, times 17 with Long: at Speed and Release 0.5 (release factor 1), 4.50 ms and
// 76.6 ms.
TEST(DynamicsTimes, ReleaseTimes)
{
    struct Case {
        bool longOn;
        double ms;
    };
    for (const Case c : {Case{false, 4.503}, Case{true, 76.55}}) {
        for (double rate : {44100.0, 96000.0}) {
            const DynamicsTimes t =
                DynamicsTimes::compute(settingsWith(0.5f, 0.5f, c.longOn), rate, 254);
            const double samples = std::log(0.05) / std::log(1.0 - t.releaseCoef);
            EXPECT_NEAR(samples / (rate / 1000.0), c.ms, 0.01) << c.longOn << " at " << rate;
        }
    }
}

TEST(BandSplitter, BandsAddUpToTheDcBlockedInput)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> sample(-1.0, 1.0);
    for (double rate : {22050.0, 44100.0, 192000.0}) {
        for (auto [low, high] : {std::pair{12.5, 1000.0}, std::pair{200.0, 16000.0}}) {
            const auto c = BandFilterCoefficients::design(rate, low, high);
            BandSplitter splitter;
            for (int i = 0; i < 20000; ++i) {
                const double y = splitter.blockDc(c.dcBlocker, sample(random), 1e-16);
                const auto b = splitter.split(c, y, 1e-16);
                ASSERT_NEAR(b.low + b.mid + b.high, y, 1e-12);
                ASSERT_TRUE(std::isfinite(b.high));
            }
        }
    }
}

TEST(BandSplitter, DcBlockerRemovesAConstantOffset)
{
    const auto c = BandFilterCoefficients::design(44100.0, 50.0, 16000.0);
    BandSplitter splitter;
    double y = 1.0;
    for (int i = 0; i < 44100; ++i)
        y = splitter.blockDc(c.dcBlocker, 0.5, 0.0);
    EXPECT_NEAR(y, 0.0, 1e-4);
}

// A constant input passes the low band; a tone far above the upper crossover passes the
// high band; the split is a crossover, not just a sum.
TEST(BandSplitter, BandsSeparateByFrequency)
{
    const auto c = BandFilterCoefficients::design(44100.0, 100.0, 2000.0);
    BandSplitter splitter;
    double lowEnergy = 0, highEnergy = 0;
    for (int i = 0; i < 44100; ++i) {
        const double x = std::sin(6.283185307179586 * 10000.0 * i / 44100.0);
        const auto b = splitter.split(c, x, 0.0);
        if (i > 4410) {
            lowEnergy += b.low * b.low;
            highEnergy += b.high * b.high;
        }
    }
    EXPECT_GT(highEnergy, 100.0 * lowEnergy);
}

} // namespace
} // namespace jrq
