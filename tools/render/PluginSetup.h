// Sets a hosted plug-in up as the user asked before anything is processed: a saved state,
// a bank, a program, a preset, single parameters; and saves the resulting state.
#pragma once

#include "RenderOptions.h"
#include "host/PluginInstance.h"

#include <string>
#include <vector>

namespace jrq::render {

class PluginSetup {
public:
    explicit PluginSetup(host::PluginInstance& hosted) : instance(hosted) {}

    // Applies every step in the order of PluginSetupOptions and saves the state when asked.
    // Stops at the first failure with a one-line reason in error().
    bool apply(const PluginSetupOptions& options);

    // What the steps did, one line each, e.g. "program 3: Mix First Aid 2" or
    // "parameter 4 Drive = 0.8: 9.60 dB", so the user sees what a value means.
    const std::vector<std::string>& notes() const { return notes_; }
    const std::string& error() const { return error_; }

private:
    bool loadState(const std::string& path);
    bool saveState(const std::string& path);
    bool selectProgram(const std::string& program);
    bool setParameter(const ParameterSetting& setting);
    bool fail(std::string reason);

    host::PluginInstance& instance;
    std::vector<std::string> notes_;
    std::string error_;
};

} // namespace jrq::render
