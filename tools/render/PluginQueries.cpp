/*
 * Shared lookups for the renderer. findNamed resolves typed text as an index or a name, while
 * numberOf and trimmed parse and tidy text. The VST 2.4 queries read programs, parameters and the
 * state chunk through the dispatcher. Program queries try OwnStateBank::read first, so a plug-in
 * with its own chunk layout reports its full bank rather than what the host interface exposes.
 */
#include "PluginQueries.h"

#include "OwnStateBank.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace jrq::render {

namespace {

bool isWholeNumber(const std::string& text)
{
    // Under 10 digits, so the largest accepted text, 999999999, fits in int32_t and stoi cannot
    // overflow; signs or spaces make the text a name.
    return !text.empty() && text.size() < 10 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool sameName(const std::string& typed, const std::string& name)
{
    const std::string a = trimmed(typed);
    const std::string b = trimmed(name);
    // Names match after trimming and ignoring ASCII case, so " Gain" matches "gain".
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string joined(const std::vector<int32_t>& indices)
{
    std::string text;
    for (const int32_t index : indices)
        text += (text.empty() ? "" : ", ") + std::to_string(index);
    return text;
}

} // namespace

std::optional<int32_t> findNamed(const std::string& typed, const std::vector<std::string>& names,
                                 const char* kind, std::string& error)
{
    const auto count = static_cast<int32_t>(names.size());
    // Digits are always taken as an index, even when a name consists of digits: "7" with 5 names
    // fails with "(0 to 4)".
    if (isWholeNumber(typed)) {
        const int32_t index = std::stoi(typed);
        if (index < count)
            return index;
        error = std::string(kind) + " " + typed + " does not exist: the plug-in has " +
                std::to_string(count) + " " + kind + "s" +
                (count > 0 ? " (0 to " + std::to_string(count - 1) + ")" : "");
        return std::nullopt;
    }
    std::vector<int32_t> matches;
    for (int32_t i = 0; i < count; ++i)
        if (sameName(typed, names[static_cast<size_t>(i)]))
            matches.push_back(i);
    if (matches.size() == 1)
        return matches.front();
    // A name shared by several entries is refused, and the message lists their indices so the user
    // can give one instead.
    if (matches.empty())
        error = std::string("unknown ") + kind + " '" + typed + "' (--list shows the names)";
    else
        error = std::string(kind) + " name '" + typed + "' is ambiguous (" + joined(matches) +
                "); give the index instead";
    return std::nullopt;
}

std::optional<double> numberOf(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading spaces or plus sign, and the whole text must be consumed, so
    // "1.5dB" fails.
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    // "inf" and "nan" parse, but are refused as not finite.
    if (text.empty() || status != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string trimmed(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() turns the reverse iterator into the position after the last non-blank; for all-blank
    // text first is not before last and the result is empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string uniqueIdText(int32_t id)
{
    const auto word = static_cast<uint32_t>(id);
    std::string characters;
    // Reads the four bytes from most to least significant: bytes 0x41 0x42 0x43 0x44 give 'ABCD'
    // (0x41424344); any byte outside printable ASCII prints the plain decimal instead.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<unsigned char>(word >> shift);
        if (c < 0x20 || c > 0x7E)
            return std::to_string(id);
        characters += static_cast<char>(c);
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", word);
    return "'" + characters + "' (" + hex + ")";
}

std::vector<std::string> programNames(host::PluginInstance& instance)
{
    if (const auto bank = OwnStateBank::read(instance))
        return bank->names();
    // A negative count from the plug-in is treated as zero programs.
    const int32_t count = std::max(instance.effect()->numPrograms, 0);
    std::vector<std::string> names(static_cast<size_t>(count));
    bool named = true;
    for (int32_t i = 0; i < count && named; ++i) {
        char buffer[256] = {};
        // Stops at the first program the plug-in does not name; the names read so far are then
        // replaced below.
        named = instance.dispatch(vst2::effGetProgramNameIndexed, i, -1, buffer) != 0;
        // At most 255 bytes are taken, so a buffer filled without a terminator is still bounded.
        names[static_cast<size_t>(i)] = std::string(buffer, strnlen(buffer, sizeof buffer - 1));
    }
    if (named)
        return names;
    // The older way: make each program current in turn and ask for its name.
    const auto current = static_cast<int32_t>(instance.dispatch(vst2::effGetProgram));
    for (int32_t i = 0; i < count; ++i) {
        instance.dispatch(vst2::effSetProgram, 0, i);
        names[static_cast<size_t>(i)] = instance.text(vst2::effGetProgramName);
    }
    // The program that was current before is restored, so reading the names leaves the plug-in on
    // it.
    instance.dispatch(vst2::effSetProgram, 0, current);
    return names;
}

int32_t currentProgram(host::PluginInstance& instance)
{
    if (const auto bank = OwnStateBank::read(instance))
        return bank->current();
    return static_cast<int32_t>(instance.dispatch(vst2::effGetProgram));
}

std::string currentProgramName(host::PluginInstance& instance)
{
    if (const auto bank = OwnStateBank::read(instance)) {
        const std::vector<std::string> names = bank->names();
        // An empty name when the bank names no current program.
        return bank->current() >= 0 ? trimmed(names[static_cast<size_t>(bank->current())]) : "";
    }
    return trimmed(instance.text(vst2::effGetProgramName));
}

std::optional<int32_t> findParameter(host::PluginInstance& instance, const std::string& text,
                                     std::string& error)
{
    // A negative parameter count gives an empty list, so any typed name is unknown and any index
    // out of range.
    std::vector<std::string> names(static_cast<size_t>(std::max(instance.effect()->numParams, 0)));
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = instance.paramName(static_cast<int32_t>(i));
    return findNamed(text, names, "parameter", error);
}

std::optional<int32_t> findProgram(host::PluginInstance& instance, const std::string& text,
                                   std::string& error)
{
    return findNamed(text, programNames(instance), "program", error);
}

std::string parameterDisplay(host::PluginInstance& instance, int32_t index)
{
    // Joins display text and unit label; the outer trim drops the space between them when the
    // label is empty.
    return trimmed(trimmed(instance.paramDisplay(index)) + " " +
                   trimmed(instance.paramLabel(index)));
}

std::vector<std::byte> stateChunk(host::PluginInstance& instance)
{
    // Only plug-ins that flag program chunks are asked; the others give an empty chunk, which
    // OwnStateBank::read refuses.
    if ((instance.effect()->flags & vst2::effFlagsProgramChunks) == 0)
        return {};
    void* data = nullptr;
    const intptr_t size = instance.dispatch(vst2::effGetChunk, 0, 0, &data);
    if (data == nullptr || size <= 0)
        return {};
    const auto* bytes = static_cast<const std::byte*>(data);
    // The bytes are copied into the vector, so the result does not depend on the plug-in's buffer
    // afterwards.
    return {bytes, bytes + size};
}

} // namespace jrq::render
