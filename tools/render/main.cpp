// jrq-render: renders audio files through a VST 2.4 or an LV2 plug-in. See
// CommandLine::usage().
#include "BatchRunner.h"
#include "CommandLine.h"
#include "Files.h"
#ifdef JRQ_RENDER_HAS_LOUDNESS
#include "LoudnessSearch.h"
#endif
#include "PluginFactory.h"
#include "ProgressBar.h"
#include "RenderReport.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

using namespace jrq::render;
namespace fs = std::filesystem;

// The rate the plug-in is set up and listed at before any file (with its own rate) is read.
constexpr float kSetupSampleRate = 48000;

// Prints the reason to standard error with the program's prefix and returns 1, so callers can
// return it directly or store it as the exit status.
int failure(const std::string& reason)
{
    std::cerr << "jrq-render: " << reason << "\n";
    return 1;
}

bool makeFolder(const std::string& folder, std::string& error)
{
    std::error_code code;
    fs::create_directories(folder, code);
    // The code from create_directories is not acted on; the directory test decides instead, so a
    // folder that already exists counts as success.
    if (!fs::is_directory(folder, code)) {
        error = "cannot create the folder " + folder;
        return false;
    }
    return true;
}

// One job per input: the named output, or OUTDIR/NAME.wav in batch mode.
bool makeJobs(const RenderOptions& options, std::vector<RenderJob>& jobs, std::string& error)
{
    if (options.outputDir.empty()) {
        // Without an output folder only the first input is rendered, to the named output, and
        // plotPath is used as a file path rather than as a folder.
        jobs.push_back({options.inputs[0], options.output, options.plotPath, std::nullopt});
        return true;
    }
    if (!makeFolder(options.outputDir, error) ||
        (!options.plotPath.empty() && !makeFolder(options.plotPath, error)))
        return false;
    std::set<std::string> names;
    for (const std::string& input : options.inputs) {
        const std::string name = fs::path(input).stem().string();
        // Outputs are named by file stem, so inputs a/take.wav and b/take.flac would both map to
        // take.wav; this is rejected before any rendering starts.
        if (!names.insert(name).second) {
            error = "two inputs are named " + name + ": their outputs would overwrite each other";
            return false;
        }
        const std::string plot =
            options.plotPath.empty() ? "" : (fs::path(options.plotPath) / (name + ".png")).string();
        jobs.push_back(
            {input, (fs::path(options.outputDir) / (name + ".wav")).string(), plot, std::nullopt});
    }
    return true;
}

// Sets up one instance before any audio is touched: a bad setup fails before the first
// file, the user sees what each value means, the state is saved once, and --list shows
// the plug-in as set up.
bool setUpOnce(const RenderOptions& options, PluginFactory& factory, std::string& error)
{
    // The setup instance is created at the fixed setup rate and lives only inside this function.
    auto instance = factory.create(kSetupSampleRate, options.blockSize, error);
    if (!instance) {
        error = options.plugin + ": " + error;
        return false;
    }
    std::vector<std::string> notes;
    if (!instance->setUp(options.setup, notes, error))
        return false;
    for (const std::string& note : notes)
        std::cout << note << "\n";
    if (options.list) {
        // Listing prepares the instance first, at the setup rate and in single precision.
        instance->prepare(kSetupSampleRate, options.blockSize, false);
        instance->list(kSetupSampleRate, std::cout);
    }
    return true;
}

bool writeJson(const std::string& path, const std::vector<FileReport>& reports, std::string& error)
{
    std::ostringstream json;
    RenderReport::writeJson(reports, json);
    const std::string text = json.str();
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    // The JSON text is handed to writeFileBytes as raw bytes.
    return writeFileBytes(path, {bytes, bytes + text.size()}, error);
}

std::vector<FileReport> render(const RenderOptions& options, PluginFactory& factory,
                               const std::vector<RenderJob>& jobs)
{
#ifdef JRQ_RENDER_HAS_LOUDNESS
    if (options.targetLufs) // one job: the command line allows no batch
        return {LoudnessSearch(options, factory, options.quiet ? nullptr : &std::cerr)
                    .run(jobs.front())};
#endif
    // The bar draws only when not quiet and standard error is a terminal.
    ProgressBar bar(std::cerr, !options.quiet && ProgressBar::standardErrorIsTerminal());
    return BatchRunner(options, factory).run(jobs, bar);
}

int run(const RenderOptions& options)
{
    std::string error;
    auto factory = PluginFactory::open(options.plugin, error);
    if (!factory)
        return failure(error);
    if (!setUpOnce(options, *factory, error))
        return failure(error);
    if (options.inputs.empty()) // --list, or only --save-state
        return 0;
    std::vector<RenderJob> jobs;
    if (!makeJobs(options, jobs, error))
        return failure(error);

    const std::vector<FileReport> reports = render(options, *factory, jobs);
    // Every report is handled: successes print their text, and any failed file sets the exit
    // status to 1 while the remaining reports still print.
    int status = 0;
    for (const FileReport& report : reports) {
        if (report.ok)
            RenderReport::printText(report, std::cout);
        else
            status = failure(report.error);
    }
    // A failed JSON write also sets status 1, and only after all reports have been shown.
    if (!options.jsonFile.empty() && !writeJson(options.jsonFile, reports, error))
        status = failure(error);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // Only the arguments after the program name go to the parser, as a span over argv.
    const auto command = CommandLine::parse({argv + 1, static_cast<size_t>(argc - 1)});
    if (command.action == CommandLine::Action::Help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    if (command.action == CommandLine::Action::UsageError) {
        // Usage errors exit with 2, kept apart from the 1 that failures in run return.
        std::cerr << "jrq-render: " << command.error << " (jrq-render --help shows the usage)\n";
        return 2;
    }
    // Any exception escaping run becomes an ordinary failure exit of 1, with its message when it
    // is a std::exception.
    try {
        return run(command.options);
    } catch (const std::exception& e) {
        return failure(e.what());
    } catch (...) {
        return failure("unexpected failure");
    }
}
