#include "engines/orvalon/COversampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jrq {
namespace {

constexpr int kHalfLength = 127; // taps run from -127 to 127
constexpr double kPi = std::numbers::pi;

// The ideal half-band low-pass of a 255-tap filter (cut-off at a quarter of the doubled
// rate) as a periodic sinc: c_0 = 1/2, c_i = sin(pi i / 2) / (256 sin(pi i / 255)).
double halfBandSinc(int i)
{
    if (i == 0)
        return 0.5;
    return std::sin(kPi * i / 2.0) / (256.0 * std::sin(kPi * i / 255.0));
}

double blackman(int i)
{
    return 0.42 + 0.5 * std::cos(2.0 * kPi * i / 255.0) + 0.08 * std::cos(4.0 * kPi * i / 255.0);
}

double hann(int i)
{
    return 0.5 + 0.5 * std::cos(2.0 * kPi * i / 255.0);
}

// Tap i of a windowed half-band filter. At even i the sine is zero only up to rounding
// (about 1e-17 after the division); such residues are made exact zeros, which is what
// lets the polyphase form skip every even tap but the centre.
double windowedTap(int i, double (*window)(int))
{
    const double tap = halfBandSinc(i) * window(i);
    return std::abs(tap) < 1e-16 ? 0.0 : tap;
}

// The odd taps in pair order: pair k weighs tap 2k - 127 (equal to tap 127 - 2k).
template <class Taps> void fillPairTaps(Taps& taps, double (*window)(int), double gain)
{
    for (int k = 0; k < static_cast<int>(taps.size()); ++k)
        taps[static_cast<unsigned>(k)] = gain * windowedTap(kHalfLength - 2 * k, window);
}

} // namespace

// The interpolator's taps carry a gain of 2, making up for the zero samples it stuffs
// between the input samples. Its centre tap is 2 * c_0 * w_0 = 1 and the decimator's is
// c_0 * v_0 = 1/2. They are not taken from the formulas, which evaluate w_0 only to within
// one rounding of 1: the odd interpolated samples are exact copies of the input, and the
// decimator's centre term is exactly half a sample.
COversampler::COversampler()
{
    fillPairTaps(upTaps, blackman, 2.0);
    fillPairTaps(downTaps, hann, 1.0);
}

void COversampler::upsample(double* buffer, int n)
{
    if (!buffer || n <= 0)
        return;
    n = std::min(n, kMaxHostSamples);
    // The output is twice as long as the input, so the input is read from a copy.
    std::copy_n(buffer, n, upInput.begin());
    for (int start = 0; start < n; start += kBlock)
        interpolateBlock(upInput.data() + start, std::min(kBlock, n - start), buffer + 2 * start);
}

// Block by block from the front: the outputs of a block land before the inputs of the
// next, so the buffer can be processed in place.
void COversampler::downsample(double* buffer, int n)
{
    if (!buffer || n <= 1)
        return;
    const int outputs = n / 2;
    for (int start = 0; start < outputs; start += kBlock)
        decimateBlock(buffer + 2 * start, std::min(kBlock, outputs - start), buffer + start);
}

void COversampler::delayUp(double* buffer, int n)
{
    if (buffer)
        upPos = delay(upRing, upPos, buffer, n);
}

void COversampler::delayDown(double* buffer, int n)
{
    if (buffer)
        downPos = delay(evenRing, downPos, buffer, n);
}

void COversampler::reset()
{
    upRing.fill(0.0);
    evenRing.fill(0.0);
    oddRing.fill(0.0);
    upInput.fill(0.0);
    upPos = 0;
    downPos = 0;
}

} // namespace jrq
