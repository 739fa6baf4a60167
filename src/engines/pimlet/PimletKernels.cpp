// The per-sample chains of the Pimlet kernels. One template body serves the three
// processing kernels (mono, stereo linked, stereo unlinked); each instantiation is its own
// loop with the configuration fixed at compile time. The stereo kernels run both channels
// side by side in SSE2 lanes (Lanes.h), each lane computing exactly what the scalar chain
// would; the mono kernel runs its one channel in both lanes alike.
//
// Per sample and channel, with d the alternating anti-denormal offset:
//   x = input + d                  (mono: x = (R + L + d) / 2 when both inputs exist)
//   y = HP15(x)                    DC blocker
//   t = y + (y - HPlow(y)) (lowAdjust - 1) + (y - LPhigh(y)) (highAdjust - 1)
//   inputRing[writeIndex] = t
//   p = |1.0115795 t|              (+0.1 dB; linked: the louder channel)
//   P = maximum of p over the last attackSamples + 2 samples (the look-ahead window)
//   q = P + 0.0009766 + d;  env follows q with attackCoef rising, releaseCoef falling,
//                           floored at 1e-6
//   gain = C(drive env) / env      C: the saturation curve, never above 1
//   outputRing[readIndex] = clamp(inputRing[readIndex] gain, -1, 1)
//   both positions advance; out = outputRing[writeIndex] outputGain
//
// (The mono kernel's meters see x for both sides, and its one output goes to both.)
#include "engines/pimlet/PimletProcessor.h"

#include "dsp/DetectorConstants.h"
#include "dsp/Lanes.h"
#include "dsp/LookAheadEnvelope.h"
#include "dsp/PassThrough.h"

#include <array>
#include <type_traits>

namespace jrq {
namespace {

// The kernels compute in pairs of lanes throughout, so that every choice (attack or
// release, the curve's branches, the clip) is a select rather than a branch. A kernel with
// one channel or one detector computes it in both lanes alike, from the left (lane 0)
// state, and keeps lane 0; the others keep both lanes.
template <bool single> StereoLanes fromState(StereoLanes state)
{
    if constexpr (single)
        return StereoLanes{state[0], state[0]};
    else
        return state;
}

template <bool single> void toState(StereoLanes& state, StereoLanes value)
{
    if constexpr (single)
        state[0] = value[0];
    else
        state = value;
}

template <bool single>
DirectFormIState<StereoLanes> fromState(const DirectFormIState<StereoLanes>& s)
{
    return {fromState<single>(s.x1), fromState<single>(s.x2), fromState<single>(s.y1),
            fromState<single>(s.y2)};
}

template <bool single>
void toState(DirectFormIState<StereoLanes>& s, const DirectFormIState<StereoLanes>& v)
{
    toState<single>(s.x1, v.x1);
    toState<single>(s.x2, v.x2);
    toState<single>(s.y1, v.y1);
    toState<single>(s.y2, v.y2);
}

template <bool single>
DirectFormIIState<StereoLanes> fromState(const DirectFormIIState<StereoLanes>& s)
{
    return {fromState<single>(s.u1), fromState<single>(s.u2)};
}

template <bool single>
void toState(DirectFormIIState<StereoLanes>& s, const DirectFormIIState<StereoLanes>& v)
{
    toState<single>(s.u1, v.u1);
    toState<single>(s.u2, v.u2);
}

} // namespace

void PimletProcessor::passThrough(int n)
{
    jrq::passThrough(
        {inputs[0].data(), inputs[1].data(), outputs[0].data(), outputs[1].data(), n}, antiDenormal,
        writePos, readPos, ringMask, meters,
        [this](unsigned pos, StereoLanes x) { bypassDelay[pos] = x; },
        [this](unsigned pos) { return bypassDelay[pos]; });
}

// One chunk of a processing kernel. The chunk runs in three passes, each sample computing
// exactly what a single pass would: the recursive part (filters, look-ahead, envelope)
// first, then the gains, whose two divisions per sample no longer wait on each other from
// sample to sample, then the rings, the output and the meters.
template <PimletProcessor::Layout layout> class PimletKernel {
public:
    using V = StereoLanes;
    using Layout = PimletProcessor::Layout;
    static constexpr int kMaxChunk = PimletProcessor::kMaxChunk;
    static_assert(kMaxChunk <= MeterFeeds::kMaxChunk);
    // One channel (mono), and one detector for both channels (mono, linked).
    static constexpr bool oneChannel = layout == Layout::mono;
    static constexpr bool oneDetector = layout != Layout::unlinked;

    PimletKernel(PimletProcessor& processor, int samples, bool monoFromBoth)
        : p(processor), s(processor.settings), n(samples), fromBoth(monoFromBoth)
    {
    }

    void run()
    {
        detect();
        gains();
        output();
    }

private:
    // The kernel input of sample i with its anti-denormal offset d.
    V kernelInput(int i, double d) const
    {
        const double* left = p.inputs[0].data();
        const double* right = p.inputs[1].data();
        if constexpr (oneChannel)
            return broadcast<V>(fromBoth ? (right[i] + left[i] + d) * 0.5 : left[i] + d);
        else
            return V{left[i], right[i]} + d;
    }

    // The filters, the look-ahead window and the envelope. The recursive state lives in
    // locals for the loop, so that it can stay in registers.
    void detect()
    {
        const double lowGainMinusOne = s.lowAdjustGain - 1.0;
        const double highGainMinusOne = s.highAdjustGain - 1.0;
        const DirectFormICoefficients dcCoefficients = p.dcBlocker;
        const DirectFormIICoefficients lowCoefficients = p.lowCorner;
        const DirectFormIICoefficients highCoefficients = p.highCorner;
        const V attackCoefficient = broadcast<V>(p.attackCoef);
        FixedRelease<V> releaseCoefficient{broadcast<V>(p.releaseCoef)};

        AntiDenormal ad = p.antiDenormal;
        DirectFormIState<V> dc = fromState<oneChannel>(p.dcState);
        DirectFormIIState<V> low = fromState<oneChannel>(p.lowState);
        DirectFormIIState<V> high = fromState<oneChannel>(p.highState);
        LookAheadEnvelope<V> follower{fromState<oneDetector>(p.envelope)};
        for (int i = 0; i < n; ++i) {
            const double d = ad.next();
            offsets[static_cast<std::size_t>(i)] = d;
            const V y = dc.tick(dcCoefficients, kernelInput(i, d), d);
            const V t = y + (y - low.tick(lowCoefficients, y, d)) * lowGainMinusOne +
                        (y - high.tick(highCoefficients, y, d)) * highGainMinusOne;
            shaped[static_cast<std::size_t>(i)] = t;

            const V magnitude = absLanes(t * kDetectorBoost);
            V peak;
            if constexpr (oneDetector) {
                const double level =
                    oneChannel ? magnitude[0] : maxLanes(magnitude[0], magnitude[1]);
                peak = broadcast<V>(p.windows[0].push(level));
            } else {
                peak = V{p.windows[0].push(magnitude[0]), p.windows[1].push(magnitude[1])};
            }

            follower.step(peak, d, attackCoefficient, releaseCoefficient);
            levels[static_cast<std::size_t>(i)] = follower.applyFloor();
        }
        p.antiDenormal = ad;
        toState<oneChannel>(p.dcState, dc);
        toState<oneChannel>(p.lowState, low);
        toState<oneChannel>(p.highState, high);
        toState<oneDetector>(p.envelope, follower.envelope);
    }

    // Each envelope turned into its gain, in place.
    void gains()
    {
        const SaturationCurve curve = s.curve;
        const double drive = s.driveGain;
        for (int i = 0; i < n; ++i) {
            V& level = levels[static_cast<std::size_t>(i)];
            level = curve.apply(drive * level) / level;
        }
    }

    // The rings, the output and the meters' record: one loop for each kind of meter
    // ballistics, so that it carries no branch on the mode.
    void output()
    {
        const V top = broadcast<V>(1.0);
        const double outputGain = s.outputGain;
        const unsigned mask = p.ringMask;
        p.meters.recordChunk(n, [&]<typename Recorder>(Recorder& recorder) {
            // The positions in the loop's own locals, so that they stay in registers.
            unsigned wp = p.writePos;
            unsigned rp = p.readPos;
            for (int i = 0; i < n; ++i) {
                const V gain = levels[static_cast<std::size_t>(i)];
                // In the mono kernel the rings' second lane mirrors the first.
                p.inputRing[wp] = shaped[static_cast<std::size_t>(i)];
                V o = p.inputRing[rp] * gain;
                o = maxLanes(minLanes(o, top), -top);
                p.outputRing[rp] = o;
                wp = (wp + 1) & mask;
                rp = (rp + 1) & mask;
                const V out = p.outputRing[wp] * outputGain;

                // The mono kernel's one output (lane 0) goes to both sides.
                constexpr int rightLane = oneChannel ? 0 : 1;
                p.outputs[0][i] = out[0];
                p.outputs[1][i] = out[rightLane];
                if constexpr (Recorder::kRecording) {
                    const double d = offsets[static_cast<std::size_t>(i)];
                    const V x = kernelInput(i, d);
                    recorder.record(i, StereoLanes{x[0], x[rightLane]},
                                    StereoLanes{out[0], out[rightLane]},
                                    StereoLanes{gain[0], gain[rightLane]});
                }
            }
            p.writePos = wp;
            p.readPos = rp;
            const double lastOffset = n > 0 ? offsets[static_cast<std::size_t>(n - 1)] : 0.0;
            return MeterFeeds::Written{p.outputs[0].data(), p.outputs[1].data(), lastOffset};
        });
    }

    PimletProcessor& p;
    const PimletSettings& s;
    const int n;
    const bool fromBoth; // the mono kernel's input is the mean of both inputs

    // What the passes hand each other.
    std::array<double, kMaxChunk> offsets;
    std::array<V, kMaxChunk> shaped;
    std::array<V, kMaxChunk> levels; // envelopes, then the gains computed from them
};

template <PimletProcessor::Layout layout> void PimletProcessor::runKernel(int n, bool monoFromBoth)
{
    PimletKernel<layout>(*this, n, monoFromBoth).run();
}

template void PimletProcessor::runKernel<PimletProcessor::Layout::mono>(int, bool);
template void PimletProcessor::runKernel<PimletProcessor::Layout::linked>(int, bool);
template void PimletProcessor::runKernel<PimletProcessor::Layout::unlinked>(int, bool);

} // namespace jrq
