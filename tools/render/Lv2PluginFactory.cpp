/*
 * Builds the LV2 factory. open makes a fresh world, find picks one plug-in from a URI or a bundle
 * folder, and checkAudio refuses it unless it has audio ports both ways. create then makes each
 * instance from that plug-in. The factory owns the world every instance refers to, so it must
 * outlive the plug-ins it creates.
 */
#include "Lv2PluginFactory.h"

#include "Lv2RenderPlugin.h"
#include "lv2host/Lv2Instance.h"

#include <algorithm>

namespace jrq::render {

std::unique_ptr<PluginFactory> Lv2PluginFactory::open(const std::string& name, std::string& error)
{
    std::unique_ptr<Lv2PluginFactory> factory(
        new Lv2PluginFactory(std::make_unique<lv2host::Lv2World>()));
    // The order matters: checkAudio reads plugin_, which only a successful find sets.
    if (!factory->find(name, error) || !factory->checkAudio(error))
        return nullptr;
    return factory;
}

Lv2PluginFactory::Lv2PluginFactory(std::unique_ptr<lv2host::Lv2World> world)
    : world_(std::move(world))
{
}

bool Lv2PluginFactory::find(const std::string& name, std::string& error)
{
    // The same URI test as PluginFactory::namesLv2, so a name taken for a URI there is looked up
    // as one here; anything else is treated as a bundle folder.
    if (name.find("://") != std::string::npos || name.rfind("urn:", 0) == 0) {
        plugin_ = world_->plugin(name);
        if (!plugin_)
            error = "no installed LV2 plug-in has the URI " + name +
                    " (lv2ls lists them; LV2_PATH names the folders searched)";
        return plugin_ != nullptr;
    }
    const std::vector<const LilvPlugin*> plugins = world_->bundlePlugins(name, error);
    if (plugins.empty())
        return false;
    // A bundle holding several plug-ins yields only its first.
    plugin_ = plugins.front();
    return true;
}

// The renderer feeds a stereo file to the first two inputs (its average to a single one)
// and takes the first two outputs; it needs one of each at least.
bool Lv2PluginFactory::checkAudio(std::string& error) const
{
    const std::vector<lv2host::Lv2Port> ports = lv2host::describePorts(*world_, plugin_);
    // Counts the audio ports of one direction; control and other ports are ignored.
    const auto count = [&ports](bool input) {
        return std::count_if(ports.begin(), ports.end(), [input](const lv2host::Lv2Port& p) {
            return p.kind == lv2host::Lv2Port::Kind::audio && p.input == input;
        });
    };
    const auto inputs = count(true);
    const auto outputs = count(false);
    // One input and one output suffice; a plug-in lacking either side fails, and both counts go
    // into the message.
    if (inputs > 0 && outputs > 0)
        return true;
    error = std::string(lilv_node_as_uri(lilv_plugin_get_uri(plugin_))) +
            " cannot process a stereo file: it has " + std::to_string(inputs) +
            " audio inputs and " + std::to_string(outputs) + " audio outputs";
    return false;
}

std::unique_ptr<RenderPlugin> Lv2PluginFactory::create(double sampleRate, int32_t blockSize,
                                                       std::string& error)
{
    // The instance is made for this sample rate and maximum block size, which is why the renderer
    // asks for a new one per file.
    auto instance = lv2host::Lv2Instance::create(*world_, plugin_, sampleRate,
                                                 static_cast<uint32_t>(blockSize), error);
    if (!instance)
        return nullptr;
    return std::make_unique<Lv2RenderPlugin>(*world_, std::move(instance));
}

} // namespace jrq::render
