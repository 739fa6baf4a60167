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

#include <algorithm>
#include <cmath>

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
    constexpr int channels = oneChannel ? 1 : 2;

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
    const double attack = times.attackCoef;
    const double release = times.releaseCoef;
    const AutoReleaseShape linkedShape{0.18, 3.0, 0.1, 1.4 * times.autoScale};

    // The recursive state lives in locals for the loop, so that the compiler can keep it in
    // registers instead of reloading it after every store into a ring.
    AntiDenormal ad = antiDenormal;
    std::array<BandSplitter, 2> split = splitters;
    std::array<std::array<LevelDetector, 4>, 2> det = detectors;
    unsigned owp = outputWritePos;
    unsigned orp = outputReadPos;
    unsigned dwp = detectorWritePos;
    unsigned drp = detectorReadPos;
    unsigned frp = finalReadPos;
    const unsigned om = outputMask;
    const unsigned dm = detectorMask;

    // Single-band detector: gain e = f(drive Q ceilingDrive) / Q.
    const auto singleBandGain = [&](int c, double level, const AutoReleaseShape& shape, double d) {
        LevelDetector& detector = det[c][kFullBand];
        detector.step(windows[c][kFullBand], level, d, attack, release, autoOn, shape);
        const double q = detector.applyFloor();
        return curve.apply(drive * q * ceilingDrive) / q;
    };
    // Band detector: the band's saturation moves the curve: e = f(drive Q / sat ...) sat / Q.
    const auto bandGain = [&](int c, int band, double level, const AutoReleaseShape& shape,
                              double d) {
        LevelDetector& detector = det[c][band];
        detector.step(windows[c][band], level, d, attack, times.bandReleaseCoef[band], autoOn,
                      shape);
        const double q = detector.applyFloor();
        return curve.apply(drive * q * s.satReciprocal[band] * ceilingDrive) * s.satGain[band] / q;
    };
    // Final limiter: no floor; it only ever reduces.
    const auto finalGain = [&](int c, double level, double d) {
        const double q =
            det[c][kFullBand].step(windows[c][kFullBand], level, d, times.finalAttackCoef,
                                   times.finalReleaseCoef, autoOn, kFinalLimiter);
        return q < 1.0 ? 1.0 : 1.0 / q;
    };

    for (int i = 0; i < n; ++i) {
        const double d = ad.next();
        const double x0[2] = {in[0][i] + d, in[1][i] + d};
        dryRing[0][owp] = x0[0];
        dryRing[1][owp] = x0[1];

        double wet[channels];
        double gain[channels];
        if constexpr (!threeBand) {
            double t[channels];
            for (int c = 0; c < channels; ++c) {
                const double y = split[c].blockDc(filters.dcBlocker, x0[c], d);
                if constexpr (oneChannel)
                    dryRing[0][owp] = y; // this kernel's dry path is DC-blocked as well
                const Bands b = split[c].split(filters, y, d);
                t[c] = y + (lowAdjust - 1.0) * b.low + (highAdjust - 1.0) * b.high;
                toneRing[c][dwp] = t[c];
            }
            if constexpr (linked) {
                const double level = std::max(std::abs(t[0]), std::abs(t[1])) * kDetectorBoost;
                gain[0] = gain[1] = singleBandGain(0, level, linkedShape, d);
            } else if constexpr (oneChannel) {
                gain[0] = singleBandGain(0, std::abs(t[0]) * kDetectorBoost, kSingleBand, d);
            } else {
                gain[0] =
                    singleBandGain(0, std::abs(t[0]) * kDetectorBoost, kSingleBandUnlinkedLeft, d);
                gain[1] = singleBandGain(1, std::abs(t[1]) * kDetectorBoost, kSingleBand, d);
            }
            for (int c = 0; c < channels; ++c)
                wet[c] = toneRing[c][drp] * gain[c];
        } else {
            for (int c = 0; c < channels; ++c) {
                const double y = split[c].blockDc(filters.dcBlocker, x0[c], d);
                const Bands b = split[c].split(filters, y, d);
                bandRing[kLow][c][dwp] = b.low * lowAdjust;
                bandRing[kMid][c][dwp] = b.mid;
                bandRing[kHigh][c][dwp] = b.high * highAdjust;
            }
            double e[channels][3];
            for (int band = 0; band < 3; ++band) {
                if constexpr (linked) {
                    const double level = std::max(std::abs(bandRing[band][0][dwp]),
                                                  std::abs(bandRing[band][1][dwp]));
                    const AutoReleaseShape& shape = band == kHigh ? kLinkedHighBand : kBand;
                    e[0][band] = e[1][band] = bandGain(0, band, level, shape, d);
                } else {
                    for (int c = 0; c < channels; ++c)
                        e[c][band] = bandGain(c, band, std::abs(bandRing[band][c][dwp]), kBand, d);
                }
            }
            double sum[channels];
            for (int c = 0; c < channels; ++c) {
                sum[c] = bandRing[kLow][c][drp] * e[c][kLow] + bandRing[kMid][c][drp] * e[c][kMid] +
                         bandRing[kHigh][c][drp] * e[c][kHigh];
                toneRing[c][dwp] = sum[c];
            }
            double limit[channels];
            if constexpr (linked) {
                const double level = std::max(std::abs(sum[0]), std::abs(sum[1])) * kDetectorBoost;
                limit[0] = limit[1] = finalGain(0, level, d);
            } else {
                for (int c = 0; c < channels; ++c)
                    limit[c] = finalGain(c, std::abs(sum[c]) * kDetectorBoost, d);
            }
            for (int c = 0; c < channels; ++c) {
                wet[c] = toneRing[c][frp];
                const double bandMinimum = std::min({e[c][kLow], e[c][kMid], e[c][kHigh]});
                gain[c] = brickwall ? bandMinimum * limit[c] : bandMinimum;
                if (brickwall)
                    wet[c] *= limit[c];
            }
        }

        double wetOut[channels];
        for (int c = 0; c < channels; ++c) {
            if (brickwall)
                wet[c] = std::clamp(wet[c], -1.0, 1.0);
            wetRing[c][owp] = wet[c] * ceiling;
            wetOut[c] = wetRing[c][orp];
        }
        owp = (owp + 1) & om;
        orp = (orp + 1) & om;

        double out[2];
        for (int c = 0; c < channels; ++c) {
            const double dry = dryRing[c][owp];
            out[c] = (dry + mix * (wetOut[c] - dry)) * outputGain;
        }
        if constexpr (oneChannel)
            out[1] = dryRing[1][owp] * otherGain;

        // Sides: index 0 is the left output, 1 the right.
        if constexpr (oneChannel) {
            const double processedOut = out[0];
            const double otherOut = out[1];
            const double left = routing == Routing::right ? otherOut : processedOut;
            const double right = routing == Routing::left ? otherOut : processedOut;
            outputs[0][i] = left;
            outputs[1][i] = right;
            if (metering) {
                const double leftGain = routing == Routing::right ? s.smallSignalGain : gain[0];
                const double rightGain = routing == Routing::left ? s.smallSignalGain : gain[0];
                meters.feed(0, rightProcessed ? x0[1] : x0[0], left, leftGain, d);
                meters.feed(1, rightProcessed ? x0[0] : x0[1], right, rightGain, d);
            }
        } else {
            outputs[0][i] = out[0];
            outputs[1][i] = out[1];
            if (metering) {
                meters.feed(0, x0[0], out[0], gain[0], d);
                meters.feed(1, x0[1], out[1], gain[1], d);
            }
        }

        dwp = (dwp + 1) & dm;
        drp = (drp + 1) & dm;
        frp = (frp + 1) & dm;
    }

    antiDenormal = ad;
    splitters = split;
    detectors = det;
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
