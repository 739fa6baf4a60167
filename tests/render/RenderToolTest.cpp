// jrq-render as its users run it: renders, setups, reports, plots, batches and bad input.
#include "RenderToolFixture.h"

#include "LoudnessMeter.h"
#include "LoudnessSearch.h"
#include "OwnStateBank.h"
#include "PluginSetup.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"
#include "presets/PresetRecords.h"
#include "presets/RecordFile.h"
#include "presets/StateChunk.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace jrq::render::test {
namespace {

// The index of the sample of largest magnitude in channel 0 within [first, last).
size_t loudestFrame(const Audio& audio, size_t first, size_t last)
{
    // Strict comparison keeps the earliest of equal magnitudes; an empty range returns `first`
    // without reading any sample.
    size_t loudest = first;
    for (size_t i = first; i < last; ++i)
        if (std::abs(audio.at(i, 0)) > std::abs(audio.at(loudest, 0)))
            loudest = i;
    return loudest;
}

size_t lineCount(const std::string& text)
{
    // Counts newline characters, so a last line without one is not counted; the tests use it as
    // the number of lines written to standard error.
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The program bank inside a saved state of one of our plug-ins.
struct SavedBank {
    BankLayout layout;
    // Sized from the layout before reading, so the chunk fills a bank of exactly numPrograms by
    // numParams.
    std::unique_ptr<ProgramBank> programs;
    // Stays -1 when the chunk carries no current program.
    int32_t current = -1;
};

SavedBank readState(const std::string& path, const BankLayout& layout)
{
    // The expected chunk size comes from the layout, so a state file of another size does not read
    // as this plug-in's state.
    std::vector<std::byte> chunk = readRecordFile(path, layout.chunkSize());
    SavedBank saved{layout, std::make_unique<ProgramBank>(layout.numPrograms, layout.numParams)};
    // No outcome other than taken counts as a good read; the bank contents are still returned so
    // later checks show what differs.
    const auto result = StateChunk(layout).read(chunk, *saved.programs, nullptr);
    EXPECT_EQ(result.outcome, StateChunk::Outcome::taken);
    saved.current = result.currentProgram.value_or(-1);
    return saved;
}

// Pimlet: 13 programs of 22 parameters behind the one the host sees.
constexpr BankLayout kPimletLayout{0x4A714C74, 22, 13};

TEST_F(RenderToolTest, RenderEqualsTheHostLibrarysOwnRender)
{
    // Must equal the --block argument below, so the reference render splits the frames into the
    // same blocks as the tool.
    constexpr int32_t kBlock = 100;
    const Audio in = noise(4800, 0.7);
    writeAudio("in.wav", in);
    // The tool is run once in float and once with --double, each time against a reference
    // processed the same way.
    for (const bool doublePrecision : {false, true}) {
        SCOPED_TRACE(doublePrecision ? "double" : "float");
        std::vector<std::string> args = {
            "--program", "Mix Extra Pressure", "--block", "100", kOrvalon2, "in.wav", "out.wav"};
        if (doublePrecision)
            args.insert(args.begin(), "--double");
        const ToolRun run = render(args);
        ASSERT_EQ(run.status, 0) << run.err;
        // Standard error is a file here, so any text in it is a failure rather than progress
        // output.
        EXPECT_EQ(run.err, "") << "no progress bar when standard error is not a terminal";
        const Audio out = readAudio("out.wav");
        ASSERT_EQ(out.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);

        std::string error;
        // The reference render opens the same plug-in directly, at the input file's rate of 48000,
        // with the same program chosen.
        auto library = host::PluginLibrary::open(kOrvalon2, error);
        ASSERT_NE(library, nullptr) << error;
        host::HostAnswers answers;
        answers.sampleRate = 48000;
        auto instance = host::PluginInstance::create(*library, answers, error);
        ASSERT_NE(instance, nullptr) << error;
        PluginSetupOptions setup;
        setup.program = "Mix Extra Pressure";
        ASSERT_TRUE(PluginSetup(*instance).apply(setup));
        instance->prepare(48000, kBlock, doublePrecision);
        std::vector<std::vector<double>> channels(2, std::vector<double>(in.frames()));
        std::vector<std::vector<double>> rendered = channels;
        std::vector<std::vector<float>> floats(2, std::vector<float>(in.frames()));
        std::vector<std::vector<float>> floatsOut = floats;
        // De-interleaves the input read from the file into one buffer per channel.
        for (size_t i = 0; i < in.frames(); ++i)
            for (size_t c = 0; c < 2; ++c)
                floats[c][i] = in.at(i, static_cast<int>(c));
        const auto frames = static_cast<int64_t>(in.frames());
        if (doublePrecision) {
            // The double path widens the same float samples, processes in double and narrows the
            // result to float, as the float WAV output stores it.
            for (size_t c = 0; c < 2; ++c)
                channels[c].assign(floats[c].begin(), floats[c].end());
            const std::vector<const double*> ins = {channels[0].data(), channels[1].data()};
            const std::vector<double*> outs = {rendered[0].data(), rendered[1].data()};
            ASSERT_TRUE(instance->processDouble(ins, outs, frames, kBlock));
            for (size_t c = 0; c < 2; ++c)
                std::transform(rendered[c].begin(), rendered[c].end(), floatsOut[c].begin(),
                               [](double s) { return static_cast<float>(s); });
        } else {
            const std::vector<const float*> ins = {floats[0].data(), floats[1].data()};
            const std::vector<float*> outs = {floatsOut[0].data(), floatsOut[1].data()};
            ASSERT_TRUE(instance->process(ins, outs, frames, kBlock));
        }
        ASSERT_EQ(out.frames(), in.frames());
        // Exact equality: the tool's render must be bit-identical to the direct one, sample by
        // sample and channel by channel.
        for (size_t i = 0; i < in.frames(); ++i)
            for (int c = 0; c < 2; ++c)
                ASSERT_EQ(out.at(i, c), floatsOut[static_cast<size_t>(c)][i]) << i << " " << c;
    }
}

TEST_F(RenderToolTest, CompensateLinesUpAnImpulse)
{
    constexpr size_t kFrames = 6000;
    // One impulse early and one 20 frames before the end, where a plug-in with latency has not yet
    // let it out.
    constexpr size_t kEarly = 300, kLate = kFrames - 20;
    Audio in{2, 48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, std::vector<float>(2 * kFrames, 0.0f)};
    for (const size_t at : {kEarly, kLate})
        in.samples[2 * at] = in.samples[2 * at + 1] = 0.25f;
    writeAudio("in.wav", in);

    ASSERT_EQ(render({"--json", "plain.json", kOrvalon2, "in.wav", "plain.wav"}).status, 0);
    // The latency is read back from the tool's JSON report rather than assumed.
    const auto latency = static_cast<size_t>(jsonField(readText("plain.json"), "latencyFrames"));
    ASSERT_GT(latency, 0u);
    // The delayed early impulse must land before the late one, so the search window [0, kLate)
    // sees only it.
    ASSERT_LT(kEarly + latency, kLate);
    const Audio plain = readAudio("plain.wav");
    ASSERT_EQ(plain.frames(), kFrames);
    // Without --compensate the early impulse comes out `latency` frames late, and the output keeps
    // the input's length.
    EXPECT_EQ(loudestFrame(plain, 0, kLate), kEarly + latency);

    ASSERT_EQ(render({"--compensate", kOrvalon2, "in.wav", "aligned.wav"}).status, 0);
    const Audio aligned = readAudio("aligned.wav");
    ASSERT_EQ(aligned.frames(), kFrames);
    // With --compensate both impulses come out at their input positions and the length is still
    // kFrames.
    EXPECT_EQ(loudestFrame(aligned, 0, kFrames / 2), kEarly);
    // The last impulse was still inside the plug-in when the input ended.
    EXPECT_EQ(loudestFrame(aligned, kFrames / 2, kFrames), kLate);
}

TEST_F(RenderToolTest, ProgramsPresetsBanksAndStatesRoundTripThroughFiles)
{
    // A program and a parameter, saved as a state, come back from it.
    const ToolRun first = render({"--program", "snare drum track", "--param", "Drive=0.7",
                                  "--save-state", "first.state", "--list", kPimlet});
    // The program is named in lower case yet the listing shows index 9, Snare Drum Track, so name
    // matching ignores case.
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("program 9: Snare Drum Track\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("parameter 6 Drive = 0.7: 9.60 dB\n"), std::string::npos) << first.out;
    const ToolRun again =
        render({"--state", "first.state", "--save-state", "again.state", "--list", kPimlet});
    ASSERT_EQ(again.status, 0) << again.err;
    // Loading a state and saving it again must reproduce the file byte for byte.
    EXPECT_EQ(readText("again.state"), readText("first.state"));
    EXPECT_NE(again.out.find("    6  Drive            9.60           dB"), std::string::npos);
    // The current program, 9, survives the state round trip.
    EXPECT_NE(again.out.find("programs (13, current 9)"), std::string::npos) << again.out;

    // A preset lands in the current program, a bank replaces every program.
    const PresetRecords records(kPimletLayout);
    // Values (p + i) % 8 / 8 differ from program to program: program 5, parameter 2 is 7/8 =
    // 0.875, so a wrong program copied would show.
    ProgramBank made(kPimletLayout.numPrograms, kPimletLayout.numParams);
    for (int32_t p = 0; p < made.numPrograms(); ++p) {
        made.setName(p, ("Made " + std::to_string(p)).c_str());
        for (int32_t i = 0; i < made.numParams(); ++i)
            made.setValue(p, i, static_cast<float>((p + i) % 8) / 8.0f);
    }
    std::vector<std::byte> preset(kPimletLayout.presetRecordSize());
    // The preset is taken from program 5, so its name and values are recognisable wherever it
    // lands.
    records.fillPresetRecord(made, 5, preset);
    std::vector<std::byte> bank(kPimletLayout.bankRecordSize());
    records.fillBankRecord(made, bank);
    ASSERT_TRUE(writeRecordFile(path("made.jrq"), preset));
    ASSERT_TRUE(writeRecordFile(path("made.jrb"), bank));

    ASSERT_EQ(
        render({"--program", "3", "--preset", "made.jrq", "--save-state", "preset.state", kPimlet})
            .status,
        0);
    // --program 3 picks the current program first, and the preset then overwrites that program
    // only.
    const SavedBank withPreset = readState(path("preset.state"), kPimletLayout);
    EXPECT_EQ(withPreset.current, 3);
    EXPECT_STREQ(withPreset.programs->name(3).data(), "Made 5");
    // Program 4 keeps its factory name, showing the preset touched no other program.
    EXPECT_STREQ(withPreset.programs->name(4).data(), "Lead Guitar 1 Track");
    for (int32_t i = 0; i < made.numParams(); ++i)
        EXPECT_EQ(withPreset.programs->value(3, i), made.value(5, i)) << i;

    ASSERT_EQ(
        render({"--program", "7", "--bank", "made.jrb", "--save-state", "bank.state", kPimlet})
            .status,
        0);
    const SavedBank withBank = readState(path("bank.state"), kPimletLayout);
    // The bank is loaded before the program is chosen.
    EXPECT_EQ(withBank.current, 7);
    for (int32_t p = 0; p < made.numPrograms(); ++p) {
        EXPECT_STREQ(withBank.programs->name(p).data(), made.name(p).data());
        for (int32_t i = 0; i < made.numParams(); ++i)
            EXPECT_EQ(withBank.programs->value(p, i), made.value(p, i)) << p << " " << i;
    }
}

TEST_F(RenderToolTest, ListShowsIdentityParametersAndPrograms)
{
    const ToolRun run = render({"--list", kPimlet});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each expected line is searched for in the whole listing, so their order and any other lines
    // do not matter.
    for (const char* line :
         {"name:       JRQ Pimlet\n", "vendor:     www.quvox-audio.com\n",
          "unique ID:  'JqLt' (0x4A714C74)\n", "latency:    63 frames at 48000 Hz\n",
          "flags:      editor replacing double program-chunks\n",
          "parameters (22): index, name, display text, label\n",
          "    6  Drive            0.00           dB\n", "programs (13, current 0):\n",
          "    7  Bass Line Track\n", "   12  Track Tape Fast\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

TEST_F(RenderToolTest, SummaryReportsLevelsLoudnessTruePeakAndGainReduction)
{
    // A sine at a quarter of the rate, sampled 45 degrees off its crests: every sample is
    // at -3 dB of the crest, which lies between the samples.
    Audio sine{2, 48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {}};
    // At a quarter of the rate each step is 90 degrees; starting at 45 degrees every sample is
    // plus or minus 0.7071, which is -3.01 dBFS.
    for (int i = 0; i < 24000; ++i) {
        const auto s = static_cast<float>(std::sin(M_PI / 2 * i + M_PI / 4));
        sine.samples.insert(sine.samples.end(), {s, s});
    }
    writeAudio("sine.wav", sine);
    const ToolRun run = render({"--json", "sine.json", kPimlet, "sine.wav", "out.wav"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string json = readText("sine.json");
    EXPECT_NEAR(jsonField(json, "inputPeakDbfs"), -3.01, 0.01);
    // The true peak is found between the samples, near the crest at 0 dBTP, for both channels and
    // overall.
    EXPECT_NEAR(jsonField(json, "inputTruePeakDbtp"), 0.0, 0.2);
    EXPECT_NEAR(jsonField(json, "inputTruePeakLeftDbtp"), 0.0, 0.2);
    EXPECT_NEAR(jsonField(json, "inputTruePeakRightDbtp"), 0.0, 0.2);
    for (const char* side : {"input", "output"})
        for (const char* field : {"IntegratedLufs", "LoudnessRangeLu", "MaxShortTermLufs",
                                  "MaxMomentaryLufs", "TruePeakDbtp"})
            EXPECT_TRUE(std::isfinite(jsonField(json, side + std::string(field))))
                << side << field << json;
    // Half a second of steady tone: integrated and momentary loudness agree.
    EXPECT_NEAR(jsonField(json, "inputIntegratedLufs"), jsonField(json, "inputMaxMomentaryLufs"),
                0.1);
    // The report has no field of that name.
    EXPECT_EQ(json.find("outputTruePeakDbfs"), std::string::npos) << "the old estimate is gone";
    for (const char* text :
         {"  input:     peak -3.01 dBFS, RMS -3.01 dBFS, true peak ", " dBTP (L ", " LUFS, range ",
          " LU, max short-term ", " LUFS, max momentary "})
        EXPECT_NE(run.out.find(text), std::string::npos) << text << run.out;
    // The pass-through delay is only used when installed, so the test runs without it.
    if (fs::exists(kLspDelay)) {
        const ToolRun through =
            render({"--json", "through.json", kLspDelay, "sine.wav", "out.wav"});
        ASSERT_EQ(through.status, 0) << through.err;
        const std::string passed = readText("through.json");
        // Passed straight through, the output keeps the input's RMS, true peak and loudness, and
        // shows no gain reduction.
        EXPECT_NEAR(jsonField(passed, "outputRmsDbfs"), -3.01, 0.01);
        EXPECT_NEAR(jsonField(passed, "outputTruePeakDbtp"), 0.0, 0.2);
        EXPECT_NEAR(jsonField(passed, "outputIntegratedLufs"),
                    jsonField(passed, "inputIntegratedLufs"), 0.1);
        EXPECT_NEAR(jsonField(passed, "largestGainReductionDb"), 0.0, 0.01);
    }
    // Driven 10 dB into its ceiling, a limiter reduces the gain by about as much.
    writeAudio("loud.wav", noise(24000, 0.9));
    ASSERT_EQ(
        render({"--param", "Drive=0.8", "--json", "driven.json", kPimlet, "loud.wav", "driven.wav"})
            .status,
        0);
    // The noise at 0.9 driven by Drive 0.8 must show more than 3 dB of gain reduction; the
    // realtime factor must be positive.
    EXPECT_GT(jsonField(readText("driven.json"), "largestGainReductionDb"), 3.0);
    EXPECT_GT(jsonField(readText("driven.json"), "realtimeFactor"), 0.0);
}

TEST_F(RenderToolTest, TargetLufsFindsTheDriveThatReachesItThroughEachPlugin)
{
    constexpr double kTarget = -14;
    // Noise at 0.05 is far below the target, so each plug-in's Drive must raise the loudness by
    // more than 3 LU.
    writeAudio("in.wav", noise(48000, 0.05));
    for (const char* plugin : {kOrvalon2, kOrvalon, kPimlet}) {
        SCOPED_TRACE(plugin);
        const ToolRun run = render({"--target-lufs", "-14", "--adjust", "Drive", "--json",
                                    "target.json", plugin, "in.wav", "out.wav"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string json = readText("target.json");
        // The search stops within 0.2 LU of -14 LUFS for each plug-in.
        EXPECT_NEAR(jsonField(json, "outputIntegratedLufs"), kTarget, 0.2) << json;
        EXPECT_LT(jsonField(json, "inputIntegratedLufs"), kTarget - 3) << "Drive had to work";
        EXPECT_EQ(jsonField(json, "targetLufs"), kTarget);
        EXPECT_NE(json.find("\"adjustedParameter\": \"Drive\""), std::string::npos) << json;
        EXPECT_NE(json.find(" dB\""), std::string::npos) << "the display text: " << json;
        const double renders = jsonField(json, "renders");
        // At least three renders are made and at most two plus the allowed bisections.
        EXPECT_GE(renders, 3);
        EXPECT_LE(renders, 2 + LoudnessSearch::kMaxBisections);
        // One progress line per render, and the figures are those of the written file.
        EXPECT_EQ(lineCount(run.err), static_cast<size_t>(renders)) << run.err;
        EXPECT_NE(run.out.find("  target:    -14.0 LUFS with Drive = 0."), std::string::npos)
            << run.out;
        const Audio out = readAudio("out.wav");
        // The written file is measured again, outside the tool, and must agree with the reported
        // loudness to within 0.001 LU.
        StereoAudio written{out.sampleRate, {}, {}};
        for (size_t i = 0; i < out.frames(); ++i) {
            written.left.push_back(out.at(i, 0));
            written.right.push_back(out.at(i, 1));
        }
        std::string error;
        const auto loudness = LoudnessMeter::measure(written, error);
        ASSERT_TRUE(loudness.has_value()) << error;
        EXPECT_NEAR(loudness->integratedLufs, jsonField(json, "outputIntegratedLufs"), 0.001);
        // Set by hand, the value reported gives the same render.
        char value[32];
        // %.9g prints enough digits that the value read back for --param gives the same render.
        std::snprintf(value, sizeof value, "%.9g", jsonField(json, "adjustedValue"));
        ASSERT_EQ(render({"--param", std::string("Drive=") + value, plugin, "in.wav", "again.wav"})
                      .status,
                  0);
        // The samples: the header holds the time of writing.
        EXPECT_TRUE(readAudio("again.wav").samples == out.samples);
    }
}

TEST_F(RenderToolTest, TargetLufsOutOfReachFailsNamingTheClosestValue)
{
    writeAudio("in.wav", noise(24000, 0.05));
    // Each case must fail with status 1, one error line and no output file, while the JSON report
    // still records the failure.
    const struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"louder than the largest drive gives",
         {"--target-lufs", "0", "--adjust", "Drive"},
         "the closest is Drive = 1.0000 (24.00 dB), giving -"},
        {"quieter than the smallest drive gives",
         {"--target-lufs", "-70", "--adjust", "drive"},
         "the closest is Drive = 0.0000 (-24.00 dB), giving -"},
        {"a parameter that does not raise the loudness",
         {"--target-lufs", "-20", "--adjust", "ReleaseMul"},
         "does not rise with ReleaseMul"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // With -q the only line expected on standard error is the failure itself.
        args.insert(args.end(), {"-q", "--json", "target.json", kPimlet, "in.wav", "out.wav"});
        const ToolRun run = render(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lineCount(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(readText("target.json").find("\"ok\": false"), std::string::npos);
        // An unreachable target writes no audio at all, not even the closest attempt.
        EXPECT_FALSE(fs::exists(dir / "out.wav"));
    }
}

TEST_F(RenderToolTest, PlotIsAPngOfTheRequestedSize)
{
    writeAudio("in.wav", noise(9600, 0.5));
    ASSERT_EQ(
        render({"--plot", "levels.png", "--plot-size", "640x360", kPimlet, "in.wav", "out.wav"})
            .status,
        0);
    const std::string png = readText("levels.png");
    // 33 bytes hold the 8-byte signature and the whole IHDR chunk: 4 of length, 4 of type, 13 of
    // data and 4 of checksum.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    const auto bigEndian = [&png](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(png[at + 3]));
    };
    // IHDR data begins at byte 16 with the width, then the height at 20, both as big-endian 32-bit
    // numbers.
    EXPECT_EQ(bigEndian(16), 640u);
    EXPECT_EQ(bigEndian(20), 360u);
}

TEST_F(RenderToolTest, BatchRendersEveryFileEvenWhenOneFails)
{
    writeAudio("stereo.wav", noise(5000, 0.5));
    // A mono 16-bit file at 44100 Hz and a 24-bit FLAC at 96000 Hz test channel, format and rate
    // handling in the same batch.
    Audio mono{1, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16, std::vector<float>(7000, 0.25f)};
    writeAudio("mono.wav", mono);
    Audio flac = noise(3000, 0.3, 96000);
    flac.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_24;
    writeAudio("hires.flac", flac);

    const ToolRun run =
        render({"-j", "2", "--json", "batch.json", "--plot", "plots", kPimlet, "stereo.wav",
                "missing.wav", "mono.wav", "hires.flac", "-o", "out"});
    // One bad input makes the whole batch exit with 1, but the other inputs are still rendered.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(lineCount(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find("missing.wav"), std::string::npos) << run.err;
    const struct {
        const char* name;
        size_t frames;
        int rate;
    } expected[] = {{"stereo", 5000, 48000}, {"mono", 7000, 44100}, {"hires", 3000, 96000}};
    for (const auto& file : expected) {
        SCOPED_TRACE(file.name);
        // Each output is named after its input with a .wav ending, FLAC included, is two channels
        // even for the mono input, and keeps the input's rate and length.
        const Audio out = readAudio("out/" + std::string(file.name) + ".wav");
        EXPECT_EQ(out.channels, 2);
        EXPECT_EQ(out.frames(), file.frames);
        EXPECT_EQ(out.sampleRate, file.rate);
        EXPECT_TRUE(fs::exists(dir / "plots" / (std::string(file.name) + ".png")));
    }
    EXPECT_FALSE(fs::exists(dir / "out" / "missing.wav"));
    const std::string json = readText("batch.json");
    // Five opening braces, one more than the four inputs, the missing one included.
    EXPECT_EQ(std::count(json.begin(), json.end(), '{'), 5) << json;
    EXPECT_NE(json.find("\"ok\": false"), std::string::npos);
}

TEST_F(RenderToolTest, BadInputFailsWithOneLineAndWritesNothing)
{
    writeAudio("in.wav", noise(2000, 0.5));
    // A text file that is neither audio nor a plug-in serves both as a bad plug-in and as
    // unreadable input.
    std::ofstream(dir / "text.txt") << "not audio, not a plug-in\n";
    // Records of another plug-in of the family, and of the wrong kind.
    const BankLayout orvalon2{0x4F727632, 42, 30};
    std::vector<std::byte> foreign(orvalon2.presetRecordSize());
    const ProgramBank orvalonBank(orvalon2.numPrograms, orvalon2.numParams);
    PresetRecords(orvalon2).fillPresetRecord(orvalonBank, 0, foreign);
    writeRecordFile(path("orvalon2.jrq"), foreign);
    std::vector<std::byte> pimletPreset(kPimletLayout.presetRecordSize());
    const ProgramBank pimletBank(kPimletLayout.numPrograms, kPimletLayout.numParams);
    PresetRecords(kPimletLayout).fillPresetRecord(pimletBank, 0, pimletPreset);
    writeRecordFile(path("pimlet.jrq"), pimletPreset);
    // Cut to 60 bytes, the Pimlet preset becomes a truncated file.
    pimletPreset.resize(60);
    writeRecordFile(path("short.jrq"), pimletPreset);
    // An Orvalon2 state is saved so that loading it into Pimlet can be checked.
    ASSERT_EQ(render({"--save-state", "orvalon2.state", "--list", kOrvalon2}).status, 0);

    const std::string in = "in.wav";
    const struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* says; // a part of the error line
    } cases[] = {
        {"missing plug-in", {"none.so", in, "out.wav"}, 1, "none.so"},
        {"file that is no plug-in", {"text.txt", in, "out.wav"}, 1, "text.txt"},
        {"plug-in that returns no effect", {JRQ_NO_EFFECT_PLUGIN, in, "out.wav"}, 1, "no effect"},
        {"missing input", {kPimlet, "none.wav", "out.wav"}, 1, "none.wav"},
        {"unreadable input", {kPimlet, "text.txt", "out.wav"}, 1, "text.txt"},
        {"output folder missing", {kPimlet, in, "no/such/folder/out.wav"}, 1, "out.wav"},
        {"unknown parameter", {"--param", "Loudness=0.5", kPimlet, in, "out.wav"}, 1, "Loudness"},
        {"parameter name of several",
         {"--param", "-=0.5", kOrvalon2, in, "out.wav"},
         1,
         "ambiguous"},
        {"parameter index too large", {"--param", "22=0.5", kPimlet, in, "out.wav"}, 1, "22"},
        {"value above 1", {"--param", "Drive=1.5", kPimlet, in, "out.wav"}, 1, "from 0 to 1"},
        {"value not a number", {"--param", "Drive=nan", kPimlet, in, "out.wav"}, 1, "nan"},
        {"unknown program", {"--program", "Polka", kPimlet, in, "out.wav"}, 1, "Polka"},
        {"program index too large", {"--program", "13", kPimlet, in, "out.wav"}, 1, "13"},
        {"preset of another plug-in",
         {"--preset", "orvalon2.jrq", kPimlet, in, "out.wav"},
         1,
         "another plug-in"},
        {"preset given as a bank",
         {"--bank", "pimlet.jrq", kPimlet, in, "out.wav"},
         1,
         "is a preset file, not a bank"},
        {"truncated preset", {"--preset", "short.jrq", kPimlet, in, "out.wav"}, 1, "truncated"},
        {"missing preset", {"--preset", "none.jrq", kPimlet, in, "out.wav"}, 1, "none.jrq"},
        {"state of another plug-in",
         {"--state", "orvalon2.state", kPimlet, in, "out.wav"},
         1,
         "orvalon2.state"},
        {"no arguments", {}, 2, "expected PLUGIN"},
        {"block 0", {"--block", "0", kPimlet, in, "out.wav"}, 2, "--block"},
        {"option without value", {kPimlet, in, "out.wav", "--block"}, 2, "--block"},
        {"unknown option", {"--fast", kPimlet, in, "out.wav"}, 2, "--fast"},
        {"batch without inputs", {kPimlet, "-o", "out"}, 2, "-o OUTDIR"},
        {"bad plot size", {"--plot-size", "10x10", kPimlet, in, "out.wav"}, 2, "--plot-size"},
        {"target without parameter",
         {"--target-lufs", "-14", kPimlet, in, "out.wav"},
         2,
         "--adjust"},
        {"parameter without target",
         {"--adjust", "Drive", kPimlet, in, "out.wav"},
         2,
         "go together"},
        {"target above 0 LUFS",
         {"--target-lufs", "3", "--adjust", "Drive", kPimlet, in, "out.wav"},
         2,
         "from -70 to 0 LUFS"},
        {"target not a number",
         {"--target-lufs", "loud", "--adjust", "Drive", kPimlet, in, "out.wav"},
         2,
         "'loud'"},
        {"target for a batch",
         {"--target-lufs", "-14", "--adjust", "Drive", kPimlet, in, "-o", "out"},
         2,
         "not a batch"},
        {"target with an unknown parameter",
         {"--target-lufs", "-14", "--adjust", "Loudness", kPimlet, in, "out.wav"},
         1,
         "Loudness"},
    };
    // Every case must end with one error line containing the expected text and leave neither
    // out.wav nor the out folder behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = render(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(lineCount(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "out.wav"));
        EXPECT_FALSE(fs::exists(dir / "out"));
    }
    // --double is refused for this plug-in, naming double precision, and no output is written.
    if (fs::exists(kLspDelay)) {
        const ToolRun run = render({"--double", kLspDelay, in, "out.wav"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("double"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "out.wav"));
    }
    // Nothing but the inputs is left behind, not even a temporary file.
    std::vector<std::string> left;
    // After all the failed runs the folder must hold exactly the files this test wrote, sorted for
    // the comparison.
    for (const auto& entry : fs::directory_iterator(dir))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"in.wav", "orvalon2.jrq", "orvalon2.state",
                                              "pimlet.jrq", "short.jrq", "text.txt"}));
}

} // namespace
} // namespace jrq::render::test
