// VST 2.4 plug-in instances from one loaded plug-in file.
#pragma once

#include "PluginFactory.h"
#include "host/PluginLibrary.h"

#include <memory>
#include <string>

namespace jrq::render {

class VstPluginFactory : public PluginFactory {
public:
    // Loads the file; null with the reason in error when it is no VST 2.4 plug-in.
    static std::unique_ptr<PluginFactory> open(const std::string& path, std::string& error);

    std::unique_ptr<RenderPlugin> create(double sampleRate, int32_t blockSize,
                                         std::string& error) override;

private:
    explicit VstPluginFactory(std::unique_ptr<host::PluginLibrary> library)
        : library_(std::move(library))
    {
    }

    std::unique_ptr<host::PluginLibrary> library_;
};

} // namespace jrq::render
