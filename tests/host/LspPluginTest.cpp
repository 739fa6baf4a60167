// Hosts third-party plug-ins (Debian's LSP VST 2.4 build) the way a real host would.
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace jrq::host {
namespace {

// Debian's lsp-plugins-vst package installs its VST builds here. Each test is skipped when the
// delay plug-in is not present.
const std::string kPluginFolder = "/usr/lib/vst/lsp-plugins/";
// A stereo delay: deterministic, and with a delay set every block boundary matters.
const std::string kDelayPlugin = kPluginFolder + "comp-delay-stereo.so";

using Channels = std::vector<std::vector<float>>;

class LspPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip issued in SetUp also stops the test body, so machines without the package pass
        // without running the tests.
        if (!std::filesystem::exists(kDelayPlugin))
            GTEST_SKIP() << "lsp-plugins-vst is not installed";
        std::string error;
        // Every test starts with this library open. OpensRunsAndClosesTwiceInOneProcess releases
        // it and opens its own.
        library_ = PluginLibrary::open(kDelayPlugin, error);
        ASSERT_NE(library_, nullptr) << error;
    }

    // Searches linearly by the name the plug-in reports, returning the first match, or -1 if none
    // matches, which the callers check.
    static int32_t findParameter(PluginInstance& instance, const std::string& name)
    {
        for (int32_t i = 0; i < instance.effect()->numParams; ++i)
            if (instance.paramName(i) == name)
                return i;
        return -1;
    }

    // Left is a sine and right a ramp that repeats every 37 frames, from -0.5 up to about 0.473.
    // The two channels differ, so a swap or mix-up would show.
    static Channels testSignal(size_t frames)
    {
        Channels in(2, std::vector<float>(frames));
        for (size_t i = 0; i < frames; ++i) {
            in[0][i] = std::sin(0.05f * static_cast<float>(i));
            in[1][i] = static_cast<float>(i % 37) / 37.0f - 0.5f;
        }
        return in;
    }

    // The signal through the delay plug-in set to 100 frames, in blocks of blockSize.
    Channels delayed(const Channels& in, int32_t blockSize)
    {
        // A fresh instance for each call, so every block size starts from the plug-in's rest state
        // and their outputs can be compared exactly.
        auto instance = PluginInstance::create(*library_);
        EXPECT_NE(instance, nullptr);
        // Returns no channels when creation fails, which the caller's size check turns into a
        // failure.
        if (!instance)
            return {};
        const int32_t samples = findParameter(*instance, "samp");
        EXPECT_GE(samples, 0);
        // The normalized value 0.01 is shown as 100 samples, and the next line checks that
        // display.
        instance->setParameter(samples, 0.01f);
        EXPECT_EQ(instance->paramDisplay(samples), "100");
        instance->prepare(48000, blockSize);

        const auto frames = static_cast<int64_t>(in[0].size());
        // Filled with -1 so frames the plug-in never wrote cannot pass as the delay's leading
        // silence.
        Channels out(2, std::vector<float>(in[0].size(), -1.0f));
        const std::vector<const float*> inputs = {in[0].data(), in[1].data()};
        const std::vector<float*> outputs = {out[0].data(), out[1].data()};
        EXPECT_TRUE(instance->process(inputs, outputs, frames, blockSize)) << instance->error();
        return out;
    }

    std::unique_ptr<PluginLibrary> library_;
};

TEST_F(LspPluginTest, HostsAStereoPlugin)
{
    auto instance = PluginInstance::create(*library_);
    ASSERT_NE(instance, nullptr);
    const vst2::AEffect* effect = instance->effect();
    EXPECT_EQ(effect->magic, vst2::kEffectMagic);
    EXPECT_EQ(effect->numInputs, 2);
    EXPECT_EQ(effect->numOutputs, 2);
    EXPECT_NE(effect->flags & vst2::effFlagsCanReplacing, 0);
    EXPECT_FALSE(instance->effectName().empty());
    EXPECT_GE(findParameter(*instance, "samp"), 0);
    // Asked while its entry point ran, before the host had the effect.
    EXPECT_GE(instance->recorder().count(vst2::audioMasterVersion), 1);
}

// The host reports version 0 to the plug-in's entry point. Creation must then fail and give a
// reason.
TEST_F(LspPluginTest, RefusesAHostReportingVersionZero)
{
    HostAnswers answers;
    answers.version = 0;
    std::string error;
    EXPECT_EQ(PluginInstance::create(*library_, answers, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(LspPluginTest, OpensRunsAndClosesTwiceInOneProcess)
{
    // Drops the fixture's handle, so each round opens and closes the only handle to the library.
    // Each round runs two instances at once from that one library.
    library_.reset();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string error;
        auto library = PluginLibrary::open(kDelayPlugin, error);
        ASSERT_NE(library, nullptr) << error;
        auto first = PluginInstance::create(*library);
        auto second = PluginInstance::create(*library);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        for (auto* instance : {first.get(), second.get()}) {
            instance->prepare(44100, 64);
            std::vector<float> left(100, 0.5f), right(100, -0.5f), outLeft(100), outRight(100);
            const std::vector<const float*> in = {left.data(), right.data()};
            const std::vector<float*> out = {outLeft.data(), outRight.data()};
            EXPECT_TRUE(instance->process(in, out, 100, 64)) << instance->error();
        }
    }
}

TEST_F(LspPluginTest, BlockSizeDoesNotChangeTheOutput)
{
    const Channels in = testSignal(3000);
    // The reference is rendered in a single block that covers all 3000 frames.
    const Channels reference = delayed(in, 3000);
    ASSERT_EQ(reference.size(), 2u);
    // The reference really is the input 100 frames late, not silence.
    for (size_t c = 0; c < 2; ++c)
        for (size_t i = 0; i < in[c].size(); ++i)
            ASSERT_EQ(reference[c][i], i < 100 ? 0.0f : in[c][i - 100]) << c << " " << i;

    // 3000 is no multiple of 7, 64 or 512, so those runs end in a short block. A block of 1
    // crosses a boundary at every frame, and every run must match the reference sample for sample.
    for (int32_t blockSize : {1, 7, 64, 512}) {
        SCOPED_TRACE("blocks of " + std::to_string(blockSize));
        EXPECT_EQ(delayed(in, blockSize), reference);
    }
}

} // namespace
} // namespace jrq::host
