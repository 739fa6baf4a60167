/*
 * Writes and reads the effect's whole state as one chunk: a header of 32-bit words (version,
 * unique ID, program count, current program) followed by every program record. Reading checks the
 * exact size and the ID, reverses the chunk in place when the ID shows the other byte order, then
 * checks version and count before the bank is touched. It reports the current program only when
 * that lies within the bank.
 */
#include "presets/StateChunk.h"

#include "presets/ByteOrder.h"

#include <algorithm>

namespace jrq {
namespace {
constexpr std::size_t kVersionOffset = 0;
constexpr std::size_t kIdOffset = 4;
constexpr std::size_t kCountOffset = 8;
constexpr std::size_t kCurrentOffset = 12;

void swapWordAt(std::span<std::byte> chunk, std::size_t offset)
{
    storeWord(chunk.data() + offset, byteSwap32(loadWord(chunk.data() + offset)));
}
} // namespace

void StateChunk::write(const ProgramBank& bank, int32_t currentProgram,
                       std::span<std::byte> out) const
{
    if (out.size() < layout.chunkSize())
        return;
    // Zeroing the whole output first leaves every byte past the written fields defined.
    std::fill(out.begin(), out.end(), std::byte{0});
    storeWord(out.data() + kVersionOffset, kChunkVersion);
    storeWord(out.data() + kIdOffset, static_cast<uint32_t>(layout.uniqueId));
    storeWord(out.data() + kCountOffset, static_cast<uint32_t>(layout.numPrograms));
    storeWord(out.data() + kCurrentOffset, static_cast<uint32_t>(currentProgram));
    for (int32_t program = 0; program < bank.numPrograms(); ++program)
        bank.writeProgramRecord(program, out.data() + kChunkHeaderSize +
                                             program * layout.programRecordSize());
}

void StateChunk::reverseByteOrder(std::span<std::byte> chunk) const
{
    // The ID word is left alone; read has already compared it in both byte orders.
    swapWordAt(chunk, kVersionOffset);
    for (std::size_t offset = kCountOffset; offset < kChunkHeaderSize; offset += 4)
        swapWordAt(chunk, offset);
    for (int32_t program = 0; program < layout.numPrograms; ++program) {
        // Values start 24 bytes into each program record; names are single bytes and keep their
        // order.
        const std::size_t values =
            kChunkHeaderSize + program * layout.programRecordSize() + kProgramNameSize;
        for (int32_t param = 0; param < layout.numParams; ++param)
            swapWordAt(chunk, values + 4 * static_cast<std::size_t>(param));
    }
}

StateChunk::ReadResult StateChunk::read(std::span<std::byte> chunk, ProgramBank& bank,
                                        const ProgramBank* factory) const
{
    if (chunk.size() != layout.chunkSize())
        return {Outcome::rejected, std::nullopt};

    const auto ownId = static_cast<uint32_t>(layout.uniqueId);
    const uint32_t id = loadWord(chunk.data() + kIdOffset);
    // An ID that reads the same in both orders is taken as our own, so such a chunk is never
    // reversed.
    if (id == byteSwap32(ownId) && id != ownId)
        reverseByteOrder(chunk);
    else if (id != ownId)
        return {Outcome::rejected, std::nullopt};

    // From here on the caller's buffer is already in machine order, even when the chunk is then
    // turned away; a different version counts as ignored rather than rejected.
    if (loadWord(chunk.data() + kVersionOffset) != kChunkVersion)
        return {Outcome::ignored, std::nullopt};
    if (loadWord(chunk.data() + kCountOffset) != static_cast<uint32_t>(layout.numPrograms))
        return {Outcome::rejected, std::nullopt};

    for (int32_t program = 0; program < bank.numPrograms(); ++program)
        bank.readProgramRecord(
            program, chunk.data() + kChunkHeaderSize + program * layout.programRecordSize(), false,
            factory);

    const auto current = static_cast<int32_t>(loadWord(chunk.data() + kCurrentOffset));
    // An out-of-range current program still leaves every program loaded; only the selection is
    // left to the caller.
    if (!bank.containsProgram(current))
        return {Outcome::taken, std::nullopt};
    return {Outcome::taken, current};
}

} // namespace jrq
