// What --list prints: the plug-in's identity, every parameter with its current display
// text, and every program name.
#pragma once

#include "host/PluginInstance.h"

#include <ostream>

namespace jrq::render {

class PluginListing {
public:
    // The instance should be resumed, so that the latency it reports is the one it runs with.
    static void print(host::PluginInstance& instance, float sampleRate, std::ostream& out);

private:
    static void printIdentity(host::PluginInstance& instance, float sampleRate, std::ostream& out);
    static void printParameters(host::PluginInstance& instance, std::ostream& out);
    static void printPrograms(host::PluginInstance& instance, std::ostream& out);
};

} // namespace jrq::render
