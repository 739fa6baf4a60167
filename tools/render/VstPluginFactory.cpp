#include "VstPluginFactory.h"

#include "VstRenderPlugin.h"
#include "host/PluginInstance.h"

namespace jrq::render {

std::unique_ptr<PluginFactory> VstPluginFactory::open(const std::string& path, std::string& error)
{
    auto library = host::PluginLibrary::open(path, error);
    if (!library)
        return nullptr;
    return std::unique_ptr<PluginFactory>(new VstPluginFactory(std::move(library)));
}

// The host answers what a plug-in asking during construction should hear: the rate and
// block size it is going to get.
std::unique_ptr<RenderPlugin> VstPluginFactory::create(double sampleRate, int32_t blockSize,
                                                       std::string& error)
{
    host::HostAnswers answers;
    answers.sampleRate = static_cast<intptr_t>(sampleRate);
    answers.blockSize = blockSize;
    auto instance = host::PluginInstance::create(*library_, answers, error);
    if (!instance)
        return nullptr;
    return std::make_unique<VstRenderPlugin>(std::move(instance));
}

} // namespace jrq::render
