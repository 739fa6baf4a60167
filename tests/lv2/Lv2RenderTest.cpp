// jrq-render through LV2 plug-ins: our bundles render what the VST 2.4 plug-ins render with
// the same settings (ports set in their units, presets chosen by label), a peer's plug-in
// (x42's Digital Peak Limiter, with atom ports and a latency port) renders and limits, and
// what cannot be rendered is refused with its reason.
#include "../render/RenderToolFixture.h"
#include "../support/SettingsSandbox.h"
#include "Lv2Bundles.h"
#include "lv2host/Lv2World.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

namespace jrq::lv2::test {
namespace {

using render::test::Audio;
using render::test::jsonField;
using render::test::RenderToolTest;
using render::test::ToolRun;

constexpr const char* kDpl = "http://gareus.org/oss/lv2/dpl#stereo";

// A text from the --json output, e.g. "pluginUri"; empty when it has none.
std::string jsonText(const std::string& json, const std::string& field)
{
    std::smatch match;
    const std::regex pattern("\"" + field + "\": \"([^\"]*)\"");
    return std::regex_search(json, match, pattern) ? match[1].str() : "";
}

double largestDifference(const Audio& a, const Audio& b)
{
    if (a.samples.empty() || a.samples.size() != b.samples.size())
        return INFINITY;
    double largest = 0.0;
    for (size_t i = 0; i < a.samples.size(); ++i)
        largest = std::max(largest, std::fabs(double(a.samples[i]) - b.samples[i]));
    return largest;
}

std::string exactText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

// The build's bundles are the installed ones while it lives: LV2_PATH, which jrq-render
// inherits, names their folder alone.
class InstalledBundles {
public:
    InstalledBundles()
    {
        if (const char* previous = std::getenv("LV2_PATH"))
            previous_ = previous;
        setenv("LV2_PATH", JRQ_LV2_DIR, 1);
    }
    ~InstalledBundles()
    {
        if (previous_)
            setenv("LV2_PATH", previous_->c_str(), 1);
        else
            unsetenv("LV2_PATH");
    }
    InstalledBundles(const InstalledBundles&) = delete;
    InstalledBundles& operator=(const InstalledBundles&) = delete;

private:
    std::optional<std::string> previous_;
};

class Lv2RenderTest : public RenderToolTest {
protected:
    static std::string bundlePath(const Bundle& bundle)
    {
        return std::string(JRQ_LV2_DIR) + "/" + bundle.folder;
    }

    std::string symbolOf(const Bundle& bundle, int32_t parameter) const
    {
        const LilvPlugin* plugin = world.plugin(bundle.uri);
        const LilvPort* port =
            plugin ? lilv_plugin_get_port_by_index(plugin, kFirstControl + uint32_t(parameter))
                   : nullptr;
        return port ? lilv_node_as_string(lilv_port_get_symbol(plugin, port)) : "";
    }

    // jrq-render's output of in.wav through the plug-in (a VST 2.4 file, a bundle folder or
    // a URI) into output, with the report in output.json.
    Audio renderThrough(const std::string& plugin, std::vector<std::string> args,
                        const std::string& output)
    {
        args.insert(args.begin(), {"--block", "512", "--json", output + ".json"});
        args.insert(args.end(), {plugin, "in.wav", output});
        const ToolRun run = render(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? readAudio(output) : Audio{};
    }

    // Our bundles' first control port: the audio pins and the latency come before it.
    static constexpr uint32_t kFirstControl = 5;

    testing::SettingsSandbox sandbox;
    lv2host::Lv2World world{JRQ_LV2_DIR};
};

// Every setting of the table through both formats, ports by symbol in their units; at
// 96 kHz with the latency removed, which the LV2 plug-in reports on its latency port.
TEST_F(Lv2RenderTest, EachBundleRendersWhatItsVstPluginRendersWithTheSameSettings)
{
    for (const int rate : {44100, 96000}) {
        writeAudio("in.wav", noise(6000, 0.9, rate));
        for (const RenderCase& c : kRenderCases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(rate) + " Hz");
            std::vector<std::string> vstArgs;
            std::vector<std::string> lv2Args;
            if (rate == 96000)
                vstArgs = lv2Args = {"--compensate"};
            for (const Setting& s : c.settings) {
                vstArgs.insert(vstArgs.end(),
                               {"--param", std::to_string(s.parameter) + "=" + s.normalised});
                lv2Args.insert(lv2Args.end(), {"--param", symbolOf(*c.bundle, s.parameter) + "=" +
                                                              exactText(s.portValue)});
            }
            const Audio vst = renderThrough(c.bundle->vst, vstArgs, "vst.wav");
            const Audio lv2 = renderThrough(bundlePath(*c.bundle), lv2Args, "lv2.wav");
            EXPECT_LE(largestDifference(vst, lv2), c.tolerance);
            const double latency = jsonField(readText("lv2.wav.json"), "latencyFrames");
            EXPECT_GT(latency, 0);
            EXPECT_EQ(latency, jsonField(readText("vst.wav.json"), "latencyFrames"));
        }
    }
}

// A preset chosen by its label sounds as the VST 2.4 program of that name, and the report
// names the plug-in (its name and URI) and the preset as it names the VST plug-in's.
TEST_F(Lv2RenderTest, PresetByLabelSoundsAsTheVstProgramOfThatName)
{
    const InstalledBundles installed; // the plug-ins are named by URI here
    writeAudio("in.wav", noise(6000, 0.9, 44100));
    for (const Bundle* bundle : kBundles) {
        const std::vector<lv2host::Lv2Preset> presets = world.presets(world.plugin(bundle->uri));
        ASSERT_EQ(presets.size(), size_t(bundle->numPrograms));
        for (const int32_t program : {1, bundle->numPrograms - 1}) {
            const std::string label = presets[size_t(program)].label;
            SCOPED_TRACE(std::string(bundle->uri) + ", " + label);
            const Audio vst = renderThrough(bundle->vst, {"--program", label}, "vst.wav");
            const Audio lv2 = renderThrough(bundle->uri, {"--program", label}, "lv2.wav");
            // Port values round where the unit shows fewer digits than the normalised value.
            EXPECT_LE(largestDifference(vst, lv2), 1e-6);

            const std::string vstJson = readText("vst.wav.json");
            const std::string lv2Json = readText("lv2.wav.json");
            EXPECT_EQ(jsonText(lv2Json, "program"), jsonText(vstJson, "program"));
            EXPECT_EQ(jsonText(lv2Json, "plugin"), jsonText(vstJson, "plugin"));
            EXPECT_EQ(jsonText(lv2Json, "pluginUri"), bundle->uri);
            EXPECT_EQ(jsonText(vstJson, "pluginUri"), "");
        }
    }
}

// A peer's limiter, with atom ports and a latency port: the output stays at the threshold
// after 6 dB of input gain; below the threshold, the compensated output is the input, sample
// for sample in place; a loudness search over the input gain port's range reaches its target.
TEST_F(Lv2RenderTest, X42DigitalPeakLimiterLimitsAndLinesUpWithTheInput)
{
    lv2host::Lv2World installed;
    if (installed.plugin(kDpl) == nullptr)
        GTEST_SKIP() << "x42-plugins is not installed: no " << kDpl;
    const Audio in = noise(48000, 0.9, 48000);
    writeAudio("in.wav", in);

    renderThrough(kDpl, {"--param", "threshold=-6", "--param", "Input Gain=6"}, "limited.wav");
    const std::string json = readText("limited.wav.json");
    EXPECT_EQ(jsonText(json, "plugin"), "x42-dpl - Digital Peak Limiter Stereo");
    EXPECT_EQ(jsonText(json, "pluginUri"), kDpl);
    EXPECT_GT(jsonField(json, "inputPeakDbfs"), -1.5);
    EXPECT_LE(jsonField(json, "outputPeakDbfs"), -6.0 + 0.01);
    EXPECT_GT(jsonField(json, "outputPeakDbfs"), -7.0);
    EXPECT_GT(jsonField(json, "largestGainReductionDb"), 6.0);

    const Audio quiet = noise(48000, 0.5, 48000);
    writeAudio("in.wav", quiet);
    const Audio passed = renderThrough(kDpl, {"--compensate", "--param", "2=-0.5"}, "passed.wav");
    EXPECT_GT(jsonField(readText("passed.wav.json"), "latencyFrames"), 0);
    EXPECT_LE(largestDifference(passed, quiet), 1e-6);

    renderThrough(kDpl, {"-q", "--target-lufs", "-9", "--adjust", "gain"}, "loud.wav");
    const std::string loud = readText("loud.wav.json");
    EXPECT_EQ(jsonText(loud, "adjustedParameter"), "Input Gain");
    EXPECT_NEAR(jsonField(loud, "outputIntegratedLufs"), -9.0, 0.2);
}

struct Refusal {
    const char* what;
    std::string plugin; // relative to the test's folder, or a URI
    std::vector<std::string> options;
    const char* reason; // words the message holds
};

// Bundles that describe plug-ins this host cannot render through; lilv reads them, no
// binary is ever loaded.
void writeBundle(const std::string& folder, const std::string& plugin)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/manifest.ttl") << "@prefix lv2: <http://lv2plug.in/ns/lv2core#> .\n"
                                               "@prefix doap: <http://usefulinc.com/ns/doap#> .\n"
                                            << plugin;
}

TEST_F(Lv2RenderTest, RefusesWhatItCannotRenderThroughWithTheReason)
{
    writeAudio("in.wav", noise(2000, 0.5, 48000));
    writeBundle(path("empty.lv2"), "");
    writeBundle(path("generator.lv2"),
                "<urn:jrq:test:generator> a lv2:Plugin ; doap:name \"Generator\" ;\n"
                "  lv2:binary <generator.so> ;\n"
                "  lv2:port [ a lv2:AudioPort, lv2:OutputPort ; lv2:index 0 ;\n"
                "             lv2:symbol \"out\" ; lv2:name \"Out\" ] .\n");
    writeBundle(path("needy.lv2"), "<urn:jrq:test:needy> a lv2:Plugin ; doap:name \"Needy\" ;\n"
                                   "  lv2:binary <needy.so> ;\n"
                                   "  lv2:requiredFeature <urn:jrq:test:unprovided> ;\n"
                                   "  lv2:port [ a lv2:AudioPort, lv2:InputPort ; lv2:index 0 ;\n"
                                   "             lv2:symbol \"in\" ; lv2:name \"In\" ] ,\n"
                                   "           [ a lv2:AudioPort, lv2:OutputPort ; lv2:index 1 ;\n"
                                   "             lv2:symbol \"out\" ; lv2:name \"Out\" ] .\n");
    const std::string pimlet = std::string(JRQ_LV2_DIR) + "/" + kPimlet.folder;
    const Refusal refusals[] = {
        {"an unknown URI", "http://example.org/no-such-plugin", {}, "no installed LV2 plug-in"},
        {"a folder that is no bundle", dir.string(), {}, "is not an LV2 bundle"},
        {"a bundle without plug-ins", "empty.lv2", {}, "is an LV2 bundle without plug-ins"},
        {"a plug-in without audio inputs", "generator.lv2", {}, "cannot process a stereo file"},
        {"a feature this host lacks", "needy.lv2", {}, "needs the feature urn:jrq:test:unprovided"},
        {"a value outside the port's range",
         pimlet,
         {"--param", "drive=30"},
         "from -24 dB to 24 dB"},
        {"a preset the bundle lacks", pimlet, {"--program", "No Such Preset"}, "unknown preset"},
        {"double precision", pimlet, {"--double"}, "cannot process double precision"},
        {"a state file", pimlet, {"--state", "in.wav"}, "--state takes a VST 2.4 plug-in's files"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        std::vector<std::string> args = refusal.options;
        args.insert(args.end(), {refusal.plugin, "in.wav", "out.wav"});
        const ToolRun run = render(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(refusal.reason), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(path("out.wav")));
    }
}

} // namespace
} // namespace jrq::lv2::test
