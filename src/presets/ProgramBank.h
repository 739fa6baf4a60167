// The internal bank: N named programs of P normalised parameter values each.
//
// Values are written by whichever thread sets a parameter (the host's automation may run
// on the audio thread) and read by the user-interface thread, so each value is an atomic
// float accessed with relaxed order. Names are touched by the user-interface thread only.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "presets/BankLayout.h"

namespace jrq {

using ProgramName = std::array<char, kProgramNameSize + 1>; // 24 bytes and a terminator

class ProgramBank {
public:
    ProgramBank(int32_t numPrograms, int32_t numParams);

    int32_t numPrograms() const { return programs; }
    int32_t numParams() const { return params; }
    bool containsProgram(int32_t program) const { return program >= 0 && program < programs; }
    bool containsParam(int32_t param) const { return param >= 0 && param < params; }

    // The 24 name bytes followed by a terminator.
    ProgramName name(int32_t program) const;
    // Shorter than 24 characters: zero-padded with its terminator; otherwise exactly the
    // first 24 bytes, unterminated. A null text stores nothing.
    void setName(int32_t program, const char* text);
    void setNameBytes(int32_t program, const std::byte* source);

    float value(int32_t program, int32_t param) const;
    void setValue(int32_t program, int32_t param, float value);
    void setValueInAllPrograms(int32_t param, float value);

    // A program record: the 24 name bytes, then P floats in the machine's byte order.
    void writeProgramRecord(int32_t program, std::byte* dest) const;
    // Reads one; swapValues reverses the bytes of every value (names never). With a factory
    // bank every value is admitted as NormalisedValue.h says, one that is not finite taking
    // the factory's value for the same program and parameter; without one (tools that only
    // hand records on to a plug-in, which judges them itself) values are taken as they lie.
    void readProgramRecord(int32_t program, const std::byte* source, bool swapValues,
                           const ProgramBank* factory);

private:
    std::atomic<float>& slot(int32_t program, int32_t param) const;

    int32_t programs;
    int32_t params;
    std::unique_ptr<std::array<char, kProgramNameSize>[]> names;
    std::unique_ptr<std::atomic<float>[]> values;
};

} // namespace jrq
