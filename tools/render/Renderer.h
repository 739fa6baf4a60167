// Renders an audio file through a plug-in: reads the file, hosts the plug-in at the file's
// sample rate, processes everything in blocks and writes the result.
#pragma once

#include "RenderOptions.h"
#include "SoundFile.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace jrq::render {

struct RenderSummary {
    std::string pluginName;
    int sampleRate = 0;
    int64_t frames = 0;
    int32_t blockSize = 0;
    int64_t blocks = 0;
    // AEffect::initialDelay once resumed, and after processing: many plug-ins settle their
    // latency only in the first process call (and tell the host with audioMasterIOChanged).
    int32_t latencyAtResume = 0;
    int32_t latency = 0;
    bool doublePrecision = false;
};

class Renderer {
public:
    explicit Renderer(RenderOptions options);

    // Returns false with the reason in error().
    bool run();
    const std::string& error() const { return error_; }
    const RenderSummary& summary() const { return summary_; }
    void printSummary(std::ostream& out) const;

private:
    bool readInput();
    bool loadPlugin();
    bool process();
    template <typename Sample> bool processAs();
    bool writeOutput();
    bool fail(std::string reason);

    RenderOptions options_;
    StereoAudio input_;
    StereoAudio output_;
    // The library outlives the instance: members are destroyed in reverse order.
    std::unique_ptr<host::PluginLibrary> library_;
    std::unique_ptr<host::PluginInstance> instance_;
    RenderSummary summary_;
    std::string error_;
};

} // namespace jrq::render
