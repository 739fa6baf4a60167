// Loudness targeting: finds the value of one plug-in parameter (a limiter's drive, say)
// that brings the output to an integrated loudness, by bisection over the parameter's
// normalised range, and writes the render made with that value.
#pragma once

#include "RenderOptions.h"
#include "RenderReport.h"
#include "Renderer.h"

#include <atomic>
#include <memory>
#include <optional>
#include <ostream>

namespace jrq::render {

class LoudnessSearch {
public:
    // Close enough to the target: the smallest step loudness meters show is 0.1 LU.
    static constexpr double kToleranceLu = 0.2;
    // Renders after the two ends of the range: the step shrinks to 2^-14 of the range,
    // far finer than any parameter's effect on loudness needs.
    static constexpr int kMaxBisections = 14;

    // progress: one line per render; null for none.
    LoudnessSearch(const RenderOptions& renderOptions, PluginFactory& pluginFactory,
                   std::ostream* progressLines)
        : options(renderOptions), factory(pluginFactory), progressOut(progressLines)
    {
    }

    // The report of the written render, its figures measured on it. Fails (writing
    // nothing) when a render fails, when the loudness does not rise with the parameter,
    // and when the target is out of reach, naming the closest value then.
    FileReport run(const RenderJob& job);

private:
    struct Trial {
        std::unique_ptr<Renderer> renderer;
        FileReport report;

        double lufs() const;
    };

    Trial render(const RenderJob& job, double value);
    bool reached(const Trial& trial) const;
    // Keeps the trial nearer the target.
    static void keepCloser(std::optional<Trial>& best, Trial trial, double target);
    FileReport finish(Trial& trial);
    FileReport outOfReach(const Trial& closest) const;
    FileReport failed(FileReport report, std::string reason) const;
    std::string valueText(const FileReport& report) const;

    const RenderOptions& options;
    PluginFactory& factory;
    std::ostream* progressOut;
    std::atomic<int> progress{0};
    int renders = 0;
};

} // namespace jrq::render
