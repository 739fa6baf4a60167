/*
 * Turns the command-line arguments into a Result: the action to take and the render options, or a
 * usage error. parse walks the arguments once, setting flags, handing each valued option and the
 * argument after it to applyValueOption, and collecting everything else as files. placeFiles then
 * decides from the flags and the number of files whether this is a listing, a setup alone or a
 * render, and checkTargeting checks the pair of loudness options last. The first error found ends
 * parsing and comes back as a UsageError.
 */
#include "CommandLine.h"

#include <charconv>
#include <vector>

namespace jrq::render {

namespace {

// Larger blocks gain nothing and make plug-ins allocate needlessly large buffers.
constexpr int32_t kMaxBlockSize = 1 << 20;
// These bound -j and each side of --plot-size.
constexpr int kMaxJobs = 64;
constexpr int kMinPlotSide = 64;
constexpr int kMaxPlotSide = 8192;
// Targets a render can sensibly aim at: from the absolute gate of integrated loudness up
// to the loudness of a full-scale stereo sine (0 LUFS), which no master exceeds.
constexpr double kMinTargetLufs = -70;
constexpr double kMaxTargetLufs = 0;

// Accepts only a whole decimal number that fills the text: from_chars takes an optional minus but
// no plus sign or spaces, so "12" passes while "+12", " 12" and "12px" fail, as does a value out
// of range or too large for int. result is written only on success.
bool parseInt(const std::string& text, int min, int max, int& result)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end || value < min || value > max)
        return false;
    result = value;
    return true;
}

bool parseNumber(const std::string& text, double min, double max, double& result)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    // The range test is negated so that NaN, which from_chars reads from "nan", fails it and is
    // refused; "inf" falls outside any finite range too.
    if (text.empty() || status != std::errc() || stop != end || !(value >= min && value <= max))
        return false;
    result = value;
    return true;
}

bool parsePlotSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x: "1200x600" gives 1200 and 600, while "1200x600x2" fails because
    // "600x2" is not a whole number, and an upper-case X is not found at all.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    return parseInt(text.substr(0, x), kMinPlotSide, kMaxPlotSide, width) &&
           parseInt(text.substr(x + 1), kMinPlotSide, kMaxPlotSide, height);
}

} // namespace

// Options listed here consume the next argument as their value whatever it looks like, so "--block
// -5" hands "-5" to --block, which refuses it by range, instead of reading it as an option.
bool CommandLine::takesValue(const std::string& option)
{
    static const char* const kValueOptions[] = {
        "--block", "--program",    "--param",       "--preset", "--bank",
        "--state", "--save-state", "--json",        "--plot",   "--plot-size",
        "-j",      "-o",           "--target-lufs", "--adjust"};
    for (const char* name : kValueOptions)
        if (option == name)
            return true;
    return false;
}

std::optional<std::string> CommandLine::applyValueOption(const std::string& option,
                                                         const std::string& value,
                                                         RenderOptions& options)
{
    PluginSetupOptions& setup = options.setup;
    if (option == "--block") {
        if (!parseInt(value, 1, kMaxBlockSize, options.blockSize))
            return "--block takes a whole number from 1 to " + std::to_string(kMaxBlockSize);
    } else if (option == "-j") {
        if (!parseInt(value, 1, kMaxJobs, options.jobs))
            return "-j takes a whole number from 1 to " + std::to_string(kMaxJobs);
    } else if (option == "--plot-size") {
        if (!parsePlotSize(value, options.plotWidth, options.plotHeight))
            return "--plot-size takes WIDTHxHEIGHT, each from " + std::to_string(kMinPlotSide) +
                   " to " + std::to_string(kMaxPlotSide) + " pixels";
    } else if (option == "--param") {
        // Splits at the last '=', so "a=b=0.5" names a=b with value 0.5; an empty name ("=0.5") is
        // refused, but an empty value ("Gain=") is kept as it stands.
        const size_t equals = value.rfind('=');
        if (equals == std::string::npos || equals == 0)
            return "--param takes NAME=VALUE or INDEX=VALUE, not '" + value + "'";
        setup.parameters.push_back({value.substr(0, equals), value.substr(equals + 1)});
    } else if (option == "--plot") {
#ifndef JRQ_RENDER_HAS_PLOT
        // Without the build switch, the option is an error at once, whatever its value.
        return "--plot is not available: this jrq-render was built without cairo";
#else
        options.plotPath = value;
#endif
    } else if (option == "--target-lufs") {
#ifndef JRQ_RENDER_HAS_LOUDNESS
        return "--target-lufs is not available: loudness is measured only by the Linux build";
#else
        double target = 0;
        if (!parseNumber(value, kMinTargetLufs, kMaxTargetLufs, target))
            return "--target-lufs takes a loudness from -70 to 0 LUFS, not '" + value + "'";
        options.targetLufs = target;
#endif
    } else {
        // This is called only for options that takesValue lists, so after the arms above and these
        // seven names, the one option left is -o.
        std::string* const target = option == "--program"      ? &setup.program
                                    : option == "--preset"     ? &setup.presetFile
                                    : option == "--bank"       ? &setup.bankFile
                                    : option == "--state"      ? &setup.stateFile
                                    : option == "--save-state" ? &setup.saveStateFile
                                    : option == "--json"       ? &options.jsonFile
                                    : option == "--adjust"     ? &options.adjust
                                                               : &options.outputDir;
        // An empty value is refused here, so an empty string in these fields can stand for the
        // option not being given, as placeFiles reads outputDir.
        if (value.empty())
            return option + " needs a value";
        *target = value;
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::placeFiles(const std::vector<std::string>& files,
                                                   Result& result)
{
    RenderOptions& options = result.options;
    // Only the plug-in: list it, or just save the state it was set up to.
    if (options.list || (files.size() == 1 && !options.setup.saveStateFile.empty())) {
        // This can fail only when --list is set, since the --save-state arm needs exactly one
        // file.
        if (files.size() != 1)
            return "--list takes one PLUGIN and no audio files";
        options.plugin = files[0];
        result.action = options.list ? Action::List : Action::SetUpOnly;
        return std::nullopt;
    }
    if (!options.outputDir.empty()) {
        // For example, "plug.so a.wav b.wav -o out" gives plugin plug.so and inputs a.wav and
        // b.wav in that order, since options may sit anywhere among the files.
        if (files.size() < 2)
            return "-o OUTDIR needs a PLUGIN and at least one INPUT";
        options.plugin = files[0];
        options.inputs.assign(files.begin() + 1, files.end());
    } else {
        // Without -o, the files are exactly PLUGIN INPUT OUTPUT, in that order.
        if (files.size() != 3)
            return "expected PLUGIN INPUT OUTPUT, or PLUGIN INPUT... -o OUTDIR";
        options.plugin = files[0];
        options.inputs = {files[1]};
        options.output = files[2];
    }
    result.action = Action::Render;
    return std::nullopt;
}

std::optional<std::string> CommandLine::checkTargeting(const RenderOptions& options)
{
    // This is true when exactly one of the two is given: a target with nothing to adjust, or a
    // parameter with no target.
    if (options.targetLufs.has_value() != !options.adjust.empty())
        return "--target-lufs and --adjust go together: the loudness and the parameter that "
               "reaches it";
    if (options.targetLufs && !options.outputDir.empty())
        return "--target-lufs renders one INPUT to one OUTPUT, not a batch";
    return std::nullopt;
}

CommandLine::Result CommandLine::parse(std::span<const char* const> args)
{
    Result result;
    std::vector<std::string> files;
    // Sets the action and the error, then returns a copy of the result so far, so each failure is
    // a single return.
    auto usageError = [&result](std::string error) {
        result.action = Action::UsageError;
        result.error = std::move(error);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i];
        // Help is returned as soon as it is met: arguments after it go unchecked and no files are
        // needed, but a bad argument before it is reported instead.
        if (arg == "--help" || arg == "-h") {
            result.action = Action::Help;
            return result;
        }
        if (arg == "--list") {
            result.options.list = true;
        } else if (arg == "--double") {
            result.options.doublePrecision = true;
        } else if (arg == "--compensate") {
            result.options.compensate = true;
        } else if (arg == "--quiet" || arg == "-q") {
            result.options.quiet = true;
        } else if (takesValue(arg)) {
            // A valued option given as the last argument has nothing to take.
            if (i + 1 == args.size())
                return usageError(arg + " needs a value");
            if (auto error = applyValueOption(arg, args[++i], result.options))
                return usageError(*error);
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usageError("unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    // Files are placed only once every option has been read, since -o, --list and --save-state
    // decide how the files are read and may come after them.
    if (auto error = placeFiles(files, result))
        return usageError(*error);
    if (auto error = checkTargeting(result.options))
        return usageError(*error);
    return result;
}

std::string CommandLine::usage()
{
    // The limits written here (1 to 1048576 frames, -70 to 0 LUFS) repeat kMaxBlockSize and the
    // target bounds by hand, as does the --target-lufs error text, so they must change together.
    return "usage: jrq-render [options] PLUGIN INPUT OUTPUT\n"
           "       jrq-render [options] PLUGIN INPUT... -o OUTDIR\n"
           "       jrq-render [setup options] --list PLUGIN\n"
           "       jrq-render [setup options] --save-state FILE PLUGIN\n"
           "\n"
           "Renders audio files through a VST 2.4 plug-in (.so on Linux, .dll on Windows) or,\n"
           "in the Linux build, an LV2 plug-in at each file's sample rate, and reports levels,\n"
           "loudness, gain reduction and speed. PLUGIN is a VST 2.4 plug-in file, an LV2\n"
           "plug-in's URI (anything with :// or urn:, looked up in LV2_PATH or lilv's default\n"
           "folders) or an LV2 bundle folder (its first plug-in).\n"
           "\n"
           "Setting up the plug-in (applied in this order):\n"
           "  --state FILE        load a saved state chunk, as a host project does\n"
           "  --bank FILE.jrb     load a bank file (every program; program 0 becomes current)\n"
           "  --program N|NAME    select a program by index or by name; LV2: a preset by\n"
           "                      index or by label\n"
           "  --preset FILE.jrq   load a preset file into the current program\n"
           "  --param NAME=VALUE  set a parameter by name or INDEX=VALUE, to a normalised\n"
           "                      value from 0 to 1 (repeatable); the display text is printed.\n"
           "                      LV2: a control input by symbol, name or index, to a value\n"
           "                      in the port's own unit (--list shows the ranges)\n"
           "  --save-state FILE   write the plug-in's state chunk after the setup\n"
           "                      (--state, --bank, --preset, --save-state: VST 2.4 only)\n"
           "  --list              show the plug-in's identity, parameters and programs\n"
           "\n"
           "Processing:\n"
           "  --block N           frames per process call, 1 to 1048576 (default 512)\n"
           "  --double            process in double precision (VST 2.4 plug-ins that can)\n"
           "  --compensate        remove the plug-in's reported latency: the output lines up\n"
           "                      with the input and has its length\n"
           "  -o OUTDIR           batch: write OUTDIR/NAME.wav for every INPUT\n"
           "  -j N                batch: render N files in parallel (default 1)\n"
           "\n"
           "Loudness targeting (Linux build):\n"
           "  --target-lufs X     find the value of the --adjust parameter that brings the\n"
           "                      output to X LUFS integrated (within 0.2 LU), by bisection\n"
           "                      over the parameter's range; writes the render made with it\n"
           "  --adjust NAME       the parameter to search, by name or index (e.g. Drive);\n"
           "                      loudness must rise with it\n"
           "\n"
           "Reporting:\n"
           "  -q, --quiet         no progress bar (it is only shown on a terminal anyway) and\n"
           "                      no line per render of a loudness search\n"
           "  --json FILE         write the summaries as JSON\n"
           "  --plot FILE.png     draw input and output level, their short-term loudness and\n"
           "                      the gain reduction over time; in batch mode a folder for\n"
           "                      one NAME.png per input\n"
           "  --plot-size WxH     size of the plot in pixels (default 1200x600)\n"
           "  -h, --help          show this text\n"
           "\n"
           "Any format libsndfile reads is accepted (WAV only in the Windows build). A mono\n"
           "file feeds both plug-in inputs, a file with more channels its first two. The\n"
           "output is a stereo 32-bit float WAV at the input's rate, so overs are kept.\n"
           "Gain reduction is measured from outside, over 20 ms windows: how far the output\n"
           "falls below the plug-in's own render of the same file 50 dB quieter (too quiet\n"
           "for any dynamics to act), which a second instance, set up the same, renders.\n"
           "Loudness (LUFS, LU) and true peak (dBTP) follow ITU-R BS.1770 and EBU R128, as\n"
           "libebur128 measures them; the Windows build does not measure them.\n"
           "\n"
           "Exit status: 0 on success, 1 when anything fails, 2 on bad usage.\n";
}

} // namespace jrq::render
