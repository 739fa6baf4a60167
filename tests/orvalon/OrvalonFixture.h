// An Orvalon effect (version 2 unless a test says otherwise) created inside the test
// process with an empty settings store, and helpers to run audio through it the way a host
// does.
#pragma once

#include "../support/RecordingHost.h"
#include "../support/SettingsSandbox.h"
#include "../support/StereoSignal.h"
#include "engines/orvalon/Orvalon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jrq::testing {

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
        return processInBlocks(*effect, in, blockSize);
    }

    int latency() { return effect->getAeffect()->initialDelay; }

    const OrvalonVersion& version;
    SettingsSandbox sandbox;
    RecordingHost host;
    std::unique_ptr<Orvalon> effect;
};

} // namespace jrq::testing
