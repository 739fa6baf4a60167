// Two channels of host samples, and running them through an effect the way a host does:
// block by block, with processReplacing.
#pragma once

#include "shell/AudioEffect.h"

#include <algorithm>
#include <vector>

namespace jrq::testing {

struct StereoSignal {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoSignal(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t size() const { return left.size(); }
};

inline StereoSignal processInBlocks(AudioEffect& effect, const StereoSignal& in,
                                    int blockSize = 512)
{
    StereoSignal out(in.size());
    for (std::size_t done = 0; done < in.size();) {
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(blockSize), in.size() - done);
        float* inputs[2] = {const_cast<float*>(in.left.data() + done),
                            const_cast<float*>(in.right.data() + done)};
        float* outputs[2] = {out.left.data() + done, out.right.data() + done};
        effect.processReplacing(inputs, outputs, static_cast<int32_t>(n));
        done += n;
    }
    return out;
}

} // namespace jrq::testing
