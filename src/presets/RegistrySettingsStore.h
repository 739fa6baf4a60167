// Settings in the registry of the current user (HKEY_CURRENT_USER). Each access opens its
// key, does its one thing and closes the key again, so no handle outlives a call and every
// instance sees what any other wrote last.
#pragma once

#include "presets/SettingsStore.h"

namespace jrq {

class RegistrySettingsStore final : public SettingsStore {
public:
    std::optional<std::size_t> readBinary(std::string_view keyPath, std::string_view name,
                                          std::span<std::byte> buffer) override;
    std::optional<std::string> readText(std::string_view keyPath, std::string_view name,
                                        std::size_t maxChars) override;
    bool writeBinary(std::string_view keyPath, std::string_view name,
                     std::span<const std::byte> data) override;
    bool writeText(std::string_view keyPath, std::string_view name, std::string_view text) override;
    void remove(std::string_view keyPath, std::string_view name) override;
};

} // namespace jrq
