/*
 * Moves a whole preset or bank record between a byte vector and a file, through a stdio handle
 * that closes itself on every path.
 */
#include "presets/RecordFile.h"

#include <cstdio>
#include <memory>

namespace jrq {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

std::vector<std::byte> readRecordFile(const std::string& path, std::size_t size)
{
    std::vector<std::byte> record(size);
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (file && size > 0)
        (void)std::fread(record.data(), 1, size, file.get()); // a short file keeps zeros
    return record;
}

bool writeRecordFile(const std::string& path, const std::vector<std::byte>& record)
{
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    const bool written = std::fwrite(record.data(), 1, record.size(), file.get()) == record.size();
    // Releasing before fclose keeps the deleter from closing again, and makes a failed close,
    // which can mean lost buffered data, a failed write.
    return std::fclose(file.release()) == 0 && written;
}

} // namespace jrq
