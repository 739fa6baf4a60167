// The LV2 bundles in a small lilv host, beside the VST 2.4 plug-ins rendered by jrq-render
// from the same settings: what the description says, what presets load, what renders, and
// what the state keeps and refuses.
#include "Lv2Bundles.h"
#include "Lv2Instance.h"
#include "../render/RenderToolFixture.h"
#include "../support/SettingsSandbox.h"
#include "OwnStateBank.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"
#include "presets/StateChunk.h"

#include <lv2/atom/atom.h>
#include <lv2/core/lv2.h>
#include <lv2/presets/presets.h>
#include <lv2/units/units.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>

namespace jrq::lv2::test {
namespace {

using render::test::Audio;
using render::test::RenderToolTest;

// Index of the port that carries parameter 0; parameter i sits at kFirstControl + i, after the
// audio pins and the latency port, which the description test expects at index 4.
constexpr uint32_t kFirstControl = 5;

// Strips spaces only, not tabs, from both ends; an empty or all-space text gives "". For "  Drive
// " first is 2 and the last non-space is 6, so substr(2, 5) gives "Drive".
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Copies channel 0 into left and channel 1 into right, frame by frame, into the form the LV2 host
// renders; only those two channels are read.
Stereo stereoOf(const Audio& audio)
{
    Stereo s;
    for (size_t i = 0; i < audio.frames(); ++i) {
        s.left.push_back(audio.at(i, 0));
        s.right.push_back(audio.at(i, 1));
    }
    return s;
}

// The largest difference between a jrq-render output and an LV2 render, both channels.
double largestDifference(const Audio& vst, const Stereo& lv2)
{
    // A length mismatch returns infinity, so it fails any tolerance the callers pass to EXPECT_LE.
    if (vst.frames() != lv2.left.size())
        return INFINITY;
    double largest = 0.0;
    for (size_t i = 0; i < vst.frames(); ++i) {
        largest = std::max(largest, std::fabs(double(vst.at(i, 0)) - lv2.left[i]));
        largest = std::max(largest, std::fabs(double(vst.at(i, 1)) - lv2.right[i]));
        // Needed because std::max(largest, NaN) keeps largest, so a NaN sample would otherwise
        // pass unseen; an infinite sample also ends the scan at once.
        if (!std::isfinite(lv2.left[i]) || !std::isfinite(lv2.right[i]))
            return INFINITY;
    }
    return largest;
}

// Exact float equality per sample, and vector == also requires equal lengths; used where both
// renders must come from identical state.
bool sameSamples(const Stereo& a, const Stereo& b)
{
    return a.left == b.left && a.right == b.right;
}

// StateChunk::read takes std::byte, while Lv2Instance hands out unsigned char, so the bytes are
// copied one for one into a vector of the same size.
std::vector<std::byte> bytesOf(const std::vector<unsigned char>& chunk)
{
    std::vector<std::byte> bytes(chunk.size());
    std::memcpy(bytes.data(), chunk.data(), chunk.size());
    return bytes;
}

// Programs are zero-based here but the preset URIs are one-based and at least two digits: program
// 0 gives ".../presets/01", program 11 gives "12", and program 99 would give "100".
std::string presetUri(const Bundle& bundle, int32_t program)
{
    char number[16];
    std::snprintf(number, sizeof number, "%02d", program + 1);
    return std::string(bundle.uri) + "/presets/" + number;
}

class Lv2PluginTest : public RenderToolTest {
protected:
    // Looks the bundle up by URI in the world built from the build's bundle folder; the
    // description test asserts it is not null.
    const LilvPlugin* plugin(const Bundle& bundle) const { return world.plugin(bundle.uri); }

    // Maps a parameter index to its port symbol by adding kFirstControl; an index with no port
    // gives "".
    std::string symbolOf(const Bundle& bundle, int32_t parameter) const
    {
        const LilvPort* port = lilv_plugin_get_port_by_index(plugin(bundle),
                                                             kFirstControl + uint32_t(parameter));
        return port ? lilv_node_as_string(lilv_port_get_symbol(plugin(bundle), port)) : "";
    }

    // True when the port declares at least one units:unit. The tests use this to choose between
    // comparing display numbers (unit ports) and normalised values (all other ports). Both nodes
    // are freed before returning.
    bool portHasUnit(const Bundle& bundle, int32_t parameter) const
    {
        const LilvPort* port = lilv_plugin_get_port_by_index(plugin(bundle),
                                                             kFirstControl + uint32_t(parameter));
        LilvNode* unit = world.uri(LV2_UNITS__unit);
        LilvNodes* units = lilv_port_get_value(plugin(bundle), port, unit);
        const bool has = units && lilv_nodes_size(units) > 0;
        lilv_nodes_free(units);
        lilv_node_free(unit);
        return has;
    }

    // A failed instance is recorded as a non-fatal failure but still returned, so callers that use
    // it go on with a broken instance.
    std::unique_ptr<Lv2Instance> instance(const Bundle& bundle, double rate = 44100.0)
    {
        auto made = std::make_unique<Lv2Instance>(world, plugin(bundle), rate);
        EXPECT_TRUE(made->ok()) << bundle.uri;
        return made;
    }

    // Writes the test signal at the rate and returns it as the LV2 host's input.
    Stereo input(int rate, size_t frames = 6000)
    {
        // Also written to in.wav, so renderVst feeds jrq-render exactly the samples the LV2 host
        // gets.
        const Audio in = noise(frames, 0.9, rate);
        writeAudio("in.wav", in);
        return stereoOf(in);
    }

    // jrq-render's output through the VST 2.4 plug-in, from in.wav.
    Audio renderVst(const Bundle& bundle, std::vector<std::string> args)
    {
        // Block 512 goes first, matching the block loadVst prepares with; the caller's options
        // follow, then the plug-in, input and output as the last three arguments.
        args.insert(args.begin(), {"--block", "512"});
        args.insert(args.end(), {bundle.vst, "in.wav", "out.wav"});
        const render::test::ToolRun run = render(args);
        // A non-zero status is only recorded, and out.wav is read anyway.
        EXPECT_EQ(run.status, 0) << run.err;
        return readAudio("out.wav");
    }

    // The VST 2.4 plug-in in this process, as jrq-render loads it.
    struct Vst {
        // Declared before instance, so the instance is destroyed first while its library is still
        // loaded.
        std::unique_ptr<host::PluginLibrary> library;
        std::unique_ptr<host::PluginInstance> instance;
    };
    Vst loadVst(const Bundle& bundle, int rate = 44100)
    {
        std::string error;
        Vst vst;
        // Each step runs only when the one before it succeeded; a failed step leaves a null
        // member, which callers assert on.
        vst.library = host::PluginLibrary::open(bundle.vst, error);
        EXPECT_NE(vst.library, nullptr) << error;
        host::HostAnswers answers;
        answers.sampleRate = rate;
        if (vst.library)
            vst.instance = host::PluginInstance::create(*vst.library, answers, error);
        EXPECT_NE(vst.instance, nullptr) << error;
        if (vst.instance)
            vst.instance->prepare(float(rate), 512);
        return vst;
    }

    testing::SettingsSandbox sandbox;
    // Built from JRQ_LV2_DIR, so the tests see the build's bundles rather than any installed ones.
    Lv2World world{JRQ_LV2_DIR};
};

// The ports are the VST 2.4 plug-in's parameters, one by one under their names, with the
// audio pins and the latency; the presets are its programs, in order and by name.
TEST_F(Lv2PluginTest, DescriptionHoldsEveryParameterTheLatencyAndEveryProgram)
{
    for (const Bundle* bundle : kBundles) {
        SCOPED_TRACE(bundle->uri);
        const LilvPlugin* p = plugin(*bundle);
        ASSERT_NE(p, nullptr);
        // The count must be exact: the five fixed ports plus one per parameter, with nothing more.
        ASSERT_EQ(lilv_plugin_get_num_ports(p), kFirstControl + uint32_t(bundle->numParams));
        EXPECT_TRUE(lilv_plugin_has_latency(p));
        EXPECT_EQ(lilv_plugin_get_latency_port_index(p), 4u);

        Vst vst = loadVst(*bundle);
        ASSERT_NE(vst.instance, nullptr);
        for (int32_t i = 0; i < bundle->numParams; ++i) {
            const LilvPort* port = lilv_plugin_get_port_by_index(p, kFirstControl + uint32_t(i));
            LilvNode* name = lilv_port_get_name(p, port);
            const std::string vstName = trimmed(vst.instance->paramName(i));
            // Parameters the plug-in names "" or "-" (after trimming) are expected under "Reserved
            // i", e.g. "Reserved 3" for parameter 3.
            const std::string expected =
                vstName.empty() || vstName == "-" ? "Reserved " + std::to_string(i) : vstName;
            EXPECT_EQ(lilv_node_as_string(name), expected) << "parameter " << i;
            lilv_node_free(name);
        }

        // The program names come from the plug-in's own state bank, indexed by program.
        const auto bank = render::OwnStateBank::read(*vst.instance);
        ASSERT_TRUE(bank);
        const std::vector<std::string> names = bank->names();
        LilvNode* presetClass = world.uri(LV2_PRESETS__Preset);
        LilvNodes* presets = lilv_plugin_get_related(p, presetClass);
        // Only the count is checked here; order and names are checked per URI below.
        EXPECT_EQ(lilv_nodes_size(presets), size_t(bundle->numPrograms));
        lilv_nodes_free(presets);
        lilv_node_free(presetClass);
        LilvNode* label = world.uri("http://www.w3.org/2000/01/rdf-schema#label");
        for (int32_t program = 0; program < bundle->numPrograms; ++program) {
            LilvNode* preset = world.uri(presetUri(*bundle, program).c_str());
            // The preset's data has to be loaded into the world before lilv_world_get can find its
            // label.
            lilv_world_load_resource(world.world(), preset);
            LilvNode* shown = lilv_world_get(world.world(), preset, label, nullptr);
            ASSERT_NE(shown, nullptr) << "program " << program;
            EXPECT_EQ(lilv_node_as_string(shown), trimmed(names[size_t(program)]));
            lilv_node_free(shown);
            lilv_node_free(preset);
        }
        lilv_node_free(label);
    }
}

// In every program, a port with a unit holds the number the plug-in's own display shows
// for that parameter (to the display's last digit), and every other port the normalised
// value itself.
TEST_F(Lv2PluginTest, PortValuesShowWhatThePluginDisplaysInEveryProgram)
{
    for (const Bundle* bundle : kBundles) {
        SCOPED_TRACE(bundle->uri);
        Vst vst = loadVst(*bundle);
        ASSERT_NE(vst.instance, nullptr);
        for (int32_t program = 0; program < bundle->numPrograms; ++program) {
            SCOPED_TRACE("program " + std::to_string(program));
            // The bank is read afresh for each program, switched to it and written back, which
            // selects that program in the VST 2.4 instance.
            auto bank = render::OwnStateBank::read(*vst.instance);
            ASSERT_TRUE(bank);
            bank->setCurrent(program);
            ASSERT_TRUE(bank->write(*vst.instance));

            // A fresh LV2 instance for each program, so only the preset sets its ports.
            auto lv2 = instance(*bundle);
            ASSERT_TRUE(lv2->loadPreset(presetUri(*bundle, program)));
            for (int32_t i = 0; i < bundle->numParams; ++i) {
                const float port = lv2->get(symbolOf(*bundle, i));
                if (!portHasUnit(*bundle, i)) {
                    // Ports without a unit carry the normalised value itself, so it must match
                    // exactly.
                    EXPECT_EQ(port, vst.instance->getParameter(i)) << "parameter " << i;
                    continue;
                }
                const std::string shown = trimmed(vst.instance->paramDisplay(i));
                const auto point = shown.find('.');
                // The tolerance follows the display's digits: "12.5" has 1 decimal, allowing
                // 0.101, while "-3" has none, allowing 1.01. The 1.01 factor leaves room for
                // rounding at the last shown digit.
                const int decimals = point == std::string::npos ? 0 : int(shown.size() - point - 1);
                EXPECT_NEAR(port, std::stod(shown), 1.01 * std::pow(10.0, -decimals))
                    << "parameter " << i << " shows " << shown;
            }
        }
    }
}

// Whatever the switches and selectors say (FineTune narrows the gains, for one), a port with
// a unit holds the number the plug-in displays for the normalised value the port gives it.
TEST_F(Lv2PluginTest, UnitPortsShowWhatThePluginDisplaysInEveryPositionOfEverySwitch)
{
    for (const Bundle* bundle : kBundles) {
        SCOPED_TRACE(bundle->uri);
        const LilvPlugin* p = plugin(*bundle);
        // Collects every parameter with a unit, and every scale point of every parameter as a
        // (parameter, value) position to try.
        std::vector<int32_t> unitPorts;
        std::vector<std::pair<int32_t, float>> positions;
        for (int32_t i = 0; i < bundle->numParams; ++i) {
            if (portHasUnit(*bundle, i))
                unitPorts.push_back(i);
            const LilvPort* port = lilv_plugin_get_port_by_index(p, kFirstControl + uint32_t(i));
            LilvScalePoints* points = lilv_port_get_scale_points(p, port);
            LILV_FOREACH (scale_points, it, points)
                positions.emplace_back(
                    i, lilv_node_as_float(lilv_scale_point_get_value(lilv_scale_points_get(points, it))));
            lilv_scale_points_free(points);
        }
        // Without both lists the loops below would test nothing.
        ASSERT_FALSE(unitPorts.empty());
        ASSERT_FALSE(positions.empty());
        // The ranges are indexed by port, not by parameter, hence kFirstControl + u below; the
        // defaults are not needed.
        std::vector<float> minimum(lilv_plugin_get_num_ports(p)), maximum(minimum.size());
        lilv_plugin_get_port_ranges_float(p, minimum.data(), maximum.data(), nullptr);

        Vst vst = loadVst(*bundle);
        ASSERT_NE(vst.instance, nullptr);
        auto lv2 = instance(*bundle);
        const BankLayout layout{bundle->uniqueId, bundle->numParams, bundle->numPrograms};
        for (const auto& [switchIndex, position] : positions) {
            for (int32_t u : unitPorts) {
                const size_t port = kFirstControl + size_t(u);
                for (float fraction : {0.1f, 0.63f}) {
                    // For a range of 0 to 100 the two values are 10 and 63.
                    const float x = minimum[port] + fraction * (maximum[port] - minimum[port]);
                    lv2->set(symbolOf(*bundle, switchIndex), position);
                    lv2->set(symbolOf(*bundle, u), x);
                    // LV2 plug-ins take control port values during run, so a short run comes
                    // between setting the ports and reading the chunk.
                    lv2->run(16);
                    std::vector<std::byte> chunk = bytesOf(lv2->chunk());
                    ProgramBank applied(layout.numPrograms, layout.numParams);
                    // The chunk is decoded into a bank of the bundle's layout; it must be
                    // accepted, not refused.
                    const StateChunk::ReadResult read = StateChunk(layout).read(chunk, applied, nullptr);
                    ASSERT_EQ(read.outcome, StateChunk::Outcome::taken);
                    // A chunk without a current program is read as program 0.
                    const int32_t current = read.currentProgram.value_or(0);
                    // The switch is applied before the unit parameter, so the display of u
                    // reflects the switch position.
                    vst.instance->setParameter(switchIndex, applied.value(current, switchIndex));
                    vst.instance->setParameter(u, applied.value(current, u));
                    const std::string shown = trimmed(vst.instance->paramDisplay(u));
                    const auto point = shown.find('.');
                    const int decimals = point == std::string::npos ? 0 : int(shown.size() - point - 1);
                    // A relative term is added for large values: at x = 16000 the bound grows by
                    // 0.16, e.g. 1.01 + 0.16 for a display with no decimals.
                    EXPECT_NEAR(x, std::stod(shown), 1.01 * std::pow(10.0, -decimals) + 1e-5 * std::fabs(x))
                        << "parameter " << u << " with parameter " << switchIndex << " at " << position;
                }
            }
        }
    }
}

// Loading a preset gives the parameters and the sound of selecting that program.
TEST_F(Lv2PluginTest, PresetsGiveTheParametersAndTheSoundOfTheirPrograms)
{
    // 3000 frames at 44.1 kHz, written to in.wav for the jrq-render runs below.
    const Stereo in = input(44100, 3000);
    for (const Bundle* bundle : kBundles) {
        SCOPED_TRACE(bundle->uri);
        Vst vst = loadVst(*bundle);
        ASSERT_NE(vst.instance, nullptr);
        const auto bank = render::OwnStateBank::read(*vst.instance);
        ASSERT_TRUE(bank);
        const BankLayout layout{bundle->uniqueId, bundle->numParams, bundle->numPrograms};
        for (int32_t program = 0; program < bundle->numPrograms; ++program) {
            SCOPED_TRACE("program " + std::to_string(program));
            auto lv2 = instance(*bundle);
            ASSERT_TRUE(lv2->loadPreset(presetUri(*bundle, program)));
            // Rendered before the chunk is read, so the chunk holds what the plug-in took up while
            // running.
            const Stereo out = lv2->render(in);

            std::vector<std::byte> chunk = bytesOf(lv2->chunk());
            ProgramBank loaded(layout.numPrograms, layout.numParams);
            const StateChunk::ReadResult read = StateChunk(layout).read(chunk, loaded, nullptr);
            ASSERT_EQ(read.outcome, StateChunk::Outcome::taken);
            // The loaded values are read from the chunk's current program.
            const int32_t current = read.currentProgram.value_or(-1);
            for (int32_t i = 0; i < bundle->numParams; ++i) {
                const float expected = bank->programs().value(program, i);
                // Unit ports pass through their unit and may round, so they are held to 1e-6;
                // other ports must match the program exactly.
                if (portHasUnit(*bundle, i))
                    EXPECT_NEAR(loaded.value(current, i), expected, 1e-6) << "parameter " << i;
                else
                    EXPECT_EQ(loaded.value(current, i), expected) << "parameter " << i;
            }
            // jrq-render selects the program by its zero-based index.
            const Audio vstOut = renderVst(*bundle, {"--program", std::to_string(program)});
            EXPECT_LE(largestDifference(vstOut, out), 1e-6);
        }
    }
}

// The LV2 plug-in renders what jrq-render renders through the VST 2.4 plug-in with the same
// settings, and reports the same latency, at 44.1 and 96 kHz.
TEST_F(Lv2PluginTest, RendersWhatTheVstPluginRendersWithTheSameSettings)
{
    for (const int rate : {44100, 96000}) {
        // Regenerated for each rate, so in.wav and the LV2 input share that rate.
        const Stereo in = input(rate);
        for (const RenderCase& c : kRenderCases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(rate) + " Hz");
            auto lv2 = instance(*c.bundle, rate);
            std::vector<std::string> args;
            for (const Setting& s : c.settings) {
                // The LV2 port takes the value in its units, while jrq-render takes the normalised
                // text for the same parameter index.
                lv2->set(symbolOf(*c.bundle, s.parameter), s.portValue);
                args.insert(args.end(),
                            {"--param", std::to_string(s.parameter) + "=" + s.normalised});
            }
            const Stereo out = lv2->render(in);
            const Audio vstOut = renderVst(*c.bundle, args);
            EXPECT_LE(largestDifference(vstOut, out), c.tolerance);

            Vst vst = loadVst(*c.bundle, rate);
            ASSERT_NE(vst.instance, nullptr);
            // The latency port must match the VST plug-in's initialDelay at the same rate.
            EXPECT_EQ(lv2->latency(), float(vst.instance->effect()->initialDelay));
        }
    }
}

// Settings a host sets through the ports and the chunk of a VST 2.4 session (another
// program, changed, so no factory program) both survive lilv's save and restore into a new
// instance, which then renders the same.
TEST_F(Lv2PluginTest, StateRoundTripsThroughLilvWithPortsAndWithAChangedProgram)
{
    const Stereo in = input(48000);
    const std::string first = path("first");
    auto a = instance(kOrvalon2, 48000);
    // Parameters 1, 4 and 5 set through their ports.
    for (const auto& [parameter, value] : std::map<int32_t, float>{{1, 1.0f}, {4, 0.7f}, {5, 40.0f}})
        a->set(symbolOf(kOrvalon2, parameter), value);
    // Rendered once so the state is saved from a running instance.
    a->render(in);
    a->saveState(first);
    auto b = instance(kOrvalon2, 48000);
    // lilv writes state.ttl inside the folder given to saveState.
    ASSERT_TRUE(b->restoreState(first + "/state.ttl"));
    EXPECT_EQ(b->chunk(), a->chunk());
    // Restarting a makes both instances start their next render from the same point, so the
    // samples can match exactly.
    a->restart();
    EXPECT_TRUE(sameSamples(b->render(in), a->render(in)));

    // Program 7, Drive and Mix changed, as a VST 2.4 host saves it.
    const Audio vstOut = renderVst(kOrvalon2, {"--program", "7", "--param", "4=0.3", "--param",
                                               "12=0.6", "--save-state", "vst.state"});
    // The saved VST 2.4 state is read whole, byte for byte.
    std::ifstream file(path("vst.state"), std::ios::binary);
    const std::vector<unsigned char> vstChunk((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
    ASSERT_FALSE(vstChunk.empty());
    auto c = instance(kOrvalon2, 48000);
    ASSERT_EQ(c->restoreChunk(vstChunk, world.urid(LV2_ATOM__Chunk)), LV2_STATE_SUCCESS);
    // The chunk comes back unchanged, byte for byte, and must also survive lilv's save and restore
    // below.
    EXPECT_EQ(c->chunk(), vstChunk);
    const std::string second = path("second");
    c->saveState(second);
    auto d = instance(kOrvalon2, 48000);
    ASSERT_TRUE(d->restoreState(second + "/state.ttl"));
    EXPECT_EQ(d->chunk(), vstChunk);
    // Exact equality: both d, through lilv, and c, straight from the chunk, must render what
    // jrq-render rendered.
    EXPECT_EQ(largestDifference(vstOut, d->render(in)), 0.0);
    EXPECT_EQ(largestDifference(vstOut, c->render(in)), 0.0);
}

// A state that is damaged, cut, of another plug-in or of the wrong type changes nothing:
// the chunk and the sound stay as they were.
TEST_F(Lv2PluginTest, DamagedOrForeignStateChangesNothing)
{
    const Stereo in = input(44100, 3000);
    auto pimlet = instance(kPimlet);
    // A valid chunk of another bundle, used below as a foreign state.
    const std::vector<unsigned char> pimletChunk = pimlet->chunk();
    auto reference = instance(kOrvalon2);
    const std::vector<unsigned char> good = reference->chunk();
    ASSERT_FALSE(good.empty());
    // A fixed seed keeps the random bytes the same on every run.
    std::mt19937 random(23);
    std::vector<unsigned char> noiseBytes(good.size());
    for (auto& byte : noiseBytes)
        byte = static_cast<unsigned char>(random());
    // Relies on good being non-empty, asserted above.
    std::vector<unsigned char> cut(good.begin(), good.end() - 1);
    std::vector<unsigned char> longer = good;
    longer.push_back(0);

    const uint32_t chunkType = world.urid(LV2_ATOM__Chunk);
    struct Damage {
        const char* what;
        std::vector<unsigned char> bytes;
        uint32_t type;
    };
    // Each damage is either a chunk of wrong bytes with the right type, or the right bytes under
    // the String type.
    const Damage damages[] = {
        {"empty", {}, chunkType},
        {"one byte", {0x42}, chunkType},
        {"one byte short", cut, chunkType},
        {"one byte long", longer, chunkType},
        {"random bytes of the right size", noiseBytes, chunkType},
        {"Pimlet's chunk", pimletChunk, chunkType},
        {"the right bytes as another type", good, world.urid(LV2_ATOM__String)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        auto lv2 = instance(kOrvalon2);
        auto twin = instance(kOrvalon2);
        // Both instances get the same settings and one render, so they stay alike unless the
        // restore changes one.
        for (Lv2Instance* i : {lv2.get(), twin.get()}) {
            i->set(symbolOf(kOrvalon2, 4), 0.65f);
            i->set(symbolOf(kOrvalon2, 1), 1.0f);
            i->render(in);
        }
        const std::vector<unsigned char> before = lv2->chunk();
        // The result is not checked; only the effect on the chunk and the sound counts.
        lv2->restoreChunk(damage.bytes, damage.type);
        EXPECT_EQ(lv2->chunk(), before);
        // Both are restarted, so the renders compare from the same starting point.
        lv2->restart();
        twin->restart();
        EXPECT_TRUE(sameSamples(lv2->render(in), twin->render(in)));
    }
}

// A port value that is not a number leaves its parameter as it was; one outside the port's
// range acts as the nearest end of it.
TEST_F(Lv2PluginTest, PortValuesOutsideTheRangeOrNotNumbersAreHeldSafe)
{
    const Stereo in = input(44100, 3000);
    struct Case {
        const char* what;
        int32_t parameter;
        float sent;
        float meant; // the value whose render it must equal
        bool afterMeant; // sent after meant, which it must leave in place
    };
    // Out-of-range cases must sound like the nearest end of the range: 1e6 % acts as 100, -5 Hz as
    // 1000 and 1e9 Hz as 16000. Non-finite cases come after a valid value and must leave it in
    // place.
    const Case cases[] = {
        {"NaN after 0.7 (Drive)", 4, NAN, 0.7f, true},
        {"infinity after 0.7 (Drive)", 4, INFINITY, 0.7f, true},
        {"minus infinity after 30 % (Knee)", 5, -INFINITY, 30.0f, true},
        {"1e6 % (Knee)", 5, 1e6f, 100.0f, false},
        {"-5 % (Knee)", 5, -5.0f, 0.0f, false},
        {"-5 Hz (HighFreq)", 10, -5.0f, 1000.0f, false},
        {"1e9 Hz (HighFreq)", 10, 1e9f, 16000.0f, false},
        {"7 (Mode)", 1, 7.0f, 1.0f, false},
        {"-1 (Drive)", 4, -1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string symbol = symbolOf(kOrvalon2, c.parameter);
        auto sent = instance(kOrvalon2);
        auto meant = instance(kOrvalon2);
        meant->set(symbol, c.meant);
        // sent first takes the meant value, renders and restarts, so the bad value arrives over an
        // established parameter.
        if (c.afterMeant) {
            sent->set(symbol, c.meant);
            sent->render(in);
            sent->restart();
        }
        sent->set(symbol, c.sent);
        const Stereo out = sent->render(in);
        EXPECT_TRUE(sameSamples(out, meant->render(in)));
        // Checks the left channel only; a single non-finite sample stops this case.
        for (float s : out.left)
            ASSERT_TRUE(std::isfinite(s));
    }
}

} // namespace
} // namespace jrq::lv2::test
