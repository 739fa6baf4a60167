/*
 * Prints --list for a VST 2.4 plug-in through its dispatcher: identity rows, then every parameter,
 * then every program. Program names and the current program come from the PluginQueries helpers.
 * Those helpers read a plug-in's own chunk bank when it has one.
 */
#include "PluginListing.h"

#include "PluginQueries.h"

#include <iomanip>
#include <string>
#include <vector>

namespace jrq::render {

namespace {

std::string flagNames(int32_t flags)
{
    struct Flag {
        int32_t bit;
        const char* name;
    };
    // Only these flags are named; other set bits are left out, and "none" shows when none of these
    // is set.
    static constexpr Flag kFlags[] = {
        {vst2::effFlagsHasEditor, "editor"},
        {vst2::effFlagsCanReplacing, "replacing"},
        {vst2::effFlagsCanDoubleReplacing, "double"},
        {vst2::effFlagsProgramChunks, "program-chunks"},
        {vst2::effFlagsIsSynth, "synth"},
        {vst2::effFlagsNoSoundInStop, "no-sound-in-stop"},
    };
    std::string names;
    for (const Flag& flag : kFlags)
        if ((flags & flag.bit) != 0) {
            if (!names.empty())
                names += ' ';
            names += flag.name;
        }
    return names.empty() ? "none" : names;
}

// Pads the label to 12 columns so that the values line up.
void row(std::ostream& out, const char* label, const std::string& value)
{
    out << std::left << std::setw(12) << label << value << "\n";
}

} // namespace

void PluginListing::print(host::PluginInstance& instance, float sampleRate, std::ostream& out)
{
    printIdentity(instance, sampleRate, out);
    printParameters(instance, out);
    printPrograms(instance, out);
}

void PluginListing::printIdentity(host::PluginInstance& instance, float sampleRate,
                                  std::ostream& out)
{
    const vst2::AEffect& effect = *instance.effect();
    row(out, "name:", trimmed(instance.effectName()));
    row(out, "vendor:", trimmed(instance.vendorString()));
    row(out, "product:", trimmed(instance.productString()));
    row(out, "unique ID:", uniqueIdText(effect.uniqueID));
    // effect.version is read from the plug-in's structure; the vendor and VST versions are asked
    // through the dispatcher.
    row(out, "version:",
        std::to_string(effect.version) + " (vendor version " +
            std::to_string(instance.dispatch(vst2::effGetVendorVersion)) + ", VST " +
            std::to_string(instance.dispatch(vst2::effGetVstVersion)) + ")");
    row(out, "audio:",
        std::to_string(effect.numInputs) + " in, " + std::to_string(effect.numOutputs) + " out");
    // initialDelay as the plug-in reports it at this moment; the rate is shown truncated to whole
    // hertz.
    row(out, "latency:",
        std::to_string(effect.initialDelay) + " frames at " +
            std::to_string(static_cast<int>(sampleRate)) + " Hz");
    row(out, "flags:", flagNames(effect.flags));
}

void PluginListing::printParameters(host::PluginInstance& instance, std::ostream& out)
{
    // A negative parameter count is listed as no parameters.
    const int32_t count = std::max(instance.effect()->numParams, 0);
    out << "\nparameters (" << count << "): index, name, display text, label\n";
    for (int32_t i = 0; i < count; ++i) {
        // Each text is trimmed so that padding inside the plug-in's strings does not break the
        // columns.
        out << std::right << std::setw(5) << i << "  " << std::left << std::setw(16)
            << trimmed(instance.paramName(i)) << " " << std::setw(14)
            << trimmed(instance.paramDisplay(i)) << " " << trimmed(instance.paramLabel(i));
        out << "\n";
    }
}

void PluginListing::printPrograms(host::PluginInstance& instance, std::ostream& out)
{
    const std::vector<std::string> names = programNames(instance);
    const int32_t current = currentProgram(instance);
    // current is -1 when the plug-in's own bank names no program.
    out << "\nprograms (" << names.size() << ", current " << current << "):\n";
    for (size_t i = 0; i < names.size(); ++i)
        out << std::right << std::setw(5) << i << "  " << trimmed(names[i]) << "\n";
}

} // namespace jrq::render
