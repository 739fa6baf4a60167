// An Orvalon effect (version 2 unless a test says otherwise) created inside the test
// process with an empty settings store, and helpers to run audio through it the way a host
// does.
#pragma once

#include "../support/RecordingHost.h"
#include "../support/SettingsSandbox.h"
#include "engines/orvalon/Orvalon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jrq::testing {

struct StereoSignal {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoSignal(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t size() const { return left.size(); }
};

class OrvalonFixture : public ::testing::Test {
protected:
    explicit OrvalonFixture(const OrvalonVersion& description = kOrvalonVersion2)
        : version(description)
    {
    }

    void SetUp() override { effect = newEffect(); }

    std::unique_ptr<Orvalon> newEffect()
    {
        return std::make_unique<Orvalon>(&RecordingHost::callback, version);
    }

    void set(OrvalonParam param, float value)
    {
        effect->setParameter(version.indexOf(param), value);
    }

    // As a host does it: suspended while the rate changes, then resumed.
    void prepare(float rate)
    {
        effect->suspend();
        effect->setSampleRate(rate);
        effect->resume();
    }

    StereoSignal process(const StereoSignal& in, int blockSize = 512)
    {
        StereoSignal out(in.size());
        for (std::size_t done = 0; done < in.size();) {
            const std::size_t n = std::min<std::size_t>(blockSize, in.size() - done);
            float* inputs[2] = {const_cast<float*>(in.left.data() + done),
                                const_cast<float*>(in.right.data() + done)};
            float* outputs[2] = {out.left.data() + done, out.right.data() + done};
            effect->processReplacing(inputs, outputs, static_cast<int32_t>(n));
            done += n;
        }
        return out;
    }

    int latency() { return effect->getAeffect()->initialDelay; }

    const OrvalonVersion& version;
    SettingsSandbox sandbox;
    RecordingHost host;
    std::unique_ptr<Orvalon> effect;
};

} // namespace jrq::testing
