// Two channels of host samples, white noise to fill them with, and running them through an
// effect the way a host does: block by block, with processReplacing.
#pragma once

#include "shell/AudioEffect.h"

#include <algorithm>
#include <random>
#include <vector>

namespace jrq::testing {

struct StereoSignal {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoSignal(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t size() const { return left.size(); }
};

// Uniform white noise in [-amplitude, amplitude], each channel its own.
inline StereoSignal noise(std::size_t frames, float amplitude, unsigned seed = 7)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> sample(-amplitude, amplitude);
    StereoSignal signal(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        signal.left[i] = sample(random);
        signal.right[i] = sample(random);
    }
    return signal;
}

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
