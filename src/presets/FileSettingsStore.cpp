#include "presets/FileSettingsStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jrq {

namespace fs = std::filesystem;

namespace {

// Key paths are registry paths, and everything of the current user's hive lives under
// "SOFTWARE"; in a per-user config folder that level says nothing, so it is left out.
constexpr std::string_view kSoftware = "SOFTWARE";

// mkstemp template for a value being written. Hidden, so a listing of the folder shows
// the values only, and of fixed length, so that a value name near the file system's limit
// does not make the temporary name too long.
constexpr std::string_view kTemporaryName = ".settings-XXXXXX";

// A temporary file this old was left by a writer that was killed between mkstemp and
// rename (a write takes milliseconds); a younger one may belong to a writer still at work
// in another instance or process.
constexpr std::time_t kStaleAfterSeconds = 60;

bool isTemporaryName(std::string_view name)
{
    const std::string_view prefix = kTemporaryName.substr(0, kTemporaryName.find('X'));
    return name.size() == kTemporaryName.size() && name.starts_with(prefix) &&
           std::ranges::all_of(name.substr(prefix.size()), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// Removes the stale temporary files of the key folder. Only regular files of our own
// pattern are touched, never through a link; what cannot be read or removed stays.
void removeStaleTemporaries(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (isTemporaryName(entry->d_name) &&
            ::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && now - info.st_mtime > kStaleAfterSeconds)
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(listing);
}

bool isSafeComponent(std::string_view part)
{
    return !part.empty() && part != "." && part != ".." &&
           part.find('/') == std::string_view::npos && part.find('\0') == std::string_view::npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool writeFully(int fd, std::span<const std::byte> data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data = data.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads at most limit bytes of a regular file; nothing when it cannot be opened or read.
// O_NONBLOCK keeps a FIFO planted under a value's name from stalling the host; it has no
// effect on regular files. Values are only ever replaced by rename, never changed in
// place, so the open file cannot change while it is read.
std::optional<std::vector<std::byte>> readUpTo(const fs::path& file, std::size_t limit)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // The size only bounds the buffer (one more byte to notice a file that grew); the
    // loop below reads to the end whatever it is.
    const auto expected = static_cast<std::uintmax_t>(info.st_size) + 1;
    std::vector<std::byte> bytes(
        static_cast<std::size_t>(std::min<std::uintmax_t>(limit, expected)));
    std::size_t count = 0;
    bool failed = false;
    while (count < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + count, bytes.size() - count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        count += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    bytes.resize(count);
    return bytes;
}

// Makes a finished rename durable. Failing here loses nothing already on disk, so the
// result is ignored.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path root) noexcept : root_(std::move(root))
{
}

std::filesystem::path FileSettingsStore::rootFromEnvironment() noexcept
{
    try {
        if (const char* config = std::getenv("XDG_CONFIG_HOME")) {
            fs::path path(config);
            if (path.is_absolute())
                return path;
        }
        if (const char* home = std::getenv("HOME")) {
            fs::path path(home);
            if (path.is_absolute())
                return path / ".config";
        }
    } catch (const std::exception&) {
        // Out of memory while building a path: no root, so no settings.
    }
    return {};
}

std::optional<fs::path> FileSettingsStore::folderFor(std::string_view keyPath) const
{
    if (root_.empty())
        return std::nullopt;
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = keyPath.find('\\', start);
        parts.push_back(keyPath.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (equalsIgnoringCase(parts.front(), kSoftware))
        parts.erase(parts.begin());
    // A key needs a folder of its own; values directly in the root would mix with the
    // configuration of every other program.
    if (parts.empty() || !std::ranges::all_of(parts, isSafeComponent))
        return std::nullopt;
    fs::path folder = root_;
    for (std::string_view part : parts)
        folder /= part;
    return folder;
}

std::optional<fs::path> FileSettingsStore::fileFor(std::string_view keyPath,
                                                   std::string_view name) const
{
    if (!isSafeComponent(name))
        return std::nullopt;
    auto folder = folderFor(keyPath);
    if (!folder)
        return std::nullopt;
    removeStaleTemporaries(*folder);
    return *folder / name;
}

std::optional<std::size_t> FileSettingsStore::readBinary(std::string_view keyPath,
                                                         std::string_view name,
                                                         std::span<std::byte> buffer)
{
    try {
        const auto file = fileFor(keyPath, name);
        if (!file)
            return std::nullopt;
        // Ask for one byte more than fits, to tell a value that fits exactly from a longer
        // one. A longer one is missing, as for the registry, and leaves buffer untouched.
        const std::size_t limit = buffer.size() < std::numeric_limits<std::size_t>::max()
                                      ? buffer.size() + 1
                                      : buffer.size();
        const auto bytes = readUpTo(*file, limit);
        if (!bytes || bytes->size() > buffer.size())
            return std::nullopt;
        std::ranges::copy(*bytes, buffer.begin());
        return bytes->size();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> FileSettingsStore::readText(std::string_view keyPath,
                                                       std::string_view name, std::size_t maxChars)
{
    try {
        const auto file = fileFor(keyPath, name);
        if (!file)
            return std::nullopt;
        const auto bytes = readUpTo(*file, maxChars);
        if (!bytes)
            return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        // A registry string ends at its first NUL; text read here ends there as well, so
        // callers get the same on both systems.
        text.resize(std::min(text.size(), text.find('\0')));
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool FileSettingsStore::writeBinary(std::string_view keyPath, std::string_view name,
                                    std::span<const std::byte> data)
{
    return writeValue(keyPath, name, data);
}

bool FileSettingsStore::writeText(std::string_view keyPath, std::string_view name,
                                  std::string_view text)
{
    return writeValue(keyPath, name, std::as_bytes(std::span(text)));
}

// The new value is written to a temporary file next to the old one, flushed to disk and
// then renamed over it. Rename replaces the file in one step, so whoever reads, and
// whatever is on disk after a crash, is either the old value or the new one, never a mix.
bool FileSettingsStore::writeValue(std::string_view keyPath, std::string_view name,
                                   std::span<const std::byte> data)
{
    try {
        const auto file = fileFor(keyPath, name);
        if (!file)
            return false;
        const fs::path folder = file->parent_path();
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            return false;

        std::string temporary = (folder / kTemporaryName).string();
        // O_CLOEXEC: a host that starts other programs must not hand them this file.
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        bool ok = writeFully(fd, data) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temporary.c_str(), file->c_str()) == 0;
        if (!ok) {
            ::unlink(temporary.c_str());
            return false;
        }
        syncFolder(folder);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void FileSettingsStore::remove(std::string_view keyPath, std::string_view name)
{
    try {
        if (const auto file = fileFor(keyPath, name))
            ::unlink(file->c_str()); // a value that is not there is already removed
    } catch (const std::exception&) {
        // Nothing was removed; the caller cannot act on that either way.
    }
}

} // namespace jrq
