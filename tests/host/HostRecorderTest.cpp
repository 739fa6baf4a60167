/*
 * Tests the host recorder through its static callback, the way a plug-in reaches its host. Each
 * call finds its recorder through the user field of the effect. The tests check that queries get
 * the configured HostAnswers or the defaults, and that host strings are cut to the plug-in's
 * buffer. They also check that reports (automation, edits, display updates, idle) are recorded in
 * order and cleared, that automation from several threads loses no entry, and that a call with no
 * effect still gets an answer.
 */
#include "host/HostRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <vector>

namespace jrq::host {
namespace {

// An effect registered with a recorder, as PluginInstance leaves it after construction.
struct RegisteredEffect {
    // The callback finds the recorder through this field.
    explicit RegisteredEffect(HostRecorder& recorder) { effect.user = &recorder; }

    // value is always 0 here; only index, ptr and opt vary.
    intptr_t call(int32_t opcode, int32_t index = 0, void* ptr = nullptr, float opt = 0)
    {
        return HostRecorder::callback(&effect, opcode, index, 0, ptr, opt);
    }

    vst2::AEffect effect{};
};

TEST(HostRecorderTest, AnswersAsConfigured)
{
    HostAnswers answers;
    answers.version = 0;
    answers.sampleRate = 88200;
    answers.blockSize = 0;
    answers.inputLatency = 32;
    answers.outputLatency = 64;
    answers.pinConnected = 1;
    answers.vendorVersion = 7;
    const HostAnswers defaults;

    struct Case {
        int32_t opcode;
        intptr_t configured;
        intptr_t byDefault;
    };
    // Each case lists the configured answer, then the default. The version defaults to 2400, the
    // latencies and pin connection to 0, and CanDo and GetTime answer 0 either way.
    const Case cases[] = {
        {vst2::audioMasterVersion, 0, 2400},
        {vst2::audioMasterGetSampleRate, 88200, defaults.sampleRate},
        {vst2::audioMasterGetBlockSize, 0, defaults.blockSize},
        {vst2::audioMasterGetInputLatency, 32, 0},
        {vst2::audioMasterGetOutputLatency, 64, 0},
        {vst2::audioMasterPinConnected, 1, 0},
        {vst2::audioMasterGetVendorVersion, 7, defaults.vendorVersion},
        {vst2::audioMasterCanDo, 0, 0},
        {vst2::audioMasterGetTime, 0, 0},
    };
    // Two recorders side by side show that answers belong to each recorder and are not shared.
    HostRecorder configured(answers);
    HostRecorder plain;
    RegisteredEffect toConfigured(configured);
    RegisteredEffect toPlain(plain);
    for (const Case& c : cases) {
        SCOPED_TRACE("opcode " + std::to_string(c.opcode));
        EXPECT_EQ(toConfigured.call(c.opcode), c.configured);
        EXPECT_EQ(toPlain.call(c.opcode), c.byDefault);
    }
}

// The plug-in's buffer holds 64 bytes; a longer host string must not run past it.
TEST(HostRecorderTest, HostStringsFitThePluginsBuffer)
{
    HostAnswers answers;
    answers.vendorString = std::string(100, 'v');
    answers.productString = "Test Host";
    HostRecorder recorder(answers);
    RegisteredEffect effect(recorder);

    // Filled with '#' so that any write past 64 bytes shows. 63 'v's and a terminator fill the 64,
    // and index 64 stays '#'.
    std::array<char, 80> vendor;
    vendor.fill('#');
    EXPECT_EQ(effect.call(vst2::audioMasterGetVendorString, 0, vendor.data()), 1);
    EXPECT_EQ(std::string(vendor.data()), std::string(63, 'v'));
    EXPECT_EQ(vendor[64], '#');

    // A short string is copied whole.
    std::array<char, 64> product{};
    effect.call(vst2::audioMasterGetProductString, 0, product.data());
    EXPECT_STREQ(product.data(), "Test Host");
}

TEST(HostRecorderTest, RecordsWhatThePluginReports)
{
    HostRecorder recorder;
    RegisteredEffect effect(recorder);
    effect.call(vst2::audioMasterBeginEdit, 3);
    effect.call(vst2::audioMasterAutomate, 3, nullptr, 0.5f);
    effect.call(vst2::audioMasterAutomate, 3, nullptr, 0.625f);
    effect.call(vst2::audioMasterEndEdit, 3);
    effect.call(vst2::audioMasterUpdateDisplay);
    effect.call(vst2::audioMasterIOChanged);
    effect.call(vst2::audioMasterIdle);
    effect.call(vst2::audioMasterIdle);

    // Automations keep their order and carry parameter index and value. Edits record their index.
    EXPECT_EQ(recorder.automations(), (std::vector<Automation>{{3, 0.5f}, {3, 0.625f}}));
    EXPECT_EQ(recorder.beginEdits(), std::vector<int32_t>{3});
    EXPECT_EQ(recorder.endEdits(), std::vector<int32_t>{3});
    EXPECT_EQ(recorder.updateDisplayCount(), 1);
    EXPECT_EQ(recorder.ioChangedCount(), 1);
    EXPECT_EQ(recorder.idleCount(), 2);
    // opcodes lists every call in order, across all kinds.
    EXPECT_EQ(recorder.opcodes(),
              (std::vector<int32_t>{vst2::audioMasterBeginEdit, vst2::audioMasterAutomate,
                                    vst2::audioMasterAutomate, vst2::audioMasterEndEdit,
                                    vst2::audioMasterUpdateDisplay, vst2::audioMasterIOChanged,
                                    vst2::audioMasterIdle, vst2::audioMasterIdle}));

    // clear empties the opcode list, the automations and both edit lists.
    recorder.clear();
    EXPECT_TRUE(recorder.opcodes().empty());
    EXPECT_TRUE(recorder.automations().empty());
    EXPECT_TRUE(recorder.beginEdits().empty());
    EXPECT_TRUE(recorder.endEdits().empty());
}

TEST(HostRecorderTest, RecordsAutomationFromManyThreads)
{
    // 4 threads * 2000 reports = 8000 entries expected.
    constexpr int kThreads = 4;
    constexpr int kReports = 2000;
    HostRecorder recorder;
    RegisteredEffect effect(recorder);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&effect, t] {
            for (int i = 0; i < kReports; ++i)
                effect.call(vst2::audioMasterAutomate, t, nullptr, 0.5f);
        });
    for (auto& thread : threads)
        thread.join();

    const auto automations = recorder.automations();
    ASSERT_EQ(automations.size(), size_t{kThreads * kReports});
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(std::count(automations.begin(), automations.end(), Automation{t, 0.5f}),
                  kReports);
}

// A call that leads to no recorder (no effect, outside any construction) gets the
// answers of a plain current host instead of a crash.
TEST(HostRecorderTest, CallWithoutRecorderGetsPlainAnswers)
{
    // With no effect the version is still 2400, the same as the recorder's default.
    EXPECT_EQ(HostRecorder::callback(nullptr, vst2::audioMasterVersion, 0, 0, nullptr, 0), 2400);
    EXPECT_EQ(HostRecorder::callback(nullptr, vst2::audioMasterGetSampleRate, 0, 0, nullptr, 0), 0);
}

} // namespace
} // namespace jrq::host
