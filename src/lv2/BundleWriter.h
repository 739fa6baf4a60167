// Writes the Turtle files of one plug-in's bundle: manifest.ttl (the plug-in, its editor and
// its presets, with the binary), the plug-in's description (ports, units, ranges, positions,
// latency, state, the editor's features) and presets.ttl (the factory programs).
#pragma once

#include "lv2/ControlPort.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace jrq::lv2 {

struct PluginIdentity {
    std::string uri;
    std::string uiUri; // the plug-in's editor, an X11 UI in the same binary
    std::string name;
    std::string binary;      // the shared library's file name in the bundle
    std::string description; // the plug-in's .ttl in the bundle
    std::string pluginClass; // an lv2: class such as CompressorPlugin
    int minorVersion;
    int microVersion;
};

class BundleWriter {
public:
    BundleWriter(PluginIdentity identity, std::vector<ControlPort> ports,
                 std::vector<PresetValues> presets, int32_t largestLatency);

    void writeManifest(std::ostream& out) const;
    void writeDescription(std::ostream& out) const;
    void writePresets(std::ostream& out) const;

    // Where each preset lives; stable as long as the bank's order is.
    std::string presetUri(std::size_t program) const;
    // A number as a Turtle literal that reads back as the same single-precision value.
    static std::string literal(double value);
    // A string literal with quotes and backslashes escaped.
    static std::string quoted(const std::string& text);

    // Audio and latency ports come first; control port n has index kFirstControl + n.
    static constexpr uint32_t kFirstControl = 5;

private:
    void writeControl(std::ostream& out, const ControlPort& port, uint32_t index) const;
    void writeEditor(std::ostream& out) const;

    PluginIdentity identity;
    std::vector<ControlPort> ports;
    std::vector<PresetValues> presets;
    int32_t largestLatency;
};

} // namespace jrq::lv2
