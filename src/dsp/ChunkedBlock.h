// A host's block run through a signal path that works on chunks of at most
// Path::kMaxChunk frames of doubles, in its own buffers Path::input(c) and Path::output(c).
// For each chunk: prepare() (pending parameter changes, which may clear those buffers),
// the host samples taken in through safeSample, run(n), the result converted back. With a
// single output the caller passes outRight == outLeft: the right channel, written last,
// is what remains.
#pragma once

#include "dsp/SafeSample.h"

#include <algorithm>
#include <cstdint>

namespace jrq {

template <typename Path, typename Sample, typename Prepare, typename Run>
void runInChunks(Path& path, const Sample* inLeft, const Sample* inRight, Sample* outLeft,
                 Sample* outRight, int32_t frames, Prepare prepare, Run run)
{
    for (int32_t done = 0; done < frames;) {
        const int n = static_cast<int>(std::min<int32_t>(frames - done, Path::kMaxChunk));
        prepare();
        double* left = path.input(0);
        double* right = path.input(1);
        for (int i = 0; i < n; ++i) {
            left[i] = safeSample(inLeft[done + i]);
            right[i] = safeSample(inRight[done + i]);
        }
        run(n);
        const double* resultLeft = path.output(0);
        const double* resultRight = path.output(1);
        for (int i = 0; i < n; ++i)
            outLeft[done + i] = static_cast<Sample>(resultLeft[i]);
        for (int i = 0; i < n; ++i)
            outRight[done + i] = static_cast<Sample>(resultRight[i]);
        done += n;
    }
}

} // namespace jrq
