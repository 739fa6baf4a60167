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

#include <algorithm>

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
                 unsigned& readPos, unsigned mask, MeterFeeds* meters, Write write, Read read)
{
    // The meters run after each piece of up to kPiece samples, over what the piece kept.
    constexpr int kPiece = 64;
    double offsets[kPiece];
    double inputs[2][kPiece];
    AntiDenormal ad = antiDenormal;
    unsigned wp = writePos;
    unsigned rp = readPos;
    for (int start = 0; start < chunk.n; start += kPiece) {
        const int count = std::min(kPiece, chunk.n - start);
        for (int j = 0; j < count; ++j) {
            const int i = start + j;
            const double d = ad.next();
            const StereoLanes x = StereoLanes{chunk.left[i], chunk.right[i]} + d;
            write(wp, x);
            wp = (wp + 1) & mask;
            rp = (rp + 1) & mask;
            const StereoLanes out = read(wp);
            chunk.outLeft[i] = out[0];
            chunk.outRight[i] = out[1];
            if (meters) {
                offsets[j] = d;
                inputs[0][j] = x[0];
                inputs[1][j] = x[1];
            }
        }
        if (meters)
            meters->feed({{inputs[0], inputs[1]},
                          {chunk.outLeft + start, chunk.outRight + start},
                          {nullptr, nullptr},
                          offsets,
                          count});
    }
    antiDenormal = ad;
    writePos = wp;
    readPos = rp;
}

} // namespace jrq
