// Questions the renderer asks a hosted plug-in, answered in the user's terms: names found
// the way a user types them, program names, identity texts, and whether the plug-in keeps
// its state in our own chunk layout.
#pragma once

#include "host/PluginInstance.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace jrq::render {

// The text without leading and trailing blanks: plug-ins pad names for their displays.
std::string trimmed(const std::string& text);

// A decimal number as typed, with nothing around it; nothing for any other text and for
// numbers that are not finite.
std::optional<double> numberOf(const std::string& text);

// Finds what the user typed among named things (parameters, programs, presets; kind names
// them in the reason): by index when it is a whole number, otherwise by a name that only
// one of them has (blanks and case do not matter). Nothing, with a one-line reason, when
// neither finds one.
std::optional<int32_t> findNamed(const std::string& typed, const std::vector<std::string>& names,
                                 const char* kind, std::string& error);

// Unique IDs are four characters packed into an integer: 'Abcd' (0x41626364), or only the
// number when the characters are not printable.
std::string uniqueIdText(int32_t id);

// Every program's name: of the bank behind the state chunk where the plug-in keeps one in
// our layout, otherwise of the programs the host sees (without changing the current one
// where the plug-in can name a program by index).
std::vector<std::string> programNames(host::PluginInstance& instance);
// The current program: its index among programNames() and its name.
int32_t currentProgram(host::PluginInstance& instance);
std::string currentProgramName(host::PluginInstance& instance);

// An index or a name (blanks and case do not matter) of a parameter or a program. Returns
// the index, or nothing with a one-line reason.
std::optional<int32_t> findParameter(host::PluginInstance& instance, const std::string& text,
                                     std::string& error);
std::optional<int32_t> findProgram(host::PluginInstance& instance, const std::string& text,
                                   std::string& error);

// What a parameter's value means, as the plug-in shows it: display text and label, e.g.
// "9.60 dB".
std::string parameterDisplay(host::PluginInstance& instance, int32_t index);

// The plug-in's state chunk, copied; empty when it keeps none.
std::vector<std::byte> stateChunk(host::PluginInstance& instance);

} // namespace jrq::render
