// JRQ Orvalon2 as a host sees it, beyond what every deliverable answers: its first
// program and its latency with and without rate doubling.
#include "../support/SettingsSandbox.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace jrq::testing {
namespace {

// Checks Orvalon2 behaviour on top of the shared deliverable tests: the parameter values, names,
// displays and chunk size of a fresh instance, and the latency at four sample rates with parameter
// 26 at 0 or 1. The module file is opened once for the whole suite and kept in a static pointer,
// while each test gets its own instance and settings sandbox. Each latency case sets the parameter
// and prepares. It then compares the reported delay and measures where a small impulse comes out
// in float and in double precision.
class Orvalon2Plugin : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        // release hands the module to a raw static pointer, so it stays open across every test
        // until TearDownTestSuite deletes it.
        library = host::PluginLibrary::open(JRQ_ORVALON2_PLUGIN, error).release();
        ASSERT_NE(library, nullptr) << error;
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }
    void SetUp() override
    {
        // Checked again for each test, so a failed open at suite level fails here rather than
        // dereferencing null.
        ASSERT_NE(library, nullptr);
        plugin = host::PluginInstance::create(*library);
        ASSERT_NE(plugin, nullptr);
    }

    // The sample at which a small impulse comes out, in the given precision.
    template <typename Sample> std::size_t impulseDelay(bool doublePrecision)
    {
        // The longest case, 2175 at 192 kHz, still lands inside 4000 frames after the impulse at
        // sample 10.
        std::vector<Sample> left(4000, 0), right(4000, 0), outL(4000), outR(4000);
        left[10] = right[10] = static_cast<Sample>(0.01);
        const Sample* inputs[2] = {left.data(), right.data()};
        Sample* outputs[2] = {outL.data(), outR.data()};
        bool ok;
        if constexpr (sizeof(Sample) == 8)
            ok = plugin->processDouble(inputs, outputs, 4000, 333);
        else
            ok = plugin->process(inputs, outputs, 4000, 333);
        // doublePrecision only labels the failure message; the precision comes from Sample.
        EXPECT_TRUE(ok) << plugin->error() << doublePrecision;
        const auto loudest = std::max_element(
            outL.begin(), outL.end(), [](Sample a, Sample b) { return std::abs(a) < std::abs(b); });
        return static_cast<std::size_t>(loudest - outL.begin()) - 10;
    }

    static inline host::PluginLibrary* library = nullptr;
    // Declared before plugin, so each instance is destroyed before its sandbox.
    SettingsSandbox sandbox;
    std::unique_ptr<host::PluginInstance> plugin;
};

TEST_F(Orvalon2Plugin, FreshInstanceHoldsProgramZero)
{
    EXPECT_EQ(plugin->getParameter(1), 0.0f);  // Mode
    EXPECT_EQ(plugin->getParameter(3), 1.0f);  // Link
    EXPECT_EQ(plugin->getParameter(4), 0.5f);  // Drive
    EXPECT_EQ(plugin->getParameter(14), 0.5f); // Output
    EXPECT_EQ(plugin->getParameter(29), 1.0f); // Brickwall
    // The name and the display differ in capitals and keep their padding spaces, so both are
    // compared exactly.
    EXPECT_EQ(plugin->paramName(29), " Brickwall ");
    EXPECT_EQ(plugin->paramDisplay(29), " BrickWall ");
    // Drive at 0.5 displays as 0.00.
    EXPECT_EQ(plugin->paramDisplay(4), "0.00");

    void* chunk = nullptr;
    // Matches the chunk size in the deliverables table.
    EXPECT_EQ(plugin->dispatch(vst2::effGetChunk, 0, 0, &chunk), 5792);
}

TEST_F(Orvalon2Plugin, LatencyFollowsTheRateAndMatchesTheImpulse)
{
    struct Case {
        float rate;
        float fat;
        int32_t latency;
    };
    // 44.1 kHz with 0 and 48 kHz with 1 both give 639, while 96 kHz gives 1151 and 192 kHz gives
    // 2175.
    for (const Case& c :
         {Case{44100, 0, 639}, Case{48000, 1, 639}, Case{96000, 1, 1151}, Case{192000, 0, 2175}}) {
        // Set before prepare, so the reported delay and both impulse runs follow it.
        plugin->setParameter(26, c.fat);
        plugin->prepare(c.rate, 333);
        EXPECT_EQ(plugin->effect()->initialDelay, c.latency) << c.rate;
        EXPECT_EQ(impulseDelay<float>(false), static_cast<std::size_t>(c.latency)) << c.rate;
        plugin->prepare(c.rate, 333, true);
        EXPECT_EQ(impulseDelay<double>(true), static_cast<std::size_t>(c.latency)) << c.rate;
    }
}

} // namespace
} // namespace jrq::testing
