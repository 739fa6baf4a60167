/*
 * Tests PluginInstance against FakePlugin, an in-process effect whose static log records each
 * opcode, value and block length it receives, and whose reset chooses the properties (magic,
 * flags) of the next effect it creates. createFake builds an instance from the fake's entry point.
 * StereoBuffers supplies input in which every sample differs and checks the output the fake
 * produces. Each test then compares the fake's log, or the instance's recorder of host callbacks,
 * with the exact calls and order the host is expected to make.
 */
#include "host/PluginInstance.h"
#include "FakePlugin.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace jrq::host {
namespace {

using test::FakePlugin;

// Takes default HostAnswers unless given others. It uses EXPECT rather than ASSERT because it
// returns a value, so each caller must still check for null before using the instance.
std::unique_ptr<PluginInstance> createFake(HostAnswers answers = {})
{
    std::string error;
    auto instance = PluginInstance::create(&FakePlugin::entry, std::move(answers), error);
    EXPECT_NE(instance, nullptr) << error;
    return instance;
}

// A stereo signal whose samples are all different, and its pointer arrays.
template <typename Sample> struct StereoBuffers {
    // Output starts at -1 in every frame, so a frame the plug-in never wrote cannot pass as
    // processed.
    explicit StereoBuffers(int64_t frames)
        : in(2, std::vector<Sample>(static_cast<size_t>(frames))),
          out(2, std::vector<Sample>(static_cast<size_t>(frames), Sample(-1)))
    {
        // Left counts up from 10000 and right from 20000, so no two samples match: frame 5 is
        // 10005 on the left and 20005 on the right.
        for (size_t c = 0; c < 2; ++c)
            std::iota(in[c].begin(), in[c].end(), Sample(10000 * (c + 1)));
    }
    std::vector<const Sample*> inputs() const { return {in[0].data(), in[1].data()}; }
    std::vector<Sample*> outputs() { return {out[0].data(), out[1].data()}; }

    // What the fake plug-in makes of the input when every frame reached it in order.
    void expectProcessedInOrder() const
    {
        // The fake adds the running frame index to each sample, so right frame 3 (20003) should
        // become 20006. A block that is repeated, skipped or out of order shifts the index and
        // fails here.
        for (size_t c = 0; c < 2; ++c)
            for (size_t i = 0; i < in[c].size(); ++i)
                ASSERT_EQ(out[c][i], in[c][i] + Sample(i)) << "channel " << c << " frame " << i;
    }

    std::vector<std::vector<Sample>> in;
    std::vector<std::vector<Sample>> out;
};

class PluginInstanceTest : public ::testing::Test {
protected:
    // FakePlugin's log and settings are static and outlive any instance, so each test starts by
    // clearing what earlier tests left.
    void SetUp() override { FakePlugin::reset(); }
};

// The plug-in asks the host during its entry call, before the host has its AEffect: the
// answers must still be this instance's, and the calls recorded on its recorder.
TEST_F(PluginInstanceTest, CallsDuringConstructionReachTheNewInstance)
{
    HostAnswers answers;
    answers.sampleRate = 96000;
    // Zero must reach the plug-in as given, not be replaced by some default.
    answers.blockSize = 0;
    auto instance = createFake(answers);
    ASSERT_NE(instance, nullptr);

    // The version is not set above, so this is HostAnswers' default answer.
    EXPECT_EQ(FakePlugin::log().versionHeard, 2400);
    EXPECT_EQ(FakePlugin::log().sampleRateHeard, 96000);
    EXPECT_EQ(FakePlugin::log().blockSizeHeard, 0);
    EXPECT_EQ(instance->recorder().opcodes(),
              (std::vector<int32_t>{vst2::audioMasterVersion, vst2::audioMasterGetSampleRate,
                                    vst2::audioMasterGetBlockSize}));
    // Creating an instance sends effOpen and nothing else; rate and block size come only with
    // prepare.
    EXPECT_EQ(FakePlugin::log().opcodes(), std::vector<int32_t>{vst2::effOpen});
}

TEST_F(PluginInstanceTest, NoInstanceFromARefusedOrForeignEffect)
{
    {
        HostAnswers oldHost;
        oldHost.version = 0;
        std::string error;
        EXPECT_EQ(PluginInstance::create(&FakePlugin::entry, oldHost, error), nullptr);
        EXPECT_NE(error.find("no effect"), std::string::npos) << error;
    }
    {
        // The next effect gets a magic that is not kEffectMagic, so create must reject it.
        FakePlugin::reset({.magic = 0x12345678});
        std::string error;
        EXPECT_EQ(PluginInstance::create(&FakePlugin::entry, {}, error), nullptr);
        EXPECT_NE(error.find("magic"), std::string::npos) << error;
        // Nothing may be sent to an effect that is not one.
        EXPECT_TRUE(FakePlugin::log().calls.empty());
        // The instance took nothing from a rejected effect and sent it no effClose, so the test
        // frees it itself.
        FakePlugin::destroy(FakePlugin::log().lastCreated);
    }
}

TEST_F(PluginInstanceTest, PrepareSetsRateAndBlockThenResumes)
{
    auto instance = createFake();
    instance->prepare(48000, 256);
    instance->prepare(44100, 128); // a resumed plug-in is suspended before the change

    const auto& calls = FakePlugin::log().calls;
    EXPECT_EQ(
        FakePlugin::log().opcodes(),
        (std::vector<int32_t>{vst2::effOpen, vst2::effSetSampleRate, vst2::effSetBlockSize,
                              vst2::effMainsChanged, vst2::effMainsChanged, vst2::effSetSampleRate,
                              vst2::effSetBlockSize, vst2::effMainsChanged}));
    // Index 1 is the first effSetSampleRate, whose rate is carried in opt. Indexes 3 and 4 are the
    // resume (1) and then the suspend (0) that precedes the second change.
    EXPECT_EQ(calls[1].opt, 48000.0f);
    EXPECT_EQ(calls[2].value, 256);
    EXPECT_EQ(calls[3].value, 1);
    EXPECT_EQ(calls[4].value, 0);
    EXPECT_TRUE(instance->resumed());
}

// effClose makes the plug-in delete itself, so it must come last and only once, after a
// resumed plug-in was suspended.
TEST_F(PluginInstanceTest, ClosesExactlyOnce)
{
    struct Case {
        const char* name;
        bool resume;
        bool closeEarly;
        // Expected opcodes from the moment the log is cleared until the instance's scope has
        // ended.
        std::vector<int32_t> closing; // the calls after prepare
    };
    const Case cases[] = {
        {"never resumed", false, false, {vst2::effClose}},
        {"resumed", true, false, {vst2::effMainsChanged, vst2::effClose}},
        {"closed, then destroyed", true, true, {vst2::effMainsChanged, vst2::effClose}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlugin::reset();
        {
            auto instance = createFake();
            if (c.resume)
                instance->prepare(44100, 64);
            // Clears the open and prepare calls so only the closing sequence is compared.
            FakePlugin::log().calls.clear();
            if (c.closeEarly) {
                instance->close();
                EXPECT_EQ(instance->effect(), nullptr);
                // A closed instance no longer has an effect, so dispatch answers 0 without
                // reaching the plug-in.
                EXPECT_EQ(instance->dispatch(vst2::effGetParamName), 0);
                instance->close();
            }
        }
        // Checked after the destructor has run. In the early-close case, the second close and the
        // destructor must add no further calls.
        EXPECT_EQ(FakePlugin::log().opcodes(), c.closing);
        if (c.resume) {
            // The first closing call is effMainsChanged with 0, which suspends the plug-in before
            // effClose.
            EXPECT_EQ(FakePlugin::log().calls.front().value, 0);
        }
    }
}

TEST_F(PluginInstanceTest, ProcessHandsOverConsecutiveBlocks)
{
    struct Case {
        int64_t frames;
        int32_t blockSize;
        std::vector<int32_t> blocks;
    };
    // 1000 in blocks of 512 gives a full block plus a 488 remainder. An exact multiple gives no
    // empty trailing block. Fewer frames than one block give a single short block, and zero frames
    // give no call at all.
    const Case cases[] = {
        {1000, 512, {512, 488}},
        {1024, 512, {512, 512}},
        {5, 7, {5}},
        {4, 1, {1, 1, 1, 1}},
        {0, 64, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames in blocks of " +
                     std::to_string(c.blockSize));
        FakePlugin::reset();
        auto instance = createFake();
        StereoBuffers<float> buffers(c.frames);
        const auto original = buffers.in;

        ASSERT_TRUE(instance->process(buffers.inputs(), buffers.outputs(), c.frames, c.blockSize))
            << instance->error();
        EXPECT_EQ(FakePlugin::log().blockLengths, c.blocks);
        buffers.expectProcessedInOrder();
        // The plug-in overwrote what it was given; the caller's input is untouched.
        EXPECT_EQ(buffers.in, original);
    }
}

TEST_F(PluginInstanceTest, ProcessesInPlace)
{
    auto instance = createFake();
    StereoBuffers<float> buffers(100);
    const auto original = buffers.in;
    // The same buffers serve as both input and output.
    std::vector<float*> channels = {buffers.in[0].data(), buffers.in[1].data()};
    std::vector<const float*> sameChannels(channels.begin(), channels.end());

    ASSERT_TRUE(instance->process(sameChannels, channels, 100, 32)) << instance->error();
    // The results were written over the input, so they are moved to out and the original input is
    // restored before checking.
    buffers.out = buffers.in;
    buffers.in = original;
    buffers.expectProcessedInOrder();
}

TEST_F(PluginInstanceTest, DoublePrecisionOnlyForPluginsThatCanDoIt)
{
    {
        auto instance = createFake();
        // The third argument asks for double precision. This fake has only effFlagsCanReplacing,
        // so the request must not reach the plug-in.
        instance->prepare(44100, 64, true);
        StereoBuffers<double> buffers(100);
        // Refused before any block is sent and before effSetProcessPrecision, with an error that
        // mentions double.
        EXPECT_FALSE(instance->processDouble(buffers.inputs(), buffers.outputs(), 100, 64));
        EXPECT_NE(instance->error().find("double"), std::string::npos) << instance->error();
        EXPECT_TRUE(FakePlugin::log().blockLengths.empty());
        EXPECT_EQ(FakePlugin::log().count(vst2::effSetProcessPrecision), 0);
    }
    {
        FakePlugin::reset({.flags = vst2::effFlagsCanReplacing | vst2::effFlagsCanDoubleReplacing});
        auto instance = createFake();
        instance->prepare(44100, 64, true);
        StereoBuffers<double> buffers(100);
        ASSERT_TRUE(instance->processDouble(buffers.inputs(), buffers.outputs(), 100, 64))
            << instance->error();
        // 100 frames in blocks of 64 are handed over as 64 and then 36.
        EXPECT_EQ(FakePlugin::log().blockLengths, (std::vector<int32_t>{64, 36}));
        buffers.expectProcessedInOrder();
        // Told before resuming, while the plug-in may still change its buffers.
        const auto opcodes = FakePlugin::log().opcodes();
        const auto precision =
            std::find(opcodes.begin(), opcodes.end(), vst2::effSetProcessPrecision);
        ASSERT_NE(precision, opcodes.end());
        EXPECT_EQ(*(precision + 1), vst2::effMainsChanged);
        EXPECT_EQ(FakePlugin::log().calls[precision - opcodes.begin()].value,
                  vst2::kVstProcessPrecision64);
    }
}

TEST_F(PluginInstanceTest, ProcessRejectsArgumentsThatDoNotFit)
{
    StereoBuffers<float> buffers(64);
    const std::vector<const float*> in = buffers.inputs();
    const std::vector<float*> out = buffers.outputs();
    const std::vector<const float*> oneIn = {in[0]};
    const std::vector<float*> threeOut = {out[0], out[1], out[1]};
    const std::vector<const float*> nullIn = {in[0], nullptr};

    struct Case {
        const char* name;
        // Spans let vectors of different lengths share one Case type.
        std::span<const float* const> inputs;
        std::span<float* const> outputs;
        int64_t frames;
        int32_t blockSize;
    };
    const Case cases[] = {
        {"too few inputs", oneIn, out, 64, 64},  {"too many outputs", in, threeOut, 64, 64},
        {"a null channel", nullIn, out, 64, 64}, {"block size 0", in, out, 64, 0},
        {"negative frames", in, out, -1, 64},
    };
    // One instance runs every case: a rejected call must leave it usable and must not set it to an
    // error for good.
    auto instance = createFake();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(instance->process(c.inputs, c.outputs, c.frames, c.blockSize));
        EXPECT_FALSE(instance->error().empty());
    }
    // After close, even valid arguments fail. The empty blockLengths shows that no case reached
    // the plug-in.
    instance->close();
    EXPECT_FALSE(instance->process(in, out, 64, 64));
    EXPECT_TRUE(FakePlugin::log().blockLengths.empty());
}

TEST_F(PluginInstanceTest, TextsEndAtTheTerminatorOrWhereThePluginStoppedWriting)
{
    auto instance = createFake();
    // The fake supplies these texts; the next checks cover a field left empty and a field with no
    // terminator.
    EXPECT_EQ(instance->effectName(), "Fake");
    EXPECT_EQ(instance->paramName(0), "Gain");
    EXPECT_EQ(instance->paramName(1), "");         // wrote nothing
    EXPECT_EQ(instance->paramName(2), "Feedback"); // no terminator
}

// Each instance's recorder gets its own plug-in's reports, not another's.
TEST_F(PluginInstanceTest, ReportsReachTheRecorderOfTheirInstance)
{
    auto first = createFake();
    auto second = createFake();
    // Clears the calls made during construction, such as audioMasterVersion, so only the
    // automations remain.
    first->recorder().clear();
    second->recorder().clear();

    // Calls the host callback as the plug-in would, passing only its effect pointer; the host must
    // map that pointer back to the owning instance.
    FakePlugin::callHost(first->effect(), vst2::audioMasterAutomate, 1, 0.25f);
    FakePlugin::callHost(second->effect(), vst2::audioMasterAutomate, 2, 0.75f);

    EXPECT_EQ(first->recorder().automations(), (std::vector<Automation>{{1, 0.25f}}));
    EXPECT_EQ(second->recorder().automations(), (std::vector<Automation>{{2, 0.75f}}));
}

} // namespace
} // namespace jrq::host
