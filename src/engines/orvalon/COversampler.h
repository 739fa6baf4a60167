// Doubles the rate of one channel in front of the kernel and halves it behind it, with
// linear-phase half-band FIR filters in polyphase form; supplies pure delays of the same
// size for when the rate is not doubled.
//
// Both filters have 255 taps, h[-127..127], symmetric. Apart from the centre every
// even-indexed tap is zero (half-band), so each output needs only the 64 mirrored pairs of
// odd taps over a 128-sample window plus the centre tap:
//
//   interpolation, host sample x_n in, u_2n and u_2n+1 out:
//     u_2n   = sum_k up_k   (x[n-1-k]    + x[n-128+k])      k = 0..63
//     u_2n+1 = x[n-64]                                      (centre tap 1)
//   decimation, u_2i and u_2i+1 in, y_i out, with e_m = u_2m and o_m = u_2m+1:
//     y_i    = sum_k down_k (e[i-1-k]    + e[i-128+k]) + 0.5 o[i-65]
//
// where up_k = upTaps[2k - 127] and down_k = downTaps[2k - 127]. Splitting the decimator's
// input into its even and odd samples gives it the interpolator's structure. Each filter
// delays by 129 double-rate samples, the pair 129 host samples.
//
// History rings hold 256 samples and are written twice, at pos and pos + 256, so the
// 128-sample window in front of any sample is contiguous and the window of the next sample
// starts one slot further on. A chunk is processed in blocks of up to 128 samples: a
// block's inputs go into the ring first, then its outputs are summed from the ring, four
// adjacent windows at a time so that each tap pair is loaded once for four outputs.
// (Summing right after each single write would make the newest window loads overlap the
// latest 8-byte stores, which the processor cannot forward to a 16-byte load.) The delay
// operations use the first 64 slots of the same rings as plain delay lines, so switching
// between filtering and delaying must go through reset().
#pragma once

#include "dsp/Lanes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace jrq {

class COversampler {
public:
    // Upper bound of n for upsample (the size of its scratch); larger counts are cut to it.
    static constexpr int kMaxHostSamples = 512;

    COversampler();

    // Replaces n host-rate samples by 2n samples at the doubled rate (n <= 512).
    void upsample(double* buffer, int n);
    // Replaces n double-rate samples by n / 2 host-rate samples (an odd n drops its last).
    void downsample(double* buffer, int n);
    // Delay n samples by 64, in place of upsample / downsample when the rate is not doubled.
    void delayUp(double* buffer, int n);
    void delayDown(double* buffer, int n);

    void reset();

private:
    static constexpr int kPairs = 64;
    static constexpr int kWindow = 2 * kPairs;  // samples under one pair sum
    static constexpr int kCentre = kWindow / 2; // window offset of the centre tap's sample
    static constexpr int kOddDelay = kCentre + 1;
    static constexpr int kDelay = kCentre;
    static constexpr int kRingSize = 2 * kWindow;
    static constexpr int kRingMask = kRingSize - 1;
    // A block must not overwrite the history its first window still needs.
    static constexpr int kBlock = kRingSize - kWindow;
    // Adjacent outputs summed together share their tap loads; four at a time (sixteen
    // accumulators) measured fastest with SSE2's sixteen registers.
    static constexpr int kGroup = 4;
    static_assert(kRingSize - 1 + kGroup - 1 + kWindow <= 2 * kRingSize, "windows stay inside");
    static_assert((kRingSize & kRingMask) == 0, "rings are addressed with masks");
    static_assert((kDelay & (kDelay - 1)) == 0, "delay lines are addressed with masks");

    using Taps = std::array<double, kPairs>;
    using Ring = std::array<double, 2 * kRingSize>; // each sample at pos and pos + size
    using OddRing = std::array<double, kRingSize>;

    // Two doubles in one SSE2 register (Lanes.h), loaded through an out-parameter:
    // returning one by value would have a different calling convention on 32-bit targets
    // built without SSE.
    using Lanes = StereoLanes;
    static void load(Lanes& lanes, const double* source)
    {
        std::memcpy(&lanes, source, sizeof lanes);
    }

    // sum_k taps[k] * (window[k] + window[127 - k]), k = 0..63, for the windows of
    // Outputs adjacent samples at once, so each tap pair is loaded once for all of them.
    // Every window has four independent accumulators of two lanes, so the adds need not
    // wait for one another; the order of the additions is the same for any Outputs.
    template <int Outputs>
    static void pairSums(const Taps& taps, const double* firstWindow, double* sums)
    {
        Lanes partial[Outputs][4] = {};
        for (int k = 0; k < kPairs; k += 8) {
            for (int a = 0; a < 4; ++a) {
                const int front = k + 2 * a;
                Lanes tap;
                load(tap, taps.data() + front);
                for (int w = 0; w < Outputs; ++w) {
                    Lanes older;
                    Lanes newer;
                    load(older, firstWindow + w + front);
                    load(newer, firstWindow + w + kWindow - 2 - front);
                    const Lanes mirrored = {newer[1], newer[0]};
                    partial[w][a] += tap * (older + mirrored);
                }
            }
        }
        for (int w = 0; w < Outputs; ++w) {
            const Lanes total = (partial[w][0] + partial[w][1]) + (partial[w][2] + partial[w][3]);
            sums[w] = total[0] + total[1];
        }
    }

    static unsigned slot(int pos) { return static_cast<unsigned>(pos & kRingMask); }

    static void push(Ring& ring, int pos, double sample)
    {
        ring[slot(pos)] = sample;
        ring[slot(pos) + kRingSize] = sample;
    }

    // count consecutive samples from pos on (count <= kRingSize), each run copied to both
    // places of the ring at once rather than slot by slot.
    static void pushBlock(Ring& ring, int pos, const double* samples, int count)
    {
        const int first = static_cast<int>(slot(pos));
        const int run = std::min(count, kRingSize - first);
        std::copy_n(samples, run, ring.data() + first);
        std::copy_n(samples, run, ring.data() + first + kRingSize);
        std::copy_n(samples + run, count - run, ring.data());
        std::copy_n(samples + run, count - run, ring.data() + kRingSize);
    }

    // The 128 samples written before the one at pos, oldest first. It starts in the first
    // copy, so the windows of the next few samples (one slot further on each) fit too.
    static const double* windowBefore(const Ring& ring, int pos)
    {
        return ring.data() + slot(pos - kWindow);
    }

    // Host samples x in, 2 * count double-rate samples out (count <= kBlock).
    void interpolateBlock(const double* x, int count, double* out)
    {
        const int pos = upPos;
        pushBlock(upRing, pos, x, count);
        double even[kGroup];
        for (int m = 0; m < count; m += kGroup) {
            const int outputs = std::min(kGroup, count - m);
            const double* window = windowBefore(upRing, pos + m); // x[n-128] .. x[n-1]
            if (outputs == kGroup)
                pairSums<kGroup>(upTaps, window, even);
            else
                for (int w = 0; w < outputs; ++w)
                    pairSums<1>(upTaps, window + w, even + w);
            for (int w = 0; w < outputs; ++w) {
                out[2 * (m + w)] = even[w];
                out[2 * (m + w) + 1] = window[kCentre + w]; // x[n-64]
            }
        }
        upPos = static_cast<int>(slot(pos + count));
    }

    // 2 * count double-rate samples u in, count host samples out (count <= kBlock). out may
    // be u itself: every output is written after the block's inputs have been read.
    void decimateBlock(const double* u, int count, double* out)
    {
        const int pos = downPos;
        for (int i = 0; i < count; ++i) {
            push(evenRing, pos + i, u[2 * i]);
            oddRing[slot(pos + i)] = u[2 * i + 1];
        }
        int i = 0;
        for (; i + kGroup <= count; i += kGroup) // windows e[i-128] .. e[i-1] onwards
            pairSums<kGroup>(downTaps, windowBefore(evenRing, pos + i), out + i);
        for (; i < count; ++i)
            pairSums<1>(downTaps, windowBefore(evenRing, pos + i), out + i);
        for (i = 0; i < count; ++i)
            out[i] += downCentre * oddRing[slot(pos + i - kOddDelay)];
        downPos = static_cast<int>(slot(pos + count));
    }

    // In place: each sample is replaced by the one written 64 samples before it. The first
    // 64 slots of the ring serve as a plain delay line: the slot at pos holds the sample
    // written 64 samples ago, so the two are swapped, a run of slots at a time.
    static int delay(Ring& ring, int pos, double* buffer, int n)
    {
        pos &= kDelay - 1;
        for (int start = 0; start < n;) {
            const int run = std::min(kDelay - pos, n - start);
            std::swap_ranges(buffer + start, buffer + start + run, ring.data() + pos);
            start += run;
            pos = (pos + run) & (kDelay - 1);
        }
        return pos;
    }

    static constexpr double downCentre = 0.5;

    alignas(16) Taps upTaps{};
    alignas(16) Taps downTaps{};
    alignas(16) Ring upRing{};
    alignas(16) Ring evenRing{};
    OddRing oddRing{};
    std::array<double, kMaxHostSamples> upInput{}; // upsample's input, its buffer is overwritten
    int upPos = 0;
    int downPos = 0;
};

} // namespace jrq
