// Preset records (one program) and bank records (every program), as kept in files and in
// the settings store:
//
//   offset 0  unique ID (32 bits, the writer's byte order)
//   offset 4  type byte: '!' for a preset, '7' for a bank
//   offset 5  one or N program records: 24 name bytes, then P 32-bit floats
//
// A record whose ID is our own ID byte-reversed was written on a machine of the other byte
// order: its values are read byte-reversed. The caller may ask for one more reversal
// (endianReversed), for files whose header and values disagree.
#pragma once

#include "presets/BankLayout.h"
#include "presets/ProgramBank.h"

#include <optional>
#include <span>

namespace jrq {

class PresetRecords {
public:
    explicit PresetRecords(const BankLayout& bankLayout) : layout(bankLayout) {}

    // Writes program `program` of the bank as a preset record; out must hold
    // presetRecordSize() bytes.
    void fillPresetRecord(const ProgramBank& bank, int32_t program, std::span<std::byte> out) const;
    void fillBankRecord(const ProgramBank& bank, std::span<std::byte> out) const;

    // Copies the record into the bank when its ID, type and size fit; false changes nothing.
    // factory: as ProgramBank::readProgramRecord.
    bool applyPresetRecord(ProgramBank& bank, int32_t program, std::span<const std::byte> record,
                           bool endianReversed, const ProgramBank* factory) const;
    bool applyBankRecord(ProgramBank& bank, std::span<const std::byte> record, bool endianReversed,
                         const ProgramBank* factory) const;

    // Whether values under this ID must be byte-reversed; nothing when the ID is not ours.
    std::optional<bool> valuesNeedSwap(uint32_t recordId) const;

private:
    std::optional<bool> acceptedSwap(std::span<const std::byte> record, std::size_t size,
                                     std::byte type, bool endianReversed) const;
    void writeHeader(std::span<std::byte> out, std::byte type) const;

    BankLayout layout;
};

} // namespace jrq
