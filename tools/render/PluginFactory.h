// Where the renderer's plug-in instances come from: a VST 2.4 plug-in file, or an LV2
// plug-in named by its URI or by its bundle folder.
#pragma once

#include "RenderPlugin.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jrq::render {

// create() is called by one thread at a time (the renderer's workers take turns); the
// instances it makes may then run on several threads at once.
class PluginFactory {
public:
    // What the user named: an LV2 plug-in's URI (anything with "://", or "urn:..."), an LV2
    // bundle folder (its first plug-in), or else a VST 2.4 plug-in file. Null, with a
    // one-line reason in error, when it names no plug-in this program can render through.
    static std::unique_ptr<PluginFactory> open(const std::string& name, std::string& error);
    // Whether open() takes the name for an LV2 plug-in.
    static bool namesLv2(const std::string& name);

    virtual ~PluginFactory() = default;
    // A new instance for a file at sampleRate in blocks of at most blockSize frames. Null,
    // with the reason in error.
    virtual std::unique_ptr<RenderPlugin> create(double sampleRate, int32_t blockSize,
                                                 std::string& error) = 0;
};

} // namespace jrq::render
