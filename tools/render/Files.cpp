/*
 * Reads whole files and writes files by rename. readFileBytes opens the file at its end to learn
 * the size, rejects folders and oversized files before allocating, then reads again from the
 * start. writeAtomically hands a sibling .part path to a writer callback and renames the result
 * over the target. writeFileBytes is writeAtomically with a writer that copies a byte vector.
 */
#include "Files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace jrq::render {

namespace fs = std::filesystem;

std::optional<std::vector<std::byte>> readFileBytes(const std::string& path, std::size_t maxBytes,
                                                    std::string& error)
{
    std::error_code code;
    // Checked before opening, so a folder gets its own message instead of a generic open or read
    // failure.
    if (fs::is_directory(path, code)) {
        error = "cannot read " + path + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error =
            "cannot open " + path + (fs::exists(path, code) ? ": not readable" : ": no such file");
        return std::nullopt;
    }
    // The stream was opened at its end, so tellg gives the size. The size check comes before the
    // allocation, so a file over maxBytes never allocates.
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > maxBytes) {
        error = "cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

bool writeAtomically(
    const std::string& path,
    const std::function<bool(const std::string& tempPath, std::string& error)>& writer,
    std::string& error)
{
    // Kept beside path, so the rename stays within one folder.
    const std::string temp = path + ".part";
    if (!writer(temp, error)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    std::error_code code;
    fs::rename(temp, path, code);
    if (code) {
        // Some file systems refuse to rename over an existing file: replace it in two steps.
        fs::remove(path, code);
        // The second rename runs only after the first one failed, with the old file removed in
        // between.
        fs::rename(temp, path, code);
    }
    // If the rename still fails, the temporary is deleted and the call reports failure.
    if (code) {
        fs::remove(temp, code);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool writeFileBytes(const std::string& path, const std::vector<std::byte>& bytes,
                    std::string& error)
{
    return writeAtomically(
        path,
        [&bytes](const std::string& temp, std::string& reason) {
            std::ofstream file(temp, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            // close flushes the buffer, so testing the stream after it also catches write errors
            // that only appear at the flush.
            file.close();
            if (!file)
                reason = "cannot write " + temp;
            return static_cast<bool>(file);
        },
        error);
}

} // namespace jrq::render
