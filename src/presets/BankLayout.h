// Sizes of the records that carry programs: the program record inside the bank, the
// preset and bank records of files and the settings store, and the host state chunk.
// Records are packed (no padding) and written in the machine's byte order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jrq {

constexpr std::size_t kProgramNameSize = 24;
constexpr std::size_t kRecordHeaderSize = 5; // unique ID and type byte
constexpr std::size_t kChunkHeaderSize = 32;
constexpr std::byte kPresetRecordType{0x21}; // '!'
constexpr std::byte kBankRecordType{0x37};   // '7'
constexpr uint32_t kChunkVersion = 0x01000000;

struct BankLayout {
    int32_t uniqueId;
    int32_t numParams;
    int32_t numPrograms;

    constexpr std::size_t programRecordSize() const
    {
        return kProgramNameSize + 4 * static_cast<std::size_t>(numParams);
    }
    constexpr std::size_t presetRecordSize() const
    {
        return kRecordHeaderSize + programRecordSize();
    }
    constexpr std::size_t bankRecordSize() const
    {
        return kRecordHeaderSize + static_cast<std::size_t>(numPrograms) * programRecordSize();
    }
    constexpr std::size_t chunkSize() const
    {
        return kChunkHeaderSize + static_cast<std::size_t>(numPrograms) * programRecordSize();
    }
};

} // namespace jrq
