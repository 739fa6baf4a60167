// Preset and bank files hold exactly one record and nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace jrq {

// Reads at most `size` bytes into a zeroed buffer of that size: a short file leaves a zero
// tail, a longer one is read only up to the record. A file that cannot be opened gives an
// all-zero buffer, which no record check accepts. Read-only files are fine.
std::vector<std::byte> readRecordFile(const std::string& path, std::size_t size);

// Creates or replaces the file with exactly these bytes; false when that failed.
bool writeRecordFile(const std::string& path, const std::vector<std::byte>& record);

} // namespace jrq
