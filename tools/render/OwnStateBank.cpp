/*
 * Reads and writes the whole program bank of a plug-in that uses our own chunk layout. read takes
 * the chunk from stateChunk and builds the layout from the plug-in's unique ID, its parameter
 * count and the program count stored in the chunk. It then parses the chunk into a ProgramBank.
 * write serialises the bank with the current index into a new chunk and sends it with effSetChunk.
 */
#include "OwnStateBank.h"

#include "PluginQueries.h"
#include "presets/ByteOrder.h"
#include "presets/StateChunk.h"

#include <cstring>

namespace jrq::render {

namespace {

// Byte offset, within the chunk header, of the stored program count.
constexpr std::size_t kCountOffset = 8;

} // namespace

OwnStateBank::OwnStateBank(BankLayout layout, int32_t current)
    : layout_(layout),
      programs_(std::make_unique<ProgramBank>(layout.numPrograms, layout.numParams)),
      current_(current)
{
}

std::optional<OwnStateBank> OwnStateBank::read(host::PluginInstance& instance)
{
    const vst2::AEffect& effect = *instance.effect();
    std::vector<std::byte> chunk = stateChunk(instance);
    if (chunk.size() < kChunkHeaderSize || effect.numParams < 0)
        return std::nullopt;
    // The bank's size is not part of the host interface: it comes from the chunk, which
    // must then have exactly the size of that many programs.
    const auto count = static_cast<int32_t>(loadWord(chunk.data() + kCountOffset));
    const BankLayout layout{effect.uniqueID, effect.numParams, count};
    // The count is bounded before its chunk size is compared, and the chunk must match that size
    // exactly; a chunk of any other size is taken for another layout.
    if (count < 1 || count > 100000 || chunk.size() != layout.chunkSize())
        return std::nullopt;
    // Starts with no current program; the parsed chunk supplies one, and -1 remains when it names
    // none.
    OwnStateBank bank(layout, -1);
    const StateChunk::ReadResult result = StateChunk(layout).read(chunk, *bank.programs_, nullptr);
    if (result.outcome != StateChunk::Outcome::taken)
        return std::nullopt;
    bank.current_ = result.currentProgram.value_or(-1);
    return bank;
}

bool OwnStateBank::write(host::PluginInstance& instance) const
{
    std::vector<std::byte> chunk(layout_.chunkSize());
    StateChunk(layout_).write(*programs_, current_, chunk);
    // A negative reply from the plug-in counts as a refusal.
    return instance.dispatch(vst2::effSetChunk, 0, static_cast<intptr_t>(chunk.size()),
                             chunk.data()) >= 0;
}

std::vector<std::string> OwnStateBank::names() const
{
    std::vector<std::string> result;
    for (int32_t i = 0; i < layout_.numPrograms; ++i) {
        const ProgramName name = programs_->name(i);
        // strnlen stops at kProgramNameSize, so a name that fills its field without a terminator
        // is still read within it.
        result.emplace_back(name.data(), strnlen(name.data(), kProgramNameSize));
    }
    return result;
}

} // namespace jrq::render
