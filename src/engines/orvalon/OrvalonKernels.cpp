// The per-sample chains of the Orvalon kernels. One template serves all six processing
// kernels (stereo linked, stereo unlinked or one channel; one band or three); each
// instantiation has its configuration fixed at compile time.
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
//
// A chunk runs through the chain in stages, each over every sample of the chunk before the
// next begins: the filters, then each detector on its own, then the gains, then the output.
// Every sample sees exactly the arithmetic of a sample-by-sample loop, since no stage reads
// what a later stage of the same chunk writes; but each stage keeps its few recursive
// states in registers, where one loop over the whole chain could not.
#include "engines/orvalon/OrvalonProcessor.h"

#include "dsp/DetectorConstants.h"
#include "dsp/Lanes.h"
#include "dsp/PassThrough.h"
#include "engines/orvalon/OrvalonMapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <type_traits>

namespace jrq {
namespace {

constexpr AutoReleaseShape kSingleBand{0.18, 3.0, 0.1, 1.4};
constexpr AutoReleaseShape kSingleBandUnlinkedLeft{0.18, 4.0, 0.1, 1.4};
constexpr AutoReleaseShape kBand{0.15, 2.0, 0.1, 1.5};
constexpr AutoReleaseShape kLinkedHighBand{0.15, 2.0, 0.15, 1.5};
constexpr AutoReleaseShape kFinalLimiter{0.2, 4.0, 0.1, 1.3};

using orvalon_mapping::Routing;
using orvalon_mapping::routingOf;

// What the stages of one chunk hand each other. V: the channel path (one channel, or two
// side by side); D: the detectors (one for both channels when linked).
template <typename V, typename D> struct KernelScratch {
    static constexpr int kSamples = OrvalonProcessor::kMaxKernelChunk;
    double offset[kSamples];   // the anti-denormal offset of each sample
    double input[2][kSamples]; // x0 per channel, for the meters
    double dry[2][kSamples];   // the dry input, S - 1 samples late
    V delayed[3][kSamples];    // the tone-shaped signal, or each band, g + 1 samples late
    D level[4][kSamples];      // detector inputs by slot (bands, then full band)
    D gain[4][kSamples];       // envelopes by slot, turned into gains in place
    V recombined[kSamples];    // three bands: their sum, h + 1 samples late
};

} // namespace

void OrvalonProcessor::passThrough(int n)
{
    jrq::passThrough(
        {inputs[0].data(), inputs[1].data(), outputs[0].data(), outputs[1].data(), n}, antiDenormal,
        outputWritePos, outputReadPos, outputMask, meters,
        [this](unsigned pos, StereoLanes x) {
            dryRing[0][pos] = x[0];
            dryRing[1][pos] = x[1];
        },
        [this](unsigned pos) {
            return StereoLanes{dryRing[0][pos], dryRing[1][pos]};
        });
}

template <OrvalonProcessor::Layout layout, bool threeBand> class OrvalonKernel {
public:
    static constexpr bool oneChannel = layout == OrvalonProcessor::Layout::oneChannel;
    static constexpr bool linked = layout == OrvalonProcessor::Layout::stereoLinked;
    // The channel path runs both channels side by side in the stereo kernels; the detectors
    // too, unless one detector serves both channels (linked).
    using V = std::conditional_t<oneChannel, double, StereoLanes>;
    using D = std::conditional_t<linked, double, V>;
    using Scratch = KernelScratch<V, D>;
    static constexpr int channels = kLaneCount<V>;
    static constexpr int kFullBand = OrvalonProcessor::kFullBand;

    static_assert(sizeof(Scratch) <= OrvalonProcessor::kScratchBytes);
    static_assert(OrvalonProcessor::kMaxKernelChunk <= MeterFeeds::kMaxChunk);

    OrvalonKernel(OrvalonProcessor& processor, int samples)
        : p(processor), s(processor.settings), n(samples),
          scratch(*new (processor.scratch.data()) Scratch),
          routing(oneChannel ? routingOf(processor.leftRight) : Routing::both)
    {
    }

    void run()
    {
        front();
        if constexpr (threeBand) {
            for (int band = 0; band < 3; ++band) {
                detect(band, broadcast<D>(p.times.attackCoef),
                       broadcast<D>(p.times.bandReleaseCoef[band]),
                       band == kHigh && linked ? kLinkedHighBand : kBand, kBand, true);
                bandGains(band);
            }
            recombine();
            detect(kFullBand, broadcast<D>(p.times.finalAttackCoef),
                   broadcast<D>(p.times.finalReleaseCoef), kFinalLimiter, kFinalLimiter, false);
            finalGains();
        } else {
            const AutoReleaseShape linkedShape{0.18, 3.0, 0.1, 1.4 * p.times.autoScale};
            detect(kFullBand, broadcast<D>(p.times.attackCoef), broadcast<D>(p.times.releaseCoef),
                   linked ? linkedShape : (oneChannel ? kSingleBand : kSingleBandUnlinkedLeft),
                   kSingleBand, true);
            singleBandGains();
        }
        output();
    }

private:
    // What a detector is fed: each channel's own level, or the louder of the two (linked).
    static D levelOf(V x)
    {
        const V magnitude = absLanes(x);
        if constexpr (linked)
            return maxLanes(laneOf(magnitude, 0), laneOf(magnitude, 1));
        else
            return magnitude;
    }
    static V toChannels(D gain)
    {
        if constexpr (linked)
            return broadcast<V>(gain);
        else
            return gain;
    }
    template <typename Ring> static V readRing(const Ring& ring, unsigned pos)
    {
        return lanesOf<V>(ring[0][pos], ring[1][pos]);
    }
    template <typename Ring> static void writeRing(Ring& ring, unsigned pos, V value)
    {
        for (int c = 0; c < channels; ++c)
            ring[c][pos] = laneOf(value, c);
    }

    // One-channel kernels run the processed input through the left channel's state; the
    // other input is only delayed. Index 0 is the processed input, index 1 the other.
    bool rightProcessed() const { return oneChannel && routing == Routing::right; }

    // Filters, tone or band split, the dry delay and the detector delay, sample by sample.
    void front()
    {
        const double* in[2] = {p.inputs[rightProcessed() ? 1 : 0].data(),
                               p.inputs[rightProcessed() ? 0 : 1].data()};
        const double lowAdjust = s.lowAdjustGain;
        const double highAdjust = s.highAdjustGain;
        AntiDenormal ad = p.antiDenormal;
        BandSplitter* splitterChannels[2] = {&p.splitters[0], &p.splitters[1]};
        BandSplitterLanes<V> split = BandSplitterLanes<V>::gather(splitterChannels);
        unsigned owp = p.outputWritePos;
        unsigned dwp = p.detectorWritePos;
        unsigned drp = p.detectorReadPos;
        for (int i = 0; i < n; ++i) {
            const double d = ad.next();
            scratch.offset[i] = d;
            const double x0[2] = {in[0][i] + d, in[1][i] + d};
            scratch.input[0][i] = x0[0];
            scratch.input[1][i] = x0[1];
            p.dryRing[0][owp] = x0[0];
            p.dryRing[1][owp] = x0[1];

            const V y = split.blockDc(p.filters.dcBlocker, lanesOf<V>(x0[0], x0[1]), d);
            if constexpr (oneChannel && !threeBand)
                p.dryRing[0][owp] = y; // this kernel's dry path is DC-blocked as well
            owp = (owp + 1) & p.outputMask;
            scratch.dry[0][i] = p.dryRing[0][owp];
            scratch.dry[1][i] = p.dryRing[1][owp];

            const Bands<V> b = split.split(p.filters, y, d);
            if constexpr (!threeBand) {
                const V t = y + (lowAdjust - 1.0) * b.low + (highAdjust - 1.0) * b.high;
                writeRing(p.toneRing, dwp, t);
                scratch.delayed[0][i] = readRing(p.toneRing, drp);
                scratch.level[kFullBand][i] = levelOf(t) * kDetectorBoost;
            } else {
                const V band[3] = {b.low * lowAdjust, b.mid, b.high * highAdjust};
                for (int k = 0; k < 3; ++k) {
                    writeRing(p.bandRing[k], dwp, band[k]);
                    scratch.delayed[k][i] = readRing(p.bandRing[k], drp);
                    scratch.level[k][i] = levelOf(band[k]);
                }
            }
            dwp = (dwp + 1) & p.detectorMask;
            drp = (drp + 1) & p.detectorMask;
        }
        p.antiDenormal = ad;
        split.scatter(splitterChannels);
    }

    // One detector slot over the chunk: its envelope, floored where a gain divides by it.
    void detect(int slot, D attack, D release, const AutoReleaseShape& shape,
                const AutoReleaseShape& rightShape, bool floored)
    {
        LevelDetector* detectorChannels[2] = {&p.detectors[0][slot], &p.detectors[1][slot]};
        WindowMaximum* window[2] = {&p.windows[0][slot], &p.windows[1][slot]};
        DetectorLanes<D> det = DetectorLanes<D>::gather(detectorChannels);
        const auto lanes = AutoReleaseLanes<D>::of(shape, rightShape);
        const D* level = scratch.level[slot];
        D* envelope = scratch.gain[slot];
        if (s.autoOn)
            detectLoop<true>(det, window, level, envelope, attack, release, lanes, floored);
        else
            detectLoop<false>(det, window, level, envelope, attack, release, lanes, floored);
        det.scatter(detectorChannels);
    }

    template <bool autoOn>
    void detectLoop(DetectorLanes<D>& det, WindowMaximum* const* window, const D* level,
                    D* envelope, D attack, D release, const AutoReleaseLanes<D>& shape,
                    bool floored)
    {
        for (int i = 0; i < n; ++i) {
            det.template step<autoOn>(window, level[i], scratch.offset[i], attack, release, shape);
            envelope[i] = floored ? det.applyFloor() : det.envelope();
        }
    }

    // Single-band detector: gain e = f(drive Q ceilingDrive) / Q.
    void singleBandGains()
    {
        const SaturationCurve curve = s.curve;
        const double scale = s.driveGain;
        const double ceilingDrive = s.ceilingDrive;
        D* gain = scratch.gain[kFullBand];
        for (int i = 0; i < n; ++i) {
            const D q = gain[i];
            gain[i] = curve.apply(scale * q * ceilingDrive) / q;
        }
    }

    // Band detector: the band's saturation moves the curve: e = f(drive Q / sat ...) sat / Q.
    void bandGains(int band)
    {
        const SaturationCurve curve = s.curve;
        const double scale = s.driveGain;
        const double ceilingDrive = s.ceilingDrive;
        const double reciprocal = s.satReciprocal[band];
        const double saturation = s.satGain[band];
        D* gain = scratch.gain[band];
        for (int i = 0; i < n; ++i) {
            const D q = gain[i];
            gain[i] = curve.apply(scale * q * reciprocal * ceilingDrive) * saturation / q;
        }
    }

    // The bands, each times its gain, summed; the sum waits h + 1 samples for the final
    // limiter, which looks ahead on it.
    void recombine()
    {
        unsigned dwp = p.detectorWritePos;
        unsigned frp = p.finalReadPos;
        for (int i = 0; i < n; ++i) {
            const V sum = scratch.delayed[kLow][i] * toChannels(scratch.gain[kLow][i]) +
                          scratch.delayed[kMid][i] * toChannels(scratch.gain[kMid][i]) +
                          scratch.delayed[kHigh][i] * toChannels(scratch.gain[kHigh][i]);
            writeRing(p.toneRing, dwp, sum);
            scratch.recombined[i] = readRing(p.toneRing, frp);
            scratch.level[kFullBand][i] = levelOf(sum) * kDetectorBoost;
            dwp = (dwp + 1) & p.detectorMask;
            frp = (frp + 1) & p.detectorMask;
        }
    }

    // Final limiter: no floor; it only ever reduces.
    void finalGains()
    {
        const D one = broadcast<D>(1.0);
        D* gain = scratch.gain[kFullBand];
        for (int i = 0; i < n; ++i) {
            const D q = gain[i];
            gain[i] = q < one ? one : one / q;
        }
    }

    // The wet signal through the ceiling and the wet delay, mixed with the dry one, out to
    // both sides and the meters' record. One loop for each kind of meter ballistics, so
    // that it carries no branch on the meter mode.
    void output()
    {
        p.meters.recordChunk(n, [this](auto& recorder) { return outputWith(recorder); });
    }

    template <typename Recorder> MeterFeeds::Written outputWith(Recorder& recorder)
    {
        constexpr bool metering = Recorder::kRecording;
        const double ceiling = s.ceilingGain;
        const double outputGain = s.outputGain;
        const double otherGain = p.version.unprocessedChannelGetsOutputGain ? outputGain : 1.0;
        const double mix = s.mixAmount;
        const bool brickwall = s.brickwallOn;
        unsigned owp = p.outputWritePos;
        unsigned orp = p.outputReadPos;
        for (int i = 0; i < n; ++i) {
            V wet;
            V gain;
            if constexpr (!threeBand) {
                gain = toChannels(scratch.gain[kFullBand][i]);
                wet = scratch.delayed[0][i] * gain;
            } else {
                const V bandMinimum =
                    toChannels(minLanes(minLanes(scratch.gain[kLow][i], scratch.gain[kMid][i]),
                                        scratch.gain[kHigh][i]));
                const V limit = toChannels(scratch.gain[kFullBand][i]);
                gain = brickwall ? bandMinimum * limit : bandMinimum;
                wet = scratch.recombined[i];
                if (brickwall)
                    wet *= limit;
            }
            if (brickwall) {
                const V top = broadcast<V>(1.0);
                wet = maxLanes(minLanes(wet, top), -top);
            }
            writeRing(p.wetRing, owp, wet * ceiling);
            const V wetOut = readRing(p.wetRing, orp);
            owp = (owp + 1) & p.outputMask;
            orp = (orp + 1) & p.outputMask;

            const V dry = lanesOf<V>(scratch.dry[0][i], scratch.dry[1][i]);
            const V out = (dry + mix * (wetOut - dry)) * outputGain;

            // Sides: index 0 is the left output, 1 the right.
            if constexpr (oneChannel) {
                const double processedOut = out;
                const double otherOut = scratch.dry[1][i] * otherGain;
                const double left = routing == Routing::right ? otherOut : processedOut;
                const double right = routing == Routing::left ? otherOut : processedOut;
                p.outputs[0][i] = left;
                p.outputs[1][i] = right;
                if constexpr (metering) {
                    const double leftGain = routing == Routing::right ? s.smallSignalGain : gain;
                    const double rightGain = routing == Routing::left ? s.smallSignalGain : gain;
                    const int leftInput = rightProcessed() ? 1 : 0;
                    recorder.record(
                        i,
                        StereoLanes{scratch.input[leftInput][i], scratch.input[1 - leftInput][i]},
                        StereoLanes{left, right}, StereoLanes{leftGain, rightGain});
                }
            } else {
                p.outputs[0][i] = laneOf(out, 0);
                p.outputs[1][i] = laneOf(out, 1);
                recorder.record(i, StereoLanes{scratch.input[0][i], scratch.input[1][i]}, out,
                                StereoLanes{laneOf(gain, 0), laneOf(gain, 1)});
            }
        }
        p.outputWritePos = owp;
        p.outputReadPos = orp;
        const unsigned advance = static_cast<unsigned>(n);
        p.detectorWritePos = (p.detectorWritePos + advance) & p.detectorMask;
        p.detectorReadPos = (p.detectorReadPos + advance) & p.detectorMask;
        p.finalReadPos = (p.finalReadPos + advance) & p.detectorMask;
        return {p.outputs[0].data(), p.outputs[1].data(), n > 0 ? scratch.offset[n - 1] : 0.0};
    }

    OrvalonProcessor& p;
    const OrvalonSettings& s;
    const int n;
    Scratch& scratch;
    const Routing routing;
};

template <OrvalonProcessor::Layout layout, bool threeBand> void OrvalonProcessor::runKernel(int n)
{
    OrvalonKernel<layout, threeBand>(*this, n).run();
}

template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoLinked, false>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoLinked, true>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoUnlinked, false>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::stereoUnlinked, true>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::oneChannel, false>(int);
template void OrvalonProcessor::runKernel<OrvalonProcessor::Layout::oneChannel, true>(int);

} // namespace jrq
