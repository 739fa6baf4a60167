// Settings kept as plain files, for systems without a registry. A key path such as
// "SOFTWARE\Quvox\Orvalon20" becomes the folder <root>/Quvox/Orvalon20 and every value
// one file in it, holding the value's bytes and nothing else.
#pragma once

#include "presets/SettingsStore.h"

#include <filesystem>

namespace jrq {

class FileSettingsStore final : public SettingsStore {
public:
    // Keeps the settings below root. An empty root means there is nowhere to keep them:
    // every read reports missing and every write fails.
    explicit FileSettingsStore(std::filesystem::path root) noexcept;

    // $XDG_CONFIG_HOME when it is set and absolute (the base directory rules ignore a
    // relative one), else $HOME/.config; empty when neither is usable.
    static std::filesystem::path rootFromEnvironment() noexcept;

    std::optional<std::size_t> readBinary(std::string_view keyPath, std::string_view name,
                                          std::span<std::byte> buffer) override;
    std::optional<std::string> readText(std::string_view keyPath, std::string_view name,
                                        std::size_t maxChars) override;
    bool writeBinary(std::string_view keyPath, std::string_view name,
                     std::span<const std::byte> data) override;
    bool writeText(std::string_view keyPath, std::string_view name, std::string_view text) override;
    void remove(std::string_view keyPath, std::string_view name) override;

private:
    // The folder of a key, or nothing when the key path is unusable (a component that is
    // empty, "." or "..", or holds '/' or NUL, which could reach outside the root).
    std::optional<std::filesystem::path> folderFor(std::string_view keyPath) const;
    // The file of a value. Every access comes through here, so this is also where the key
    // folder is cleared of temporary files that killed writers left behind.
    std::optional<std::filesystem::path> fileFor(std::string_view keyPath,
                                                 std::string_view name) const;
    bool writeValue(std::string_view keyPath, std::string_view name,
                    std::span<const std::byte> data);

    std::filesystem::path root_;
};

} // namespace jrq
