// The per-sample chains of the Orvalon kernels. One template body serves all six
// processing kernels (stereo linked, stereo unlinked or one channel; one band or three);
// each instantiation is its own loop, with the configuration fixed at compile time.
//
// Per sample and processed channel:
//   x0 = x + d                          d: alternating anti-denormal offset
//   y  = DC-blocked x0; low/mid/high = band split of y
//   single band: t = y + (lowAdjust - 1) low + (highAdjust - 1) high, delayed g + 1 samples
//                and multiplied by the gain e of its look-ahead detector
//   three bands: each band delayed g + 1 samples times its band gain, summed to s, and s
//                delayed h + 1 more samples times the final limiter's gain (Brickwall)
//   the wet sample, limited to the ceiling, waits in the wet ring until it lines up with
//   the dry input, S - 1 samples after it came in; out = (dry + mix (wet - dry)) output.
#include "engines/orvalon/OrvalonProcessor.h"

#include "dsp/Lanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace jrq {
namespace {

// +0.1 dB: the detectors see the signal slightly hot, so peaks land under the ceiling.
constexpr double kDetectorBoost = 1.0115795;

constexpr AutoReleaseShape kSingleBand{0.18, 3.0, 0.1, 1.4};
constexpr AutoReleaseShape kSingleBandUnlinkedLeft{0.18, 4.0, 0.1, 1.4};
constexpr AutoReleaseShape kBand{0.15, 2.0, 0.1, 1.5};
constexpr AutoReleaseShape kLinkedHighBand{0.15, 2.0, 0.15, 1.5};
constexpr AutoReleaseShape kFinalLimiter{0.2, 4.0, 0.1, 1.3};

enum class Routing { mono, left, right };

Routing routingOf(float leftRight)
{
    return leftRight < 0.333f ? Routing::mono
                              : (leftRight < 0.66f ? Routing::left : Routing::right);
}

} // namespace

void OrvalonProcessor::passThrough(int n)
{
    AntiDenormal ad = antiDenormal;
    unsigned owp = outputWritePos;
    unsigned orp = outputReadPos;
    const unsigned mask = outputMask;
    for (int i = 0; i < n; ++i) {
        const double d = ad.next();
        const double x0[2] = {inputs[0][i] + d, inputs[1][i] + d};
        dryRing[0][owp] = x0[0];
        dryRing[1][owp] = x0[1];
        owp = (owp + 1) & mask;
        orp = (orp + 1) & mask;
        for (int c = 0; c < 2; ++c) {
            outputs[c][i] = dryRing[c][owp];
            if (metering)
                meters.feedWithoutGain(c, x0[c], outputs[c][i], d);
        }
    }
    antiDenormal = ad;
    outputWritePos = owp;
    outputReadPos = orp;
}

template <OrvalonProcessor::Layout layout, bool threeBand> void OrvalonProcessor::runKernel(int n)
{
    constexpr bool oneChannel = layout == Layout::oneChannel;
    constexpr bool linked = layout == Layout::stereoLinked;
    // The channel path runs both channels side by side in the stereo kernels; the detectors
    // too, unless one detector serves both channels (linked).
    using V = std::conditional_t<oneChannel, double, StereoLanes>;
    using D = std::conditional_t<linked, double, V>;
    constexpr int channels = kLaneCount<V>;

    // One-channel kernels run the processed input through the left channel's state; the
    // other input is only delayed. Index 0 is the processed input, index 1 the other.
    const Routing routing = oneChannel ? routingOf(leftRight) : Routing::mono;
    const bool rightProcessed = oneChannel && routing == Routing::right;
    const double* in[2] = {inputs[rightProcessed ? 1 : 0].data(),
                           inputs[rightProcessed ? 0 : 1].data()};

    const OrvalonSettings& s = settings;
    const SaturationCurve curve = s.curve;
    const double drive = s.driveGain;
    const double ceilingDrive = s.ceilingDrive;
    const double ceiling = s.ceilingGain;
    const double outputGain = s.outputGain;
    const double otherGain = version.unprocessedChannelGetsOutputGain ? outputGain : 1.0;
    const double mix = s.mixAmount;
    const double lowAdjust = s.lowAdjustGain;
    const double highAdjust = s.highAdjustGain;
    const bool autoOn = s.autoOn;
    const bool brickwall = s.brickwallOn;
    const D attack = broadcast<D>(times.attackCoef);
    const D release = broadcast<D>(times.releaseCoef);
    const D finalAttack = broadcast<D>(times.finalAttackCoef);
    const D finalRelease = broadcast<D>(times.finalReleaseCoef);
    const D one = broadcast<D>(1.0);

    const AutoReleaseShape linkedShape{0.18, 3.0, 0.1, 1.4 * times.autoScale};
    const auto singleShape = AutoReleaseLanes<D>::of(
        linked ? linkedShape : (oneChannel ? kSingleBand : kSingleBandUnlinkedLeft), kSingleBand);
    const auto bandShape = AutoReleaseLanes<D>::of(kBand, kBand);
    const auto highBandShape = AutoReleaseLanes<D>::of(linked ? kLinkedHighBand : kBand, kBand);
    const auto finalShape = AutoReleaseLanes<D>::of(kFinalLimiter, kFinalLimiter);

    // The recursive state lives in locals for the loop, so that it can stay in registers.
    AntiDenormal ad = antiDenormal;
    BandSplitter* splitterChannels[2] = {&splitters[0], &splitters[1]};
    BandSplitterLanes<V> split = BandSplitterLanes<V>::gather(splitterChannels);
    LevelDetector* detectorChannels[4][2];
    WindowMaximum* window[4][2];
    std::array<DetectorLanes<D>, 4> det;
    for (int slot = 0; slot < 4; ++slot) {
        for (int c = 0; c < 2; ++c) {
            detectorChannels[slot][c] = &detectors[c][slot];
            window[slot][c] = &windows[c][slot];
        }
        det[slot] = DetectorLanes<D>::gather(detectorChannels[slot]);
    }
    unsigned owp = outputWritePos;
    unsigned orp = outputReadPos;
    unsigned dwp = detectorWritePos;
    unsigned drp = detectorReadPos;
    unsigned frp = finalReadPos;
    const unsigned om = outputMask;
    const unsigned dm = detectorMask;

    // What a detector is fed: each channel's own level, or the louder of the two (linked).
    const auto levelOf = [](V x) -> D {
        const V magnitude = absLanes(x);
        if constexpr (linked)
            return maxLanes(laneOf(magnitude, 0), laneOf(magnitude, 1));
        else
            return magnitude;
    };
    const auto toChannels = [](D gain) -> V {
        if constexpr (linked)
            return broadcast<V>(gain);
        else
            return gain;
    };
    const auto readRing = [](const auto& ring, unsigned pos) {
        return lanesOf<V>(ring[0][pos], ring[1][pos]);
    };
    const auto writeRing = [](auto& ring, unsigned pos, V value) {
        for (int c = 0; c < channels; ++c)
            ring[c][pos] = laneOf(value, c);
    };

    // Single-band detector: gain e = f(drive Q ceilingDrive) / Q.
    const auto singleBandGain = [&](D level, double d) {
        det[kFullBand].step(window[kFullBand], level, d, attack, release, autoOn, singleShape);
        const D q = det[kFullBand].applyFloor();
        return curve.apply(drive * q * ceilingDrive) / q;
    };
    // Band detector: the band's saturation moves the curve: e = f(drive Q / sat ...) sat / Q.
    const auto bandGain = [&](int band, D level, double d) {
        det[band].step(window[band], level, d, attack, broadcast<D>(times.bandReleaseCoef[band]),
                       autoOn, band == kHigh ? highBandShape : bandShape);
        const D q = det[band].applyFloor();
        return curve.apply(drive * q * s.satReciprocal[band] * ceilingDrive) * s.satGain[band] / q;
    };
    // Final limiter: no floor; it only ever reduces.
    const auto finalGain = [&](D level, double d) {
        const D q = det[kFullBand].step(window[kFullBand], level, d, finalAttack, finalRelease,
                                        autoOn, finalShape);
        return q < one ? one : one / q;
    };

    for (int i = 0; i < n; ++i) {
        const double d = ad.next();
        const double x0[2] = {in[0][i] + d, in[1][i] + d};
        dryRing[0][owp] = x0[0];
        dryRing[1][owp] = x0[1];

        const V y = split.blockDc(filters.dcBlocker, lanesOf<V>(x0[0], x0[1]), d);
        if constexpr (oneChannel && !threeBand)
            dryRing[0][owp] = y; // this kernel's dry path is DC-blocked as well
        const Bands<V> b = split.split(filters, y, d);

        V wet;
        V gain;
        if constexpr (!threeBand) {
            const V t = y + (lowAdjust - 1.0) * b.low + (highAdjust - 1.0) * b.high;
            writeRing(toneRing, dwp, t);
            gain = toChannels(singleBandGain(levelOf(t) * kDetectorBoost, d));
            wet = readRing(toneRing, drp) * gain;
        } else {
            const V band[3] = {b.low * lowAdjust, b.mid, b.high * highAdjust};
            for (int k = 0; k < 3; ++k)
                writeRing(bandRing[k], dwp, band[k]);
            V e[3];
            for (int k = 0; k < 3; ++k)
                e[k] = toChannels(bandGain(k, levelOf(band[k]), d));
            const V sum = readRing(bandRing[kLow], drp) * e[kLow] +
                          readRing(bandRing[kMid], drp) * e[kMid] +
                          readRing(bandRing[kHigh], drp) * e[kHigh];
            writeRing(toneRing, dwp, sum);
            const V limit = toChannels(finalGain(levelOf(sum) * kDetectorBoost, d));
            wet = readRing(toneRing, frp);
            const V bandMinimum = minLanes(minLanes(e[kLow], e[kMid]), e[kHigh]);
            gain = brickwall ? bandMinimum * limit : bandMinimum;
            if (brickwall)
                wet *= limit;
        }

        if (brickwall) {
            const V top = broadcast<V>(1.0);
            wet = wet < -top ? -top : (top < wet ? top : wet);
        }
        writeRing(wetRing, owp, wet * ceiling);
        const V wetOut = readRing(wetRing, orp);
        owp = (owp + 1) & om;
        orp = (orp + 1) & om;

        const V dry = readRing(dryRing, owp);
        const V out = (dry + mix * (wetOut - dry)) * outputGain;

        // Sides: index 0 is the left output, 1 the right.
        if constexpr (oneChannel) {
            const double processedOut = out;
            const double otherOut = dryRing[1][owp] * otherGain;
            const double left = routing == Routing::right ? otherOut : processedOut;
            const double right = routing == Routing::left ? otherOut : processedOut;
            outputs[0][i] = left;
            outputs[1][i] = right;
            if (metering) {
                const double leftGain = routing == Routing::right ? s.smallSignalGain : gain;
                const double rightGain = routing == Routing::left ? s.smallSignalGain : gain;
                meters.feed(0, rightProcessed ? x0[1] : x0[0], left, leftGain, d);
                meters.feed(1, rightProcessed ? x0[0] : x0[1], right, rightGain, d);
            }
        } else {
            outputs[0][i] = laneOf(out, 0);
            outputs[1][i] = laneOf(out, 1);
            if (metering) {
                meters.feed(0, x0[0], laneOf(out, 0), laneOf(gain, 0), d);
                meters.feed(1, x0[1], laneOf(out, 1), laneOf(gain, 1), d);
            }
        }

        dwp = (dwp + 1) & dm;
        drp = (drp + 1) & dm;
        frp = (frp + 1) & dm;
    }

    antiDenormal = ad;
    split.scatter(splitterChannels);
    for (int slot = 0; slot < 4; ++slot)
        det[slot].scatter(detectorChannels[slot]);
    outputWritePos = owp;
    outputReadPos = orp;
    detectorWritePos = dwp;
    detectorReadPos = drp;
    finalReadPos = frp;
}

template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoLinked, false>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoLinked, true>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoUnlinked, false>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoUnlinked, true>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::oneChannel, false>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::oneChannel, true>(int);

} // namespace jrq
