// LV2 plug-in instances of one plug-in, found in the world of installed bundles (LV2_PATH,
// or lilv's default folders) by its URI, or in a bundle folder the user names.
#pragma once

#include "PluginFactory.h"
#include "lv2host/Lv2World.h"

#include <memory>
#include <string>

namespace jrq::render {

class Lv2PluginFactory : public PluginFactory {
public:
    // Null, with the reason in error, for a URI no installed plug-in has, a folder that is
    // no bundle or holds no plug-in, and a plug-in that has no audio input or no audio
    // output (a stereo file cannot go through it).
    static std::unique_ptr<PluginFactory> open(const std::string& name, std::string& error);

    std::unique_ptr<RenderPlugin> create(double sampleRate, int32_t blockSize,
                                         std::string& error) override;

private:
    explicit Lv2PluginFactory(std::unique_ptr<lv2host::Lv2World> world);
    bool find(const std::string& name, std::string& error);
    bool checkAudio(std::string& error) const;

    std::unique_ptr<lv2host::Lv2World> world_;
    const LilvPlugin* plugin_ = nullptr;
};

} // namespace jrq::render
