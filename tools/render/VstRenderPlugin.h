// A VST 2.4 plug-in instance as the renderer drives it: the setup through PluginSetup, the
// questions through PluginQueries, the listing through PluginListing.
#pragma once

#include "RenderPlugin.h"
#include "host/PluginInstance.h"

#include <memory>

namespace jrq::render {

class VstRenderPlugin : public RenderPlugin {
public:
    // The instance is taken over by move, so this object alone owns it and it is destroyed with
    // it.
    explicit VstRenderPlugin(std::unique_ptr<host::PluginInstance> instance)
        : instance_(std::move(instance))
    {
    }

    bool setUp(const PluginSetupOptions& setup, std::vector<std::string>& notes,
               std::string& error) override;
    std::string name() override;
    // A VST instance answers with an empty URI.
    std::string uri() override { return {}; }
    std::string programName() override;
    std::optional<AdjustedParameter> parameter(const std::string& text) override;

    // Channel counts come straight from the AEffect header as the plug-in filled it in.
    int32_t numInputs() override { return instance_->effect()->numInputs; }
    int32_t numOutputs() override { return instance_->effect()->numOutputs; }
    bool canProcessDouble() override;
    void prepare(double sampleRate, int32_t blockSize, bool doublePrecision) override;
    void suspend() override { instance_->suspend(); }
    bool process(std::span<const float* const> inputs, std::span<float* const> outputs,
                 int64_t frames, int32_t blockSize) override;
    bool processDouble(std::span<const double* const> inputs, std::span<double* const> outputs,
                       int64_t frames, int32_t blockSize) override;
    // Latency is the AEffect initialDelay, taken as the plug-in states it.
    int32_t latency() override { return instance_->effect()->initialDelay; }
    // Errors are those recorded by the instance; this class keeps no error state of its own.
    std::string error() override { return instance_->error(); }

    void list(double sampleRate, std::ostream& out) override;

private:
    // Dereferenced without a check, so the constructor must be given a non-null instance.
    std::unique_ptr<host::PluginInstance> instance_;
};

} // namespace jrq::render
