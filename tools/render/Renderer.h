// Renders one audio file through its own instance of a plug-in: reads the file, hosts the
// plug-in at the file's rate, sets it up, processes everything in blocks (timing the
// plug-in's calls), removes the latency when asked, measures the levels and writes the
// output and the plot. Nothing is written unless everything before it succeeded.
#pragma once

#include "PluginFactory.h"
#include "RenderOptions.h"
#include "RenderPlugin.h"
#include "RenderReport.h"
#include "SignalLevels.h"
#include "SoundFile.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace jrq::render {

struct RenderJob {
    std::string input;
    std::string output;
    std::string plot; // empty: no plot
    // Set after the user's setup, and reported: the value a loudness search tries.
    std::optional<ParameterSetting> adjust;
};

class Renderer {
public:
    // progress receives the share of the file processed so far, in thousandths; it may be
    // read from another thread while run() works.
    Renderer(const RenderOptions& options, PluginFactory& factory, RenderJob job,
             std::atomic<int>& progress);

    // Renders, measures and writes. Never throws; a failure is in the report with its
    // reason.
    FileReport run();
    // The same in two steps, for a search that renders several times and writes only the
    // render it chooses: renderOnly() writes nothing, write() then writes its output.
    FileReport renderOnly();
    FileReport write();

private:
    // Runs one step, turning an exception into a failed report, and closes the plug-in.
    void guarded(bool (Renderer::*step)());
    bool render();
    bool readInput();
    // A new instance set up as asked; null after a failure. describe: take the plug-in's
    // and the program's names for the report.
    std::unique_ptr<RenderPlugin> createPlugin(bool describe);
    // The plug-in's and the program's names and the adjusted parameter, for the report.
    void describePlugin(RenderPlugin& plugin);
    template <typename Sample> bool process();
    // Renders source through the plug-in into result (stereo, source's length). measured:
    // the pass the user asked for, timed, counted for the progress and reported.
    template <typename Sample>
    bool renderPass(RenderPlugin& plugin, const StereoAudio& source, bool measured, bool compensate,
                    StereoAudio& result);
    template <typename Sample>
    bool processSegments(RenderPlugin& plugin, std::vector<std::vector<Sample>>& inputs,
                         std::vector<std::vector<Sample>>& outputs, bool measured);
    bool measure();
    bool writeFiles();
    void closePlugin();
    static std::mutex& lifecycleMutex();
    bool fail(std::string reason);

    const RenderOptions& options;
    PluginFactory& factory;
    RenderJob job;
    std::atomic<int>& progress;
    StereoAudio input;
    StereoAudio output;
    StereoAudio reference; // the quiet render, aligned with the input and scaled back up
    std::unique_ptr<RenderPlugin> instance;
    std::optional<LevelTimeline> timeline;
    FileReport report;
};

} // namespace jrq::render
