// Each plug-in we ship, as a host sees it: loaded from its file, created through its entry
// point, asked who it is, and run at two rates in both precisions.
#include "../support/SettingsSandbox.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace jrq::testing {
namespace {

// Runs the same host-side checks against each shipped plug-in module: kDeliverables lists what
// each module must answer, and gtest runs every test once per entry. For each test the fixture
// opens the module file, creates an instance through its entry point, and closes both afterwards,
// the instance first. The tests compare the descriptor, identity strings, program names and chunk
// size with the table. They also check that an impulse comes out exactly at the reported latency
// at 44.1 and 96 kHz in both float and double, and that loud noise stays finite with all
// parameters at 0, at 1 and at 0.5.
struct Deliverable {
    const char* id; // names the test case
    const char* path;
    int32_t uniqueId;
    int32_t numParams;
    // Index of the last named program; the index after it must be refused.
    int32_t lastProgram;
    const char* effectName;
    const char* productString;
    // Byte count that effGetChunk returns for a fresh instance.
    int32_t chunkSize;
    // Also the initialDelay of a fresh instance, before any prepare call.
    int32_t latencyAt44100;
    int32_t latencyAt96000;
    int32_t editorWidth; // 0: no editor (has-editor clear)
    int32_t editorHeight;
};

// Each module reports a single program in numPrograms, yet answers names up to lastProgram through
// effGetProgramNameIndexed.
const Deliverable kDeliverables[] = {
    {"Orvalon2", JRQ_ORVALON2_PLUGIN, 0x4A714F32, 42, 29, "JRQ Orvalon2",
     "JRQ Orvalon2 - analog saturation & compression emulator", 5792, 639, 1151, 450, 460},
    {"Orvalon", JRQ_ORVALON_PLUGIN, 0x4A714F31, 48, 29, "JRQ Orvalon",
     "JRQ Orvalon - analog saturation & compression emulator", 6512, 127, 255, 450, 460},
    {"Pimlet", JRQ_PIMLET_PLUGIN, 0x4A714C74, 22, 12, "JRQ Pimlet",
     "JRQ Pimlet - analog track saturation & compression emulator", 1488, 63, 127, 450, 376},
};

class DeliverablePlugin : public ::testing::TestWithParam<Deliverable> {
protected:
    void SetUp() override
    {
        std::string error;
        // An ASSERT that fails inside SetUp ends the test before its body runs, and error carries
        // the reason the module did not load.
        library = host::PluginLibrary::open(GetParam().path, error);
        ASSERT_NE(library, nullptr) << error;
        plugin = host::PluginInstance::create(*library);
        ASSERT_NE(plugin, nullptr);
    }
    void TearDown() override
    {
        // The instance is released before the module it was created from is closed.
        plugin.reset();
        library.reset();
    }

    // Where the loudest sample of a small impulse at sample 10 comes out.
    template <typename Sample> std::size_t impulseDelay()
    {
        // 4000 frames leave room for the longest latency in the table, 1151, after the impulse at
        // sample 10.
        constexpr std::size_t frames = 4000;
        std::vector<Sample> left(frames, 0), right(frames, 0), outL(frames), outR(frames);
        left[10] = right[10] = static_cast<Sample>(0.01);
        const Sample* inputs[2] = {left.data(), right.data()};
        Sample* outputs[2] = {outL.data(), outR.data()};
        bool ok;
        // Chooses the double-precision path for 8-byte samples at compile time; 333 matches the
        // value given to prepare.
        if constexpr (sizeof(Sample) == 8)
            ok = plugin->processDouble(inputs, outputs, frames, 333);
        else
            ok = plugin->process(inputs, outputs, frames, 333);
        EXPECT_TRUE(ok) << plugin->error();
        // Only the left output is searched; the index of its largest magnitude minus 10 is the
        // delay, so a peak at 649 gives 639, Orvalon2's latency at 44.1 kHz.
        const auto loudest = std::max_element(
            outL.begin(), outL.end(), [](Sample a, Sample b) { return std::abs(a) < std::abs(b); });
        return static_cast<std::size_t>(loudest - outL.begin()) - 10;
    }

    // Declared first, so it is destroyed last, after the module and the instance are gone.
    SettingsSandbox sandbox;
    std::unique_ptr<host::PluginLibrary> library;
    std::unique_ptr<host::PluginInstance> plugin;
};

TEST_P(DeliverablePlugin, Descriptor)
{
    const Deliverable& d = GetParam();
    const vst2::AEffect* e = plugin->effect();
    EXPECT_EQ(e->uniqueID, d.uniqueId);
    EXPECT_EQ(e->numParams, d.numParams);
    EXPECT_EQ(e->numPrograms, 1);
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->version, 1);
    EXPECT_EQ(e->initialDelay, d.latencyAt44100);
    // A module with an editor says so and answers its size; one without leaves the flag
    // clear.
    const int32_t editorFlag = d.editorWidth ? vst2::effFlagsHasEditor : 0;
    // The flags must match exactly, so any extra bit fails the check.
    EXPECT_EQ(e->flags, editorFlag | vst2::effFlagsCanReplacing | vst2::effFlagsProgramChunks |
                            vst2::effFlagsCanDoubleReplacing);
    int width = 0, height = 0;
    // editorSize answers true only for modules with an editor, and width and height are expected
    // to stay 0 otherwise.
    EXPECT_EQ(plugin->editorSize(width, height), d.editorWidth != 0);
    EXPECT_EQ(width, d.editorWidth);
    EXPECT_EQ(height, d.editorHeight);
}

TEST_P(DeliverablePlugin, IdentityProgramNamesAndChunk)
{
    const Deliverable& d = GetParam();
    EXPECT_EQ(plugin->effectName(), d.effectName);
    EXPECT_EQ(plugin->productString(), d.productString);
    // Vendor version and category are the same for all three modules.
    EXPECT_EQ(plugin->dispatch(vst2::effGetVendorVersion), 2500);
    EXPECT_EQ(plugin->dispatch(vst2::effGetPlugCategory), 4);
    EXPECT_EQ(plugin->text(vst2::effGetProgramName), "Default");
    char name[64] = {};
    // The last named program has the same name in every module, and the index after it answers 0.
    EXPECT_EQ(plugin->dispatch(vst2::effGetProgramNameIndexed, d.lastProgram, 0, name), 1);
    EXPECT_STREQ(name, "Track Tape Fast");
    EXPECT_EQ(plugin->dispatch(vst2::effGetProgramNameIndexed, d.lastProgram + 1, 0, name), 0);

    void* chunk = nullptr;
    // Only the returned size is checked; the data pointer is not read.
    EXPECT_EQ(plugin->dispatch(vst2::effGetChunk, 0, 0, &chunk), d.chunkSize);
}

TEST_P(DeliverablePlugin, ImpulseComesOutAfterTheReportedLatency)
{
    const Deliverable& d = GetParam();
    // Each rate is prepared twice, once per precision, and initialDelay is read after prepare
    // because it changes with the rate.
    for (auto [rate, latency] :
         {std::pair{44100.0f, d.latencyAt44100}, {96000.0f, d.latencyAt96000}}) {
        plugin->prepare(rate, 333);
        EXPECT_EQ(plugin->effect()->initialDelay, latency) << rate;
        EXPECT_EQ(impulseDelay<float>(), static_cast<std::size_t>(latency)) << rate;
        // Prepared again with the extra flag before the double-precision run.
        plugin->prepare(rate, 333, true);
        EXPECT_EQ(impulseDelay<double>(), static_cast<std::size_t>(latency)) << rate;
    }
}

TEST_P(DeliverablePlugin, LoudNoiseStaysFiniteWithEveryParameterAtEitherEnd)
{
    plugin->prepare(48000.0f, 512);
    // A fixed seed makes the noise, and any failing sample index, repeat from run to run.
    std::mt19937 random(5);
    // Peaks reach 4, about 12 dB above full scale.
    std::uniform_real_distribution<float> sample(-4.0f, 4.0f);
    std::vector<float> left(4096), right(4096), outL(4096), outR(4096);
    // Every parameter goes to 0, then 1, then the middle, with fresh noise in each pass.
    for (float value : {0.0f, 1.0f, 0.5f}) {
        for (int32_t index = 0; index < GetParam().numParams; ++index)
            plugin->setParameter(index, value);
        std::generate(left.begin(), left.end(), [&] { return sample(random); });
        std::generate(right.begin(), right.end(), [&] { return sample(random); });
        const float* inputs[2] = {left.data(), right.data()};
        float* outputs[2] = {outL.data(), outR.data()};
        ASSERT_TRUE(plugin->process(inputs, outputs, 4096, 512)) << plugin->error();
        // Stops at the first non-finite sample and prints the parameter value and the sample
        // index.
        for (std::size_t i = 0; i < outL.size(); ++i)
            ASSERT_TRUE(std::isfinite(outL[i]) && std::isfinite(outR[i])) << value << " " << i;
    }
}

// Names each instance by its id, so tests show as Shipped/DeliverablePlugin.Descriptor/Orvalon2
// and so on.
INSTANTIATE_TEST_SUITE_P(Shipped, DeliverablePlugin, ::testing::ValuesIn(kDeliverables),
                         [](const ::testing::TestParamInfo<Deliverable>& param) {
                             return std::string(param.param.id);
                         });

} // namespace
} // namespace jrq::testing
