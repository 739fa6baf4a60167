// Writes the seed corpus of the chunk fuzzers: real state chunks of each plug-in, as a
// host would save them, one folder per plug-in under the folder given. Each folder is
// emptied first, so a run never starts from the inputs a previous run added.
#include "FuzzedPlugins.h"

#include "presets/ByteOrder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::byte> chunkOf(jrq::CPresetSystemEffect& effect)
{
    void* data = nullptr;
    const int32_t size = effect.getChunk(&data, false);
    const auto* bytes = static_cast<const std::byte*>(data);
    return {bytes, bytes + size};
}

// The same chunk as a machine of the other byte order writes it: every word and value
// turned around, the unique ID included, the names as they are.
std::vector<std::byte> otherByteOrder(std::vector<std::byte> chunk, const jrq::BankLayout& layout)
{
    const auto swapAt = [&](std::size_t offset) {
        jrq::storeWord(chunk.data() + offset,
                       jrq::byteSwap32(jrq::loadWord(chunk.data() + offset)));
    };
    for (std::size_t offset = 0; offset < jrq::kChunkHeaderSize; offset += 4)
        swapAt(offset);
    for (int32_t program = 0; program < layout.numPrograms; ++program)
        for (int32_t param = 0; param < layout.numParams; ++param)
            swapAt(jrq::kChunkHeaderSize + program * layout.programRecordSize() +
                   jrq::kProgramNameSize + 4 * static_cast<std::size_t>(param));
    return chunk;
}

bool writeSeed(const fs::path& file, const std::vector<std::byte>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    for (const jrq::fuzz::FuzzedPlugin& plugin : jrq::fuzz::fuzzedPlugins()) {
        const fs::path folder = fs::path(argv[1]) / plugin.id;
        fs::remove_all(folder);
        fs::create_directories(folder);
        const auto effect = plugin.create();
        const jrq::BankLayout& layout = effect->bankLayout();
        bool ok = true;
        for (int32_t program : {0, 1, layout.numPrograms - 1}) {
            effect->setCurrentProgram(program);
            ok = writeSeed(folder / ("program-" + std::to_string(program)), chunkOf(*effect)) && ok;
        }
        // An edited program, as a host saves it after automation.
        effect->setParameter(4, 0.9f);
        ok = writeSeed(folder / "edited", chunkOf(*effect)) && ok;
        ok = writeSeed(folder / "other-byte-order", otherByteOrder(chunkOf(*effect), layout)) && ok;
        if (!ok) {
            std::fprintf(stderr, "could not write the seeds in %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
