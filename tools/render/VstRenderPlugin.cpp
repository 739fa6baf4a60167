/*
 * Adapts a host::PluginInstance to the RenderPlugin interface: methods forward to the instance or
 * to the PluginSetup, PluginQueries and PluginListing helpers, adding only the name fallback, the
 * parameter lookup and the double-precision check.
 */
#include "VstRenderPlugin.h"

#include "PluginListing.h"
#include "PluginQueries.h"
#include "PluginSetup.h"

namespace jrq::render {

bool VstRenderPlugin::setUp(const PluginSetupOptions& setup, std::vector<std::string>& notes,
                            std::string& error)
{
    PluginSetup setter(*instance_);
    const bool applied = setter.apply(setup);
    // The setter's notes are copied out whether or not the setup applied, so the caller can show
    // what was set before a failure.
    notes.insert(notes.end(), setter.notes().begin(), setter.notes().end());
    if (!applied)
        error = setter.error();
    return applied;
}

std::string VstRenderPlugin::name()
{
    const std::string effectName = trimmed(instance_->effectName());
    // An effect name that is empty after trimming falls back to the trimmed product string.
    return effectName.empty() ? trimmed(instance_->productString()) : effectName;
}

std::string VstRenderPlugin::programName()
{
    return currentProgramName(*instance_);
}

std::optional<AdjustedParameter> VstRenderPlugin::parameter(const std::string& text)
{
    std::string error;
    const auto index = findParameter(*instance_, text, error);
    // The lookup's error text is dropped; a parameter that cannot be found is reported only as an
    // empty result.
    if (!index)
        return std::nullopt;
    return AdjustedParameter{trimmed(instance_->paramName(*index)), instance_->getParameter(*index),
                             parameterDisplay(*instance_, *index)};
}

bool VstRenderPlugin::canProcessDouble()
{
    // Double processing needs both the advertised flag and a non-null processDoubleReplacing
    // callback.
    const vst2::AEffect& effect = *instance_->effect();
    return (effect.flags & vst2::effFlagsCanDoubleReplacing) != 0 &&
           effect.processDoubleReplacing != nullptr;
}

void VstRenderPlugin::prepare(double sampleRate, int32_t blockSize, bool doublePrecision)
{
    instance_->prepare(static_cast<float>(sampleRate), blockSize, doublePrecision);
}

bool VstRenderPlugin::process(std::span<const float* const> inputs, std::span<float* const> outputs,
                              int64_t frames, int32_t blockSize)
{
    return instance_->process(inputs, outputs, frames, blockSize);
}

bool VstRenderPlugin::processDouble(std::span<const double* const> inputs,
                                    std::span<double* const> outputs, int64_t frames,
                                    int32_t blockSize)
{
    return instance_->processDouble(inputs, outputs, frames, blockSize);
}

void VstRenderPlugin::list(double sampleRate, std::ostream& out)
{
    PluginListing::print(*instance_, static_cast<float>(sampleRate), out);
}

} // namespace jrq::render
