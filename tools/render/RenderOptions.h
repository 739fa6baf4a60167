// What one run of jrq-render does, as read from its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jrq::render {

// A parameter to set, as the user named it: by index or by name (or an LV2 port's symbol),
// to a value in the plug-in's terms: normalised for a VST 2.4 plug-in, in the port's own
// unit for an LV2 plug-in.
struct ParameterSetting {
    std::string parameter; // an index ("4") or a name ("Drive")
    std::string value;     // checked when the plug-in is there
    // The value is a share of the parameter's range from 0 to 1 whatever the format: what a
    // loudness search tries.
    bool normalised = false;
};

// How the plug-in is set up before anything is processed, in the order a project loads:
// the saved state, a bank, the program, a preset into that program, then single parameters.
struct PluginSetupOptions {
    std::string stateFile;
    std::string bankFile;
    std::string program; // an index or a program name
    std::string presetFile;
    std::vector<ParameterSetting> parameters;
    std::string saveStateFile; // written after the setup
};

struct RenderOptions {
    std::string plugin;
    std::vector<std::string> inputs;
    std::string output;    // one input: the output file
    std::string outputDir; // -o: one output per input in this folder
    bool list = false;
    PluginSetupOptions setup;
    int32_t blockSize = 512;
    bool doublePrecision = false;
    bool compensate = false;
    bool quiet = false;
    std::string jsonFile;
    std::string plotPath; // one input: the PNG; batch: the folder of one PNG per input
    int plotWidth = 1200;
    int plotHeight = 600;
    int jobs = 1;
    // Loudness targeting: the value of the parameter `adjust` that brings the output to
    // this integrated loudness.
    std::optional<double> targetLufs;
    std::string adjust;
};

} // namespace jrq::render
