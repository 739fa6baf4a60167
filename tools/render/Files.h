// Whole-file reads with clear reasons, and writes that never leave a half-written file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jrq::render {

// The file's bytes; fails for a missing or unreadable file, a folder, or one larger than
// maxBytes (nothing the renderer reads is that large).
std::optional<std::vector<std::byte>> readFileBytes(const std::string& path, std::size_t maxBytes,
                                                    std::string& error);

// Lets writer write a temporary file next to path, then renames it over path, so that a
// failure or an interruption leaves either the old file or none, never a torn one. The
// writer gets the temporary path and reports failure with a reason.
bool writeAtomically(
    const std::string& path,
    const std::function<bool(const std::string& tempPath, std::string& error)>& writer,
    std::string& error);

bool writeFileBytes(const std::string& path, const std::vector<std::byte>& bytes,
                    std::string& error);

} // namespace jrq::render
