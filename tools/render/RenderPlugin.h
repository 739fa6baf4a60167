// One instance of a plug-in as the renderer drives it, whatever its format: set up as the
// user asked, described for the report and --list, prepared, fed audio in blocks, asked for
// its latency. VstRenderPlugin and Lv2RenderPlugin are the formats.
#pragma once

#include "RenderOptions.h"
#include "RenderReport.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace jrq::render {

class RenderPlugin {
public:
    virtual ~RenderPlugin() = default;

    // Applies the user's setup in the order of PluginSetupOptions. notes gets one line per
    // step, so the user sees what a value means; stops at the first failure with a one-line
    // reason in error.
    virtual bool setUp(const PluginSetupOptions& setup, std::vector<std::string>& notes,
                       std::string& error) = 0;

    virtual std::string name() = 0;
    // The plug-in's URI where its format names it by one (LV2); empty otherwise.
    virtual std::string uri() = 0;
    // The program or preset the setup chose; empty when it chose none the plug-in can name.
    virtual std::string programName() = 0;
    // A parameter by what the user typed, with its current value: for the report of the
    // parameter a loudness search adjusts.
    virtual std::optional<AdjustedParameter> parameter(const std::string& text) = 0;

    virtual int32_t numInputs() = 0;
    virtual int32_t numOutputs() = 0;
    virtual bool canProcessDouble() = 0;
    // Makes the plug-in ready to process from a fresh start at the rate, in blocks of at
    // most blockSize frames.
    virtual void prepare(double sampleRate, int32_t blockSize, bool doublePrecision) = 0;
    virtual void suspend() = 0;
    // Runs frames samples of every channel through the plug-in in blocks of blockSize
    // frames (the last block holds what is left): one channel per plug-in input and output.
    // False, with the reason in error(), when the arguments do not fit the plug-in.
    virtual bool process(std::span<const float* const> inputs, std::span<float* const> outputs,
                         int64_t frames, int32_t blockSize) = 0;
    virtual bool processDouble(std::span<const double* const> inputs,
                               std::span<double* const> outputs, int64_t frames,
                               int32_t blockSize) = 0;
    // Frames, as the plug-in reports them now: read it after processing, as plug-ins may
    // settle their latency only then.
    virtual int32_t latency() = 0;
    virtual std::string error() = 0;

    // What --list prints: identity, parameters with their current values, programs.
    virtual void list(double sampleRate, std::ostream& out) = 0;
};

} // namespace jrq::render
