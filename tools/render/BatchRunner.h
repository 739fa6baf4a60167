// Renders a list of files, each through its own plug-in instance, on up to -j threads,
// while the calling thread keeps the progress bar moving.
#pragma once

#include "ProgressBar.h"
#include "RenderOptions.h"
#include "RenderReport.h"
#include "Renderer.h"
#include "host/PluginLibrary.h"

#include <vector>

namespace jrq::render {

class BatchRunner {
public:
    BatchRunner(const RenderOptions& renderOptions, host::PluginLibrary& pluginLibrary)
        : options(renderOptions), library(pluginLibrary)
    {
    }

    // One report per job, in the jobs' order; a failed file does not stop the others.
    std::vector<FileReport> run(const std::vector<RenderJob>& jobs, ProgressBar& bar);

private:
    const RenderOptions& options;
    host::PluginLibrary& library;
};

} // namespace jrq::render
