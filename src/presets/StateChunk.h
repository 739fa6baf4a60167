// The block a host stores with its projects: the whole bank and the current program.
//
//   offset 0   version 0x01000000
//   offset 4   unique ID
//   offset 8   program count N
//   offset 12  current program index (signed)
//   offset 16  16 reserved bytes, zero
//   offset 32  the N program records of the bank
//
// Words are in the writer's byte order; a chunk whose ID is our own ID byte-reversed is
// turned around (every word and value, never the names) before it is read.
#pragma once

#include "presets/BankLayout.h"
#include "presets/ProgramBank.h"

#include <optional>
#include <span>

namespace jrq {

class StateChunk {
public:
    enum class Outcome { taken, ignored, rejected };

    struct ReadResult {
        Outcome outcome;
        // The chunk's current index when it names a program of the bank.
        std::optional<int32_t> currentProgram;
    };

    explicit StateChunk(const BankLayout& bankLayout) : layout(bankLayout) {}

    // Fills out (chunkSize() bytes) from the bank.
    void write(const ProgramBank& bank, int32_t currentProgram, std::span<std::byte> out) const;

    // Checks the chunk, which is normalised to the machine's byte order in place, and copies
    // its programs into the bank when it is taken. Ignored and rejected chunks leave the
    // bank alone. factory: as ProgramBank::readProgramRecord.
    ReadResult read(std::span<std::byte> chunk, ProgramBank& bank,
                    const ProgramBank* factory) const;

private:
    void reverseByteOrder(std::span<std::byte> chunk) const;

    BankLayout layout;
};

} // namespace jrq
