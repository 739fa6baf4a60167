#include "engines/orvalon/COversampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace jrq {
namespace {

using Signal = std::vector<double>;
using Operation = void (COversampler::*)(double*, int);

constexpr int kHalfLength = 127; // taps run from -127 to 127
constexpr int kTaps = 2 * kHalfLength + 1;
using TapTable = std::array<double, kTaps>; // tap j at [j + 127]

constexpr int kHostChunks[] = {64};
// Odd sizes, one sample, and sizes beyond one 128-sample block, so that chunk and block
// boundaries meet every phase of the rings.
constexpr int kRaggedChunks[] = {1, 7, 64, 63, 512, 2, 129, 333, 31, 127};

// Runs a whole signal through one operation, a chunk of host samples at a time (the chunk
// sizes are used in turn). inPerHost and outPerHost are the samples per host sample on
// either side: 1 and 2 for upsample, 2 and 1 for downsample, 1 and 1 for the delays.
Signal run(COversampler& oversampler, Operation operation, const Signal& input, int inPerHost,
           int outPerHost, std::span<const int> hostChunks)
{
    Signal output;
    Signal buffer;
    std::size_t at = 0;
    for (std::size_t chunk = 0; at < input.size(); ++chunk) {
        const int remaining = static_cast<int>(input.size() - at) / inPerHost;
        const int n = std::min(hostChunks[chunk % hostChunks.size()], remaining);
        buffer.assign(input.begin() + static_cast<std::ptrdiff_t>(at),
                      input.begin() + static_cast<std::ptrdiff_t>(at + n * inPerHost));
        buffer.resize(static_cast<std::size_t>(n * std::max(inPerHost, outPerHost)));
        (oversampler.*operation)(buffer.data(), n * inPerHost);
        output.insert(output.end(), buffer.begin(), buffer.begin() + n * outPerHost);
        at += static_cast<std::size_t>(n * inPerHost);
    }
    return output;
}

Signal upsample(COversampler& o, const Signal& x, std::span<const int> chunks = kHostChunks)
{
    return run(o, &COversampler::upsample, x, 1, 2, chunks);
}

Signal downsample(COversampler& o, const Signal& u, std::span<const int> chunks = kHostChunks)
{
    return run(o, &COversampler::downsample, u, 2, 1, chunks);
}

Signal impulse(std::size_t length, std::size_t at = 0)
{
    Signal x(length, 0.0);
    x[at] = 1.0;
    return x;
}

Signal noise(std::size_t length, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Signal x(length);
    for (double& sample : x)
        sample = uniform(generator);
    return x;
}

// The interpolator's output for a unit impulse is its tap table, delayed by 129
// double-rate samples: u_q = upTaps[q - 129].
TapTable interpolatorTaps()
{
    COversampler oversampler;
    const Signal u = upsample(oversampler, impulse(192));
    TapTable taps{};
    for (int j = -kHalfLength; j <= kHalfLength; ++j)
        taps[j + kHalfLength] = u[static_cast<std::size_t>(129 + j)];
    return taps;
}

// The decimator's output for a unit impulse at double-rate sample p is
// y_i = downTaps[2i - 129 - p]: an impulse at p = 0 gives the odd taps, at p = 1 the even.
TapTable decimatorTaps()
{
    TapTable taps{};
    for (int p = 0; p < 2; ++p) {
        COversampler oversampler;
        const Signal y = downsample(oversampler, impulse(384, static_cast<std::size_t>(p)));
        for (int i = 0; i < static_cast<int>(y.size()); ++i) {
            const int j = 2 * i - 129 - p;
            if (j >= -kHalfLength && j <= kHalfLength)
                taps[j + kHalfLength] = y[static_cast<std::size_t>(i)];
        }
    }
    return taps;
}

// Direct form of the interpolator: u_q = sum_j upTaps[j] z_(q - 129 - j), where z is the
// input with a zero stuffed after every sample.
Signal interpolateDirectly(const Signal& x, const TapTable& taps)
{
    Signal u(2 * x.size(), 0.0);
    for (int q = 0; q < static_cast<int>(u.size()); ++q)
        for (int j = -kHalfLength; j <= kHalfLength; ++j) {
            const int zIndex = q - 129 - j;
            if (zIndex >= 0 && zIndex % 2 == 0)
                u[static_cast<std::size_t>(q)] +=
                    taps[j + kHalfLength] * x[static_cast<std::size_t>(zIndex / 2)];
        }
    return u;
}

// Direct form of the decimator: y_i = sum_j downTaps[j] u_(2i - 129 - j).
Signal decimateDirectly(const Signal& u, const TapTable& taps)
{
    Signal y(u.size() / 2, 0.0);
    for (int i = 0; i < static_cast<int>(y.size()); ++i)
        for (int j = -kHalfLength; j <= kHalfLength; ++j) {
            const int uIndex = 2 * i - 129 - j;
            if (uIndex >= 0)
                y[static_cast<std::size_t>(i)] +=
                    taps[j + kHalfLength] * u[static_cast<std::size_t>(uIndex)];
        }
    return y;
}

// Amplitude of the component of frequency f (cycles per sample) in signal[from, from + n),
// n spanning whole periods.
double amplitudeAt(const Signal& signal, double f, std::size_t from, std::size_t n)
{
    double inPhase = 0.0;
    double quadrature = 0.0;
    for (std::size_t m = from; m < from + n; ++m) {
        const double phase = 2.0 * std::numbers::pi * f * static_cast<double>(m);
        inPhase += signal[m] * std::cos(phase);
        quadrature += signal[m] * std::sin(phase);
    }
    return 2.0 * std::hypot(inPhase, quadrature) / static_cast<double>(n);
}

Signal sine(std::size_t length, double f)
{
    Signal x(length);
    for (std::size_t m = 0; m < length; ++m)
        x[m] = std::sin(2.0 * std::numbers::pi * f * static_cast<double>(m));
    return x;
}

TEST(COversampler, TapsAreTheWindowedHalfBandFilters)
{
    const TapTable up = interpolatorTaps();
    const TapTable down = decimatorTaps();
    // Values worked out separately from the window formulas (double precision).
    const struct {
        int j;
        double up, down;
    } cases[] = {
        {0, 1.0, 0.5},
        {1, 0.63399118200621785, 0.31702638547743667},
        {3, -0.21095260253661358, -0.1055685538816072},
        {63, -0.0038953496266013652, -0.0028395351955566293},
        {125, 2.6729583973559968e-06, 3.7061938351351835e-06},
        {127, -1.0672937505168722e-07, -1.4822524419730921e-07},
    };
    for (const auto& c : cases)
        for (int j : {c.j, -c.j}) {
            EXPECT_NEAR(up[j + kHalfLength], c.up, 1e-12 * std::abs(c.up)) << "up tap " << j;
            EXPECT_NEAR(down[j + kHalfLength], c.down, 1e-12 * std::abs(c.down))
                << "down tap " << j;
        }
    EXPECT_EQ(up[kHalfLength], 1.0) << "odd outputs are exact copies of the input";
    for (int j = 2; j <= 126; j += 2) {
        for (int side : {j, -j}) {
            EXPECT_EQ(up[side + kHalfLength], 0.0) << "up tap " << side;
            EXPECT_EQ(down[side + kHalfLength], 0.0) << "down tap " << side;
        }
    }
}

TEST(COversampler, ImpulseThroughBothFiltersComesOutSymmetricAround129)
{
    COversampler oversampler;
    const Signal y = downsample(oversampler, upsample(oversampler, impulse(512)));
    const auto peak = std::max_element(y.begin(), y.end());
    EXPECT_EQ(peak - y.begin(), 129);
    for (std::size_t d = 1; d <= 129; ++d)
        EXPECT_NEAR(y[129 - d], y[129 + d], 1e-15) << d;
}

TEST(COversampler, ConstantInputSettlesToTheFiltersDcGains)
{
    COversampler oversampler;
    const Signal u = upsample(oversampler, Signal(512, 1.0));
    // Sums of the odd taps, worked out separately: the half-band design at this length
    // falls short of unity DC gain by about 0.034 dB.
    const double evenGain = 0.99609406971558445;
    for (std::size_t n = 130; n < 512; ++n) {
        ASSERT_EQ(u[2 * n + 1], 1.0) << n;
        ASSERT_NEAR(u[2 * n], evenGain, 1e-12) << n;
    }
    const Signal y = downsample(oversampler, u);
    for (std::size_t i = 260; i < y.size(); ++i)
        ASSERT_NEAR(y[i], 0.99610198151076523, 1e-12) << i;
}

TEST(COversampler, StopbandsRejectImagesAndAliases)
{
    const double passGain = std::pow(10.0, -0.05 / 20.0);
    const double rejectGain = std::pow(10.0, -50.0 / 20.0);

    // A tone at 0.2 of the host rate becomes 0.1 of the doubled rate, with its image at 0.4.
    COversampler interpolator;
    const Signal u = upsample(interpolator, sine(1500, 0.2));
    EXPECT_GT(amplitudeAt(u, 0.1, 1000, 2000), passGain);
    EXPECT_LT(amplitudeAt(u, 0.4, 1000, 2000), rejectGain);

    // A tone at 0.4 of the doubled rate lies above the host rate's Nyquist frequency and
    // would alias to 0.2; one at 0.1 passes as 0.2 of the host rate.
    COversampler decimator;
    const Signal aliased = downsample(decimator, sine(3000, 0.4));
    EXPECT_LT(amplitudeAt(aliased, 0.2, 500, 1000), rejectGain);
    COversampler passer;
    const Signal passed = downsample(passer, sine(3000, 0.1));
    EXPECT_GT(amplitudeAt(passed, 0.2, 500, 1000), passGain);
}

TEST(COversampler, MatchesTheDirectFormWhateverTheChunking)
{
    const TapTable up = interpolatorTaps();
    const TapTable down = decimatorTaps();
    const Signal x = noise(3000, 1234);
    const Signal u = noise(6000, 5678);
    const Signal expectedUp = interpolateDirectly(x, up);
    const Signal expectedDown = decimateDirectly(u, down);
    const std::span<const int> chunkings[] = {kHostChunks, kRaggedChunks};
    for (std::span<const int> chunks : chunkings) {
        COversampler oversampler;
        const Signal actualUp = upsample(oversampler, x, chunks);
        const Signal actualDown = downsample(oversampler, u, chunks);
        ASSERT_EQ(actualUp.size(), expectedUp.size());
        ASSERT_EQ(actualDown.size(), expectedDown.size());
        for (std::size_t q = 0; q < actualUp.size(); ++q)
            ASSERT_NEAR(actualUp[q], expectedUp[q], 1e-12) << "upsampled " << q;
        for (std::size_t i = 0; i < actualDown.size(); ++i)
            ASSERT_NEAR(actualDown[i], expectedDown[i], 1e-12) << "downsampled " << i;
    }
}

TEST(COversampler, DelaysReproduceTheInput128SamplesLater)
{
    COversampler oversampler;
    const Signal x = noise(2000, 42);
    const Signal y =
        run(oversampler, &COversampler::delayDown,
            run(oversampler, &COversampler::delayUp, x, 1, 1, kRaggedChunks), 1, 1, kRaggedChunks);
    for (std::size_t n = 0; n < y.size(); ++n)
        ASSERT_EQ(y[n], n < 128 ? 0.0 : x[n - 128]) << n;
}

TEST(COversampler, DownsampleOfAnOddCountLeavesItsLastSampleUnused)
{
    const Signal u = noise(600, 7);
    COversampler odd;
    COversampler even;
    Signal oddBuffer(u.begin(), u.begin() + 7);
    Signal evenBuffer(u.begin(), u.begin() + 6);
    odd.downsample(oddBuffer.data(), 7);
    even.downsample(evenBuffer.data(), 6);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(oddBuffer[i], evenBuffer[i]) << i;
    EXPECT_EQ(oddBuffer[6], u[6]) << "past the outputs the buffer is left as it was";

    // The seventh sample did not enter the history: both continue alike from sample 6.
    const Signal rest(u.begin() + 6, u.end());
    EXPECT_EQ(downsample(odd, rest), downsample(even, rest));
}

TEST(COversampler, ResetEqualsAFreshInstance)
{
    COversampler used;
    upsample(used, noise(300, 1), kRaggedChunks);
    downsample(used, noise(500, 2), kRaggedChunks);
    used.reset();

    COversampler fresh;
    const Signal x = noise(400, 3);
    EXPECT_EQ(upsample(used, x), upsample(fresh, x));
    EXPECT_EQ(downsample(used, x), downsample(fresh, x));

    // The delays share the filters' history, so a reset must clear it for them too.
    used.reset();
    fresh.reset();
    EXPECT_EQ(run(used, &COversampler::delayUp, x, 1, 1, kHostChunks),
              run(fresh, &COversampler::delayUp, x, 1, 1, kHostChunks));
    EXPECT_EQ(run(used, &COversampler::delayDown, x, 1, 1, kHostChunks),
              run(fresh, &COversampler::delayDown, x, 1, 1, kHostChunks));
}

TEST(COversampler, EmptyOrMissingBuffersChangeNothing)
{
    const Operation operations[] = {&COversampler::upsample, &COversampler::downsample,
                                    &COversampler::delayUp, &COversampler::delayDown};
    COversampler probed;
    Signal buffer = {0.25, -0.5};
    for (Operation operation : operations) {
        (probed.*operation)(nullptr, 64);
        (probed.*operation)(buffer.data(), 0);
        (probed.*operation)(buffer.data(), -3);
    }
    probed.downsample(buffer.data(), 1); // half a host sample: nothing to produce
    EXPECT_EQ(buffer, (Signal{0.25, -0.5}));

    COversampler fresh;
    const Signal x = noise(300, 11);
    EXPECT_EQ(upsample(probed, x), upsample(fresh, x));
    EXPECT_EQ(downsample(probed, x), downsample(fresh, x));
}

TEST(COversampler, UpsampleProcessesAtMost512Samples)
{
    const Signal x = noise(600, 13);
    COversampler capped;
    Signal buffer(1200, 9.0);
    std::copy(x.begin(), x.end(), buffer.begin());
    capped.upsample(buffer.data(), 600);

    COversampler reference;
    const Signal expected = upsample(reference, Signal(x.begin(), x.begin() + 512));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
    EXPECT_TRUE(
        std::all_of(buffer.begin() + 1024, buffer.end(), [](double s) { return s == 9.0; }));
}

TEST(COversampler, NonFiniteInputLeavesTheFiltersOnceOutOfTheirWindow)
{
    Signal x = noise(1024, 17);
    x[100] = std::numeric_limits<double>::quiet_NaN();
    x[101] = std::numeric_limits<double>::infinity();
    COversampler oversampler;
    const Signal y = downsample(oversampler, upsample(oversampler, x));
    // A bad sample at 101 stays 128 host samples in the interpolator's windows, and what it
    // spoilt stays another 128 in the decimator's, so from 101 + 257 on the output is clean.
    EXPECT_TRUE(std::all_of(y.begin() + 358, y.end(), [](double s) { return std::isfinite(s); }));
}

} // namespace
} // namespace jrq
