#include "presets/RegistrySettingsStore.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <vector>

namespace jrq {

namespace {

// Longest text read, in UTF-16 units. Registry values are meant to be small; this keeps a
// caller that asks for "everything" (a huge maxChars) from sizing a buffer by it, and a
// stored text beyond it counts as missing.
constexpr std::size_t kMaxTextUnits = std::size_t{1} << 20;

// The 32-bit and the 64-bit plug-ins keep one set of settings. HKEY_CURRENT_USER\SOFTWARE is
// shared between the two registry views, but naming the 64-bit view makes that explicit for
// a 32-bit plug-in on 64-bit Windows, whatever the system redirects; 32-bit Windows has one
// view and ignores the flag.
constexpr REGSAM kOneView = KEY_WOW64_64KEY;

// 8-bit text in the system's ANSI code page to UTF-16, the registry's own encoding.
std::optional<std::wstring> widen(std::string_view text)
{
    if (text.empty())
        return std::wstring();
    if (text.size() > INT_MAX)
        return std::nullopt;
    const int size = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (units <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    if (::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), units) != units)
        return std::nullopt;
    return wide;
}

std::optional<std::string> narrow(std::wstring_view wide)
{
    if (wide.empty())
        return std::string();
    if (wide.size() > INT_MAX)
        return std::nullopt;
    const int size = static_cast<int>(wide.size());
    const int bytes =
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(bytes), '\0');
    if (::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr) !=
        bytes)
        return std::nullopt;
    return text;
}

// Key paths and value names as the registry wants them. Empty ones are refused: an empty
// key path is the root of the user's hive and an empty name its unnamed default value,
// neither of which belongs to us. So is an embedded NUL, which would silently cut the name
// short and reach a different value.
std::optional<std::wstring> registryName(std::string_view name)
{
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    return widen(name);
}

// Queries a value into a scratch buffer of limit bytes. The registry leaves the caller's
// buffer undefined when the data does not fit; going through scratch keeps ours untouched.
// On ERROR_MORE_DATA, size holds the size that would have been needed.
LONG queryValue(HKEY key, const std::wstring& name, DWORD& type, std::vector<BYTE>& scratch,
                DWORD& size)
{
    size = static_cast<DWORD>(scratch.size());
    // A null data pointer would turn the query into a size request that succeeds; a
    // non-null one with a limit of 0 reports ERROR_MORE_DATA for any non-empty value.
    BYTE empty = 0;
    BYTE* data = scratch.empty() ? &empty : scratch.data();
    return ::RegQueryValueExW(key, name.c_str(), nullptr, &type, data, &size);
}

} // namespace

std::optional<std::size_t> RegistrySettingsStore::readBinary(std::string_view keyPath,
                                                             std::string_view name,
                                                             std::span<std::byte> buffer)
{
    try {
        const auto key = registryName(keyPath);
        const auto value = registryName(name);
        if (!key || !value)
            return std::nullopt;
        // A buffer beyond what the registry can describe could hold any value anyway.
        std::vector<BYTE> scratch(std::min<std::size_t>(buffer.size(), MAXDWORD));

        HKEY handle = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, key->c_str(), 0, kOneView | KEY_QUERY_VALUE,
                            &handle) != ERROR_SUCCESS)
            return std::nullopt;
        DWORD type = 0;
        DWORD size = 0;
        const LONG result = queryValue(handle, *value, type, scratch, size);
        ::RegCloseKey(handle);

        if (result != ERROR_SUCCESS || size > scratch.size())
            return std::nullopt;
        std::transform(scratch.begin(), scratch.begin() + size, buffer.begin(),
                       [](BYTE b) { return std::byte{b}; });
        return std::size_t{size};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> RegistrySettingsStore::readText(std::string_view keyPath,
                                                           std::string_view name,
                                                           std::size_t maxChars)
{
    try {
        const auto key = registryName(keyPath);
        const auto value = registryName(name);
        if (!key || !value)
            return std::nullopt;
        // Room for maxChars units and a terminator; zeroed, so text stored without its
        // terminator still ends.
        const std::size_t units = std::min(maxChars, kMaxTextUnits) + 1;
        std::vector<BYTE> scratch(units * sizeof(wchar_t), 0);

        HKEY handle = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, key->c_str(), 0, kOneView | KEY_QUERY_VALUE,
                            &handle) != ERROR_SUCCESS)
            return std::nullopt;
        DWORD type = 0;
        DWORD size = 0;
        LONG result = queryValue(handle, *value, type, scratch, size);
        if (result == ERROR_MORE_DATA && size / sizeof(wchar_t) <= kMaxTextUnits) {
            // Longer than asked for: fetch it whole, the text is cut below. Should another
            // writer lengthen it in between, the value counts as missing this once.
            scratch.assign(size + sizeof(wchar_t), 0);
            result = queryValue(handle, *value, type, scratch, size);
        }
        ::RegCloseKey(handle);

        if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
            return std::nullopt;
        std::wstring wide(size / sizeof(wchar_t), L'\0');
        std::copy_n(scratch.data(), wide.size() * sizeof(wchar_t),
                    reinterpret_cast<BYTE*>(wide.data()));
        wide.resize(std::min({wide.size(), wide.find(L'\0'), maxChars}));
        auto text = narrow(wide);
        // One UTF-16 unit can become more than one byte in a multi-byte code page.
        if (text && text->size() > maxChars)
            text->resize(maxChars);
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool RegistrySettingsStore::writeBinary(std::string_view keyPath, std::string_view name,
                                        std::span<const std::byte> data)
{
    try {
        const auto key = registryName(keyPath);
        const auto value = registryName(name);
        if (!key || !value || data.size() > MAXDWORD)
            return false;
        HKEY handle = nullptr;
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, key->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              kOneView | KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
            return false;
        const BYTE empty = 0;
        const BYTE* bytes = data.empty() ? &empty : reinterpret_cast<const BYTE*>(data.data());
        const LONG result = ::RegSetValueExW(handle, value->c_str(), 0, REG_BINARY, bytes,
                                             static_cast<DWORD>(data.size()));
        ::RegCloseKey(handle);
        return result == ERROR_SUCCESS;
    } catch (const std::exception&) {
        return false;
    }
}

bool RegistrySettingsStore::writeText(std::string_view keyPath, std::string_view name,
                                      std::string_view text)
{
    try {
        const auto key = registryName(keyPath);
        const auto value = registryName(name);
        const auto wide = widen(text);
        // REG_SZ data carries its terminator.
        if (!key || !value || !wide || wide->size() >= MAXDWORD / sizeof(wchar_t))
            return false;
        HKEY handle = nullptr;
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, key->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              kOneView | KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
            return false;
        const auto bytes = static_cast<DWORD>((wide->size() + 1) * sizeof(wchar_t));
        const LONG result = ::RegSetValueExW(handle, value->c_str(), 0, REG_SZ,
                                             reinterpret_cast<const BYTE*>(wide->c_str()), bytes);
        ::RegCloseKey(handle);
        return result == ERROR_SUCCESS;
    } catch (const std::exception&) {
        return false;
    }
}

void RegistrySettingsStore::remove(std::string_view keyPath, std::string_view name)
{
    try {
        const auto key = registryName(keyPath);
        const auto value = registryName(name);
        if (!key || !value)
            return;
        HKEY handle = nullptr;
        // A missing key holds no value to remove.
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, key->c_str(), 0, kOneView | KEY_SET_VALUE,
                            &handle) != ERROR_SUCCESS)
            return;
        ::RegDeleteValueW(handle, value->c_str());
        ::RegCloseKey(handle);
    } catch (const std::exception&) {
        // Nothing was removed; the caller cannot act on that either way.
    }
}

} // namespace jrq
