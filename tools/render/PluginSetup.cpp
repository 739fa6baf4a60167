/*
 * Carries out the user's setup on a hosted plug-in in a fixed order (saved state, bank, program,
 * preset, single parameters, then an optional saved copy of the resulting state). Each successful
 * step appends one line to notes_, and the first failing step leaves a one-line reason in error_
 * and ends the run. When OwnStateBank can read the plug-in's chunk, state checks and program
 * changes go through that chunk; otherwise they go through the plain dispatcher, while bank and
 * preset files are handed to RecordLoader either way. fail() is the shared exit that stores the
 * reason and returns false.
 */
#include "PluginSetup.h"

#include "Files.h"
#include "OwnStateBank.h"
#include "PluginQueries.h"
#include "RecordLoader.h"
#include "presets/StateChunk.h"

#include <cmath>
#include <cstdio>

namespace jrq::render {

namespace {

// Plug-in states are kilobytes to a few megabytes; anything larger is not a state file.
constexpr std::size_t kMaxStateFile = 256u << 20;

// Accepts only a number from 0 to 1 with both ends included: "0.8" gives 0.8f, while "1.2" or
// "loud" give nothing, so setParameter can quote the typed text back to the user.
std::optional<float> normalisedValue(const std::string& text)
{
    const std::optional<double> value = numberOf(text);
    if (!value || *value < 0 || *value > 1)
        return std::nullopt;
    return static_cast<float>(*value);
}

// %g keeps six significant digits and drops trailing zeros, so 0.8f prints as "0.8" rather than
// "0.800000"; 32 characters hold any float written this way.
std::string valueText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

// The order matters: a preset goes into the program chosen just before it, and parameters come
// last so they override whatever the state, bank and preset loaded. An empty field skips its step.
bool PluginSetup::apply(const PluginSetupOptions& options)
{
    if (!options.stateFile.empty() && !loadState(options.stateFile))
        return false;
    if (!options.bankFile.empty()) {
        if (!RecordLoader(instance).loadBank(options.bankFile, error_))
            return false;
        notes_.push_back("bank " + options.bankFile + " loaded");
    }
    if (!options.program.empty() && !selectProgram(options.program))
        return false;
    if (!options.presetFile.empty()) {
        if (!RecordLoader(instance).loadPreset(options.presetFile, error_))
            return false;
        notes_.push_back("preset " + options.presetFile +
                         " loaded: " + currentProgramName(instance));
    }
    for (const ParameterSetting& setting : options.parameters)
        if (!setParameter(setting))
            return false;
    return options.saveStateFile.empty() || saveState(options.saveStateFile);
}

bool PluginSetup::loadState(const std::string& path)
{
    // readFileBytes refuses files above 256 MiB and writes its own reason into error_, so this
    // step only has to return.
    const auto bytes = readFileBytes(path, kMaxStateFile, error_);
    if (!bytes)
        return false;
    // Refused before the file's contents are looked at, since without this flag the plug-in has no
    // chunk to take.
    if ((instance.effect()->flags & vst2::effFlagsProgramChunks) == 0)
        return fail("the plug-in keeps no state chunk, so it cannot load " + path);
    if (bytes->empty())
        return fail(path + " is empty");
    // A chunk in our own layout is checked here, so that the user learns why a file does
    // not fit; other plug-ins judge their chunks themselves.
    if (const auto own = OwnStateBank::read(instance)) {
        std::vector<std::byte> copy = *bytes;
        // A throwaway bank sized like the plug-in's own; only the outcome of decoding into it is
        // used, and its programs are discarded.
        ProgramBank scratch(own->layout().numPrograms, own->layout().numParams);
        // The size must match exactly: a 1000-byte file against a 1024-byte chunk is refused here
        // with both numbers, before any decoding.
        if (copy.size() != own->layout().chunkSize())
            return fail(path + " is not a state of this plug-in: " + std::to_string(copy.size()) +
                        " bytes, its state has " + std::to_string(own->layout().chunkSize()));
        if (StateChunk(own->layout()).read(copy, scratch, nullptr).outcome !=
            StateChunk::Outcome::taken)
            return fail(path + " is a state of another plug-in or of another version");
    }
    std::vector<std::byte> chunk = *bytes; // the plug-in may keep the pointer while loading
    // The size travels in the value argument and the bytes in the pointer; only a negative return
    // counts as a refusal.
    if (instance.dispatch(vst2::effSetChunk, 0, static_cast<intptr_t>(chunk.size()), chunk.data()) <
        0)
        return fail("the plug-in rejected the state in " + path);
    notes_.push_back("state " + path + " loaded");
    return true;
}

bool PluginSetup::saveState(const std::string& path)
{
    const std::vector<std::byte> chunk = stateChunk(instance);
    // stateChunk returns empty both when the plug-in keeps no chunk and when its chunk is empty,
    // so either case ends here.
    if (chunk.empty())
        return fail("the plug-in keeps no state chunk, so there is nothing to save in " + path);
    if (!writeFileBytes(path, chunk, error_))
        return false;
    notes_.push_back("state saved to " + path + " (" + std::to_string(chunk.size()) + " bytes)");
    return true;
}

bool PluginSetup::selectProgram(const std::string& program)
{
    // findProgram writes its own reason into error_ when neither an index nor a unique name
    // matches.
    const auto index = findProgram(instance, program, error_);
    if (!index)
        return false;
    // For a plug-in in our layout, the program is changed by rewriting its whole chunk with a new
    // current index rather than through effSetProgram.
    if (auto own = OwnStateBank::read(instance)) {
        own->setCurrent(*index);
        if (!own->write(instance))
            return fail("the plug-in refused to load program " + std::to_string(*index));
    } else {
        instance.dispatch(vst2::effSetProgram, 0, *index);
    }
    // The name is read back from the plug-in after the switch, so the note shows what the plug-in
    // now reports.
    notes_.push_back("program " + std::to_string(*index) + ": " + currentProgramName(instance));
    return true;
}

bool PluginSetup::setParameter(const ParameterSetting& setting)
{
    const auto index = findParameter(instance, setting.parameter, error_);
    if (!index)
        return false;
    // Trimmed because plug-ins pad names for their displays; the name is used only in the note and
    // the error text.
    const std::string name = trimmed(instance.paramName(*index));
    const auto value = normalisedValue(setting.value);
    if (!value)
        return fail("the value of parameter " + std::to_string(*index) + " " + name +
                    " must be a number from 0 to 1, not '" + setting.value + "'");
    instance.setParameter(*index, *value);
    // The display text is asked for after the value is set, so the note reads like "parameter 4
    // Drive = 0.8: 9.60 dB".
    notes_.push_back("parameter " + std::to_string(*index) + " " + name + " = " +
                     valueText(*value) + ": " + parameterDisplay(instance, *index));
    return true;
}

bool PluginSetup::fail(std::string reason)
{
    error_ = std::move(reason);
    return false;
}

} // namespace jrq::render
