// An LV2 plug-in instance as the renderer drives it. Parameters are its control inputs,
// found by symbol, name or index (the n-th control input), set in the port's own unit;
// programs are its presets, found by label or index; the latency is its latency port.
#pragma once

#include "RenderPlugin.h"
#include "lv2host/Lv2Instance.h"
#include "lv2host/Lv2World.h"

#include <memory>

namespace jrq::render {

class Lv2RenderPlugin : public RenderPlugin {
public:
    // The world must outlive the plug-in.
    Lv2RenderPlugin(lv2host::Lv2World& world, std::unique_ptr<lv2host::Lv2Instance> instance);

    bool setUp(const PluginSetupOptions& setup, std::vector<std::string>& notes,
               std::string& error) override;
    std::string name() override;
    std::string uri() override;
    std::string programName() override { return presetLabel_; }
    std::optional<AdjustedParameter> parameter(const std::string& text) override;

    int32_t numInputs() override { return static_cast<int32_t>(instance_->audioInputs()); }
    int32_t numOutputs() override { return static_cast<int32_t>(instance_->audioOutputs()); }
    bool canProcessDouble() override { return false; } // LV2 audio is single precision
    void prepare(double sampleRate, int32_t blockSize, bool doublePrecision) override;
    void suspend() override { instance_->deactivate(); }
    bool process(std::span<const float* const> inputs, std::span<float* const> outputs,
                 int64_t frames, int32_t blockSize) override;
    bool processDouble(std::span<const double* const> inputs, std::span<double* const> outputs,
                       int64_t frames, int32_t blockSize) override;
    int32_t latency() override;
    std::string error() override { return error_; }

    void list(double sampleRate, std::ostream& out) override;

private:
    // The control inputs, in the order of their ports: what a parameter index counts.
    std::vector<const lv2host::Lv2Port*> controlInputs() const;
    const lv2host::Lv2Port* findControl(const std::string& text, std::string& error) const;
    bool loadPreset(const std::string& text, std::vector<std::string>& notes, std::string& error);
    bool setParameter(const ParameterSetting& setting, std::vector<std::string>& notes,
                      std::string& error);
    bool fail(std::string reason);

    lv2host::Lv2World& world_;
    std::unique_ptr<lv2host::Lv2Instance> instance_;
    std::string presetLabel_;
    std::string error_;
};

} // namespace jrq::render
