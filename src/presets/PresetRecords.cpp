/*
 * Checks and builds the one-program and all-program records that files and the settings store
 * hold, moving them between a ProgramBank and raw bytes. Writing puts our ID and a type byte in
 * front of the program records. Applying first runs acceptedSwap, which demands enough bytes, our
 * ID in either byte order and the right type byte; only then does the bank read program records,
 * so a refused record leaves the bank untouched.
 */
#include "presets/PresetRecords.h"

#include "presets/ByteOrder.h"

namespace jrq {

std::optional<bool> PresetRecords::valuesNeedSwap(uint32_t recordId) const
{
    const auto ownId = static_cast<uint32_t>(layout.uniqueId);
    // A record written on a machine of the other byte order carries our ID reversed, and that is
    // what marks its values for reversal.
    if (recordId == byteSwap32(ownId))
        return true;
    if (recordId == ownId)
        return false;
    return std::nullopt;
}

std::optional<bool> PresetRecords::acceptedSwap(std::span<const std::byte> record, std::size_t size,
                                                std::byte type, bool endianReversed) const
{
    if (record.size() < size)
        return std::nullopt;
    // The ID is read only after the size check, so the header bytes are known to exist; a foreign
    // ID or a wrong type byte refuses the record.
    const std::optional<bool> foreign = valuesNeedSwap(loadWord(record.data()));
    if (!foreign || record[4] != type)
        return std::nullopt;
    // The two reversals cancel: a reversed ID with endianReversed set gives false, and our own ID
    // with it set gives true.
    return *foreign != endianReversed;
}

void PresetRecords::writeHeader(std::span<std::byte> out, std::byte type) const
{
    storeWord(out.data(), static_cast<uint32_t>(layout.uniqueId));
    out[4] = type;
}

void PresetRecords::fillPresetRecord(const ProgramBank& bank, int32_t program,
                                     std::span<std::byte> out) const
{
    // Too small an output or a program outside the bank writes nothing, and out keeps whatever the
    // caller put there.
    if (out.size() < layout.presetRecordSize() || !bank.containsProgram(program))
        return;
    writeHeader(out, kPresetRecordType);
    bank.writeProgramRecord(program, out.data() + kRecordHeaderSize);
}

void PresetRecords::fillBankRecord(const ProgramBank& bank, std::span<std::byte> out) const
{
    if (out.size() < layout.bankRecordSize())
        return;
    writeHeader(out, kBankRecordType);
    // Program i starts at 5 + i times the program record size; with 10 parameters a record is 24 +
    // 40 = 64 bytes, so program 2 starts at byte 133.
    for (int32_t program = 0; program < bank.numPrograms(); ++program)
        bank.writeProgramRecord(program, out.data() + kRecordHeaderSize +
                                             program * layout.programRecordSize());
}

bool PresetRecords::applyPresetRecord(ProgramBank& bank, int32_t program,
                                      std::span<const std::byte> record, bool endianReversed,
                                      const ProgramBank* factory) const
{
    const auto swap =
        acceptedSwap(record, layout.presetRecordSize(), kPresetRecordType, endianReversed);
    // Both checks come before any write, which is what keeps a false answer from changing the
    // bank.
    if (!swap || !bank.containsProgram(program))
        return false;
    bank.readProgramRecord(program, record.data() + kRecordHeaderSize, *swap, factory);
    return true;
}

bool PresetRecords::applyBankRecord(ProgramBank& bank, std::span<const std::byte> record,
                                    bool endianReversed, const ProgramBank* factory) const
{
    const auto swap =
        acceptedSwap(record, layout.bankRecordSize(), kBankRecordType, endianReversed);
    if (!swap)
        return false;
    for (int32_t program = 0; program < bank.numPrograms(); ++program)
        bank.readProgramRecord(
            program, record.data() + kRecordHeaderSize + program * layout.programRecordSize(),
            *swap, factory);
    return true;
}

} // namespace jrq
