// Renders a list of files, each through its own plug-in instance, on up to -j threads,
// while the calling thread keeps the progress bar moving.
#pragma once

#include "ProgressBar.h"
#include "RenderOptions.h"
#include "RenderReport.h"
#include "Renderer.h"

#include <vector>

namespace jrq::render {

class BatchRunner {
public:
    BatchRunner(const RenderOptions& renderOptions, PluginFactory& pluginFactory)
        : options(renderOptions), factory(pluginFactory)
    {
    }

    // One report per job, in the jobs' order; a failed file does not stop the others.
    std::vector<FileReport> run(const std::vector<RenderJob>& jobs, ProgressBar& bar);

private:
    const RenderOptions& options;
    PluginFactory& factory;
};

} // namespace jrq::render
