// Per-user settings: small named values under a key path such as
// "SOFTWARE\Quvox\Orvalon20". Windows keeps them in the registry of the current user;
// Linux keeps one file per value below $XDG_CONFIG_HOME. Every access stands alone (no
// handle is kept open), so instances in one process or in several see each other's
// values, and the last writer wins.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace jrq {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Reads a binary value into buffer. Returns the number of bytes read, or nothing when
    // the key or the value is missing or the value does not fit into buffer. Bytes of
    // buffer past the count read are left as they were.
    virtual std::optional<std::size_t> readBinary(std::string_view keyPath, std::string_view name,
                                                  std::span<std::byte> buffer) = 0;

    // Reads a text value of at most maxChars characters (8-bit, in the platform's
    // multi-byte encoding); a longer stored text is cut. Nothing when missing.
    virtual std::optional<std::string> readText(std::string_view keyPath, std::string_view name,
                                                std::size_t maxChars) = 0;

    // Writes a value, creating the key when needed. False when nothing could be written.
    virtual bool writeBinary(std::string_view keyPath, std::string_view name,
                             std::span<const std::byte> data) = 0;
    virtual bool writeText(std::string_view keyPath, std::string_view name,
                           std::string_view text) = 0;

    // Deletes a value. A missing key or value is not an error.
    virtual void remove(std::string_view keyPath, std::string_view name) = 0;

    // The store of the current user on this platform.
    static std::unique_ptr<SettingsStore> forCurrentUser();
};

} // namespace jrq
