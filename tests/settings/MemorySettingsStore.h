// A settings store in memory that also records the names of the values written, in order,
// for tests that care about what is written rather than where it is kept.
#pragma once

#include "presets/SettingsStore.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace jrq::test {

// Keys are the exact strings given: no case folding, no dropping of a "SOFTWARE" level, and no key
// or name is refused.
class MemorySettingsStore final : public SettingsStore {
public:
    using Bytes = std::vector<std::byte>;

    std::optional<std::size_t> readBinary(std::string_view keyPath, std::string_view name,
                                          std::span<std::byte> buffer) override
    {
        const auto found = values_.find(id(keyPath, name));
        // As with the other stores, a value larger than the buffer reads as missing and leaves the
        // buffer untouched.
        if (found == values_.end() || found->second.size() > buffer.size())
            return std::nullopt;
        std::ranges::copy(found->second, buffer.begin());
        return found->second.size();
    }

    std::optional<std::string> readText(std::string_view keyPath, std::string_view name,
                                        std::size_t maxChars) override
    {
        const auto found = values_.find(id(keyPath, name));
        if (found == values_.end())
            return std::nullopt;
        std::string text(reinterpret_cast<const char*>(found->second.data()), found->second.size());
        // substr stops at the text's end, so a maxChars past the length gives the whole value.
        return text.substr(0, maxChars);
    }

    bool writeBinary(std::string_view keyPath, std::string_view name,
                     std::span<const std::byte> data) override
    {
        // The name is logged on every write, repeats included; the key path is not logged.
        written_.emplace_back(name);
        values_[id(keyPath, name)] = Bytes(data.begin(), data.end());
        return true;
    }

    bool writeText(std::string_view keyPath, std::string_view name, std::string_view text) override
    {
        // Text is stored as its raw bytes and logged once, through writeBinary.
        return writeBinary(keyPath, name, std::as_bytes(std::span(text)));
    }

    void remove(std::string_view keyPath, std::string_view name) override
    {
        // Erasing a missing entry does nothing.
        values_.erase(id(keyPath, name));
    }

    // The stored bytes, or nothing.
    std::optional<Bytes> stored(std::string_view keyPath, std::string_view name) const
    {
        const auto found = values_.find(id(keyPath, name));
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }

    // Value names passed to writeBinary/writeText so far, oldest first.
    const std::vector<std::string>& written() const { return written_; }
    // Clears only the log; stored values stay.
    void forgetWrites() { written_.clear(); }

private:
    // The pair orders the map by key path, then by name.
    static std::pair<std::string, std::string> id(std::string_view keyPath, std::string_view name)
    {
        return {std::string(keyPath), std::string(name)};
    }

    std::map<std::pair<std::string, std::string>, Bytes> values_;
    std::vector<std::string> written_;
};

} // namespace jrq::test
