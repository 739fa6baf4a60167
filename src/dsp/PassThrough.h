// The pass-through kernel of both engines: each channel's input, plus the anti-denormal
// offset, delayed by a ring alone, so that switching processing off does not move the
// signal in time. The meters see a kernel that applies no gain.
//
// The ring belongs to the engine: write(pos, x) stores both channels at a position,
// read(pos) returns them. Both positions advance by one per sample and wrap with mask.
#pragma once

#include "dsp/AntiDenormal.h"
#include "dsp/Lanes.h"
#include "dsp/MeterFeeds.h"

namespace jrq {

struct PassThroughChunk {
    const double* left;
    const double* right;
    double* outLeft;
    double* outRight;
    int n;
};

template <typename Write, typename Read>
void passThrough(const PassThroughChunk& chunk, AntiDenormal& antiDenormal, unsigned& writePos,
                 unsigned& readPos, unsigned mask, MeterFeeds& meters, Write write, Read read)
{
    // The state is copied into the loop's own locals and back, so that it stays in
    // registers.
    meters.recordChunk<false>(chunk.n, [&](auto& recorder) {
        AntiDenormal ad = antiDenormal;
        unsigned wp = writePos;
        unsigned rp = readPos;
        for (int i = 0; i < chunk.n; ++i) {
            const double d = ad.next();
            const StereoLanes x = StereoLanes{chunk.left[i], chunk.right[i]} + d;
            write(wp, x);
            wp = (wp + 1) & mask;
            rp = (rp + 1) & mask;
            const StereoLanes out = read(wp);
            chunk.outLeft[i] = out[0];
            chunk.outRight[i] = out[1];
            recorder.record(i, x, out, StereoLanes{});
        }
        antiDenormal = ad;
        writePos = wp;
        readPos = rp;
        return MeterFeeds::Written{chunk.outLeft, chunk.outRight, ad.current()};
    });
}

} // namespace jrq
