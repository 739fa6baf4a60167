/*
 * Stores program names and values in two flat arrays sized once at construction, and moves single
 * programs to and from the program record layout. Accessors check program and parameter ranges and
 * quietly ignore a write or answer zero outside them. readProgramRecord goes through those same
 * checked setters, while writeProgramRecord and slot rely on the caller for valid indices.
 */
#include "presets/ProgramBank.h"

#include "presets/ByteOrder.h"
#include "presets/NormalisedValue.h"

#include <bit>
#include <cstring>

namespace jrq {

// The trailing braces value-initialise both arrays, so every name starts as 24 zero bytes and
// every value as 0.0.
ProgramBank::ProgramBank(int32_t numPrograms, int32_t numParams)
    : programs(numPrograms), params(numParams),
      names(new std::array<char, kProgramNameSize>[static_cast<std::size_t>(numPrograms)] {}),
      values(new std::atomic<float>[static_cast<std::size_t>(numPrograms) *
                                    static_cast<std::size_t>(numParams)] {})
{
}

std::atomic<float>& ProgramBank::slot(int32_t program, int32_t param) const
{
    // Row-major with no range check: with 10 parameters, program 2's parameter 3 sits at index 2 *
    // 10 + 3 = 23.
    return values[static_cast<std::size_t>(program) * static_cast<std::size_t>(params) +
                  static_cast<std::size_t>(param)];
}

ProgramName ProgramBank::name(int32_t program) const
{
    // The zeroed byte after the 24 copied ones keeps the result terminated even when a stored name
    // fills all 24; an out-of-range program gives an empty text.
    ProgramName text{};
    if (containsProgram(program))
        std::memcpy(text.data(), names[static_cast<std::size_t>(program)].data(), kProgramNameSize);
    return text;
}

void ProgramBank::setName(int32_t program, const char* text)
{
    if (!text || !containsProgram(program))
        return;
    auto& stored = names[static_cast<std::size_t>(program)];
    // Clearing first zero-pads a short name, so no bytes of the previous, longer name survive.
    stored.fill('\0');
    std::memcpy(stored.data(), text, strnlen(text, kProgramNameSize));
}

void ProgramBank::setNameBytes(int32_t program, const std::byte* source)
{
    if (containsProgram(program))
        std::memcpy(names[static_cast<std::size_t>(program)].data(), source, kProgramNameSize);
}

float ProgramBank::value(int32_t program, int32_t param) const
{
    if (!containsProgram(program) || !containsParam(param))
        return 0.0f;
    return slot(program, param).load(std::memory_order_relaxed);
}

void ProgramBank::setValue(int32_t program, int32_t param, float value)
{
    if (containsProgram(program) && containsParam(param))
        slot(program, param).store(value, std::memory_order_relaxed);
}

void ProgramBank::setValueInAllPrograms(int32_t param, float value)
{
    for (int32_t program = 0; program < programs; ++program)
        setValue(program, param, value);
}

void ProgramBank::writeProgramRecord(int32_t program, std::byte* dest) const
{
    // The program index is not checked here; names is indexed directly, unlike the value reads
    // below.
    std::memcpy(dest, names[static_cast<std::size_t>(program)].data(), kProgramNameSize);
    std::byte* valueBytes = dest + kProgramNameSize;
    for (int32_t param = 0; param < params; ++param)
        storeWord(valueBytes + 4 * param, std::bit_cast<uint32_t>(value(program, param)));
}

void ProgramBank::readProgramRecord(int32_t program, const std::byte* source, bool swapValues,
                                    const ProgramBank* factory)
{
    setNameBytes(program, source);
    const std::byte* valueBytes = source + kProgramNameSize;
    for (int32_t param = 0; param < params; ++param) {
        // Reversal works on the 32-bit integer word, before the bytes are reinterpreted as a
        // float.
        uint32_t word = loadWord(valueBytes + 4 * param);
        if (swapValues)
            word = byteSwap32(word);
        const auto read = std::bit_cast<float>(word);
        setValue(program, param,
                 factory ? admittedValue(read, factory->value(program, param)) : read);
    }
}

} // namespace jrq
