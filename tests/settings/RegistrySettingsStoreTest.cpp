/*
 * Tests the store that keeps settings in the registry, with the key path used as a subkey of
 * HKEY_CURRENT_USER. Each test runs in a private key that is cleared before and after it. Tests
 * write through the store and check the raw type and bytes with the registry API directly, or
 * plant raw values and read them through the store. They cover REG_BINARY and UTF-16 REG_SZ
 * values, buffer and maxChars limits, removal, both registry views holding one value, and the
 * refusal of empty parts or embedded NUL.
 */
#include "presets/RegistrySettingsStore.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace jrq {
namespace {

std::vector<std::byte> bytesOf(std::string_view text)
{
    // The view carries its own length, so embedded NUL bytes are copied too.
    const auto view = std::as_bytes(std::span(text));
    return {view.begin(), view.end()};
}

// A value as the registry holds it, read past the store.
struct RawValue {
    // REG_NONE until a query fills it in.
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// Every test works under a key of its own below HKEY_CURRENT_USER, deleted afterwards, so
// the tests neither see nor disturb real settings.
class RegistrySettingsStoreTest : public ::testing::Test {
protected:
    // Clears a key left behind by an earlier run that did not reach TearDown.
    void SetUp() override { deleteKey(); }
    void TearDown() override { deleteKey(); }

    // Removes the key with all its values; the result is ignored because a missing key is the
    // usual case.
    void deleteKey() { ::RegDeleteTreeW(HKEY_CURRENT_USER, kWideKey); }

    // view: KEY_WOW64_32KEY or KEY_WOW64_64KEY for one registry view, 0 for the program's own.
    static std::optional<RawValue> rawValue(const wchar_t* name, REGSAM view = 0)
    {
        HKEY handle = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, kWideKey, 0, view | KEY_QUERY_VALUE, &handle) !=
            ERROR_SUCCESS)
            return std::nullopt;
        RawValue value;
        DWORD size = 0;
        // The first query passes no buffer and only learns the type and size; the second fills a
        // buffer of that size.
        LONG result = ::RegQueryValueExW(handle, name, nullptr, &value.type, nullptr, &size);
        if (result == ERROR_SUCCESS) {
            value.data.resize(size);
            result =
                ::RegQueryValueExW(handle, name, nullptr, &value.type, value.data.data(), &size);
        }
        ::RegCloseKey(handle);
        // A missing key or value gives nullopt.
        if (result != ERROR_SUCCESS)
            return std::nullopt;
        return value;
    }

    // Must stay equal to kWideKey: the store gets the narrow form, the raw registry calls the wide
    // one.
    static constexpr std::string_view kKey = "SOFTWARE\\JrqTests\\SettingsStore";
    static constexpr const wchar_t* kWideKey = L"SOFTWARE\\JrqTests\\SettingsStore";
    RegistrySettingsStore store_;
};

TEST_F(RegistrySettingsStoreTest, MissingKeyOrValueGivesNothing)
{
    std::array<std::byte, 4> buffer{};
    buffer.fill(std::byte{0xAA});
    EXPECT_EQ(store_.readBinary(kKey, "vureference", buffer), std::nullopt);
    EXPECT_EQ(store_.readText(kKey, "skin", 10), std::nullopt);
    // The key now exists but the value does not; it still reads as missing and the buffer keeps
    // its fill.
    ASSERT_TRUE(store_.writeText(kKey, "other", "x"));
    EXPECT_EQ(store_.readBinary(kKey, "vureference", buffer), std::nullopt);
    EXPECT_TRUE(std::ranges::all_of(buffer, [](std::byte b) { return b == std::byte{0xAA}; }));
}

TEST_F(RegistrySettingsStoreTest, BinaryIsRegBinaryOfExactlyTheGivenSize)
{
    const auto data = bytesOf(std::string_view("\x00\x01\xFF", 3));
    ASSERT_TRUE(store_.writeBinary(kKey, "vureference", data));

    const auto raw = rawValue(L"vureference");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->type, DWORD{REG_BINARY});
    // Exactly the three bytes given, with no padding or terminator.
    EXPECT_EQ(raw->data, (std::vector<BYTE>{0x00, 0x01, 0xFF}));

    std::array<std::byte, 8> buffer{};
    buffer.fill(std::byte{0xAA});
    // Buffer of 8 for a 3-byte value: the result is 3 and byte 3 keeps its fill.
    EXPECT_EQ(store_.readBinary(kKey, "vureference", buffer), 3u);
    EXPECT_TRUE(std::ranges::equal(std::span(buffer).first(3), data));
    EXPECT_EQ(buffer[3], std::byte{0xAA}) << "bytes past the value must stay as they were";
}

TEST_F(RegistrySettingsStoreTest, ValueLargerThanTheBufferIsMissingAndNothingIsCopied)
{
    ASSERT_TRUE(store_.writeBinary(kKey, "big", bytesOf("12345")));
    std::array<std::byte, 4> buffer{};
    buffer.fill(std::byte{0xAA});
    EXPECT_EQ(store_.readBinary(kKey, "big", buffer), std::nullopt);
    EXPECT_TRUE(std::ranges::all_of(buffer, [](std::byte b) { return b == std::byte{0xAA}; }));
    // An empty buffer is too small for any non-empty value.
    EXPECT_EQ(store_.readBinary(kKey, "big", {}), std::nullopt);

    std::array<std::byte, 5> exact{};
    // A buffer of exactly the value's size is enough.
    EXPECT_EQ(store_.readBinary(kKey, "big", exact), 5u);
}

TEST_F(RegistrySettingsStoreTest, TextIsRegSzInUtf16WithItsTerminator)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "Dark"));
    const auto raw = rawValue(L"skin");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->type, DWORD{REG_SZ});
    // Two bytes per character, low byte first, plus a two-byte terminator: four characters take 10
    // bytes.
    EXPECT_EQ(raw->data, (std::vector<BYTE>{'D', 0, 'a', 0, 'r', 0, 'k', 0, 0, 0}));

    EXPECT_EQ(store_.readText(kKey, "skin", 100), "Dark");
    ASSERT_TRUE(store_.writeText(kKey, "empty", ""));
    EXPECT_EQ(store_.readText(kKey, "empty", 100), "");
}

TEST_F(RegistrySettingsStoreTest, TextIsCutToMaxChars)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "abcdef"));
    const struct {
        std::size_t maxChars;
        std::string expected;
    } cases[] = {{0, ""},       {3, "abc"},    {5, "abcde"},
                 {6, "abcdef"}, {7, "abcdef"}, {SIZE_MAX, "abcdef"}};
    for (const auto& c : cases)
        EXPECT_EQ(store_.readText(kKey, "skin", c.maxChars), c.expected) << c.maxChars;
}

TEST_F(RegistrySettingsStoreTest, TextStoredWithoutTerminatorStillEnds)
{
    HKEY handle = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kWideKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                                &handle, nullptr),
              ERROR_SUCCESS);
    // Three wide characters with no terminator, 6 bytes in all.
    const wchar_t unterminated[] = {L'a', L'b', L'c'};
    ::RegSetValueExW(handle, L"skin", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated),
                     sizeof unterminated);
    ::RegSetValueExW(handle, L"binary", 0, REG_BINARY, reinterpret_cast<const BYTE*>(unterminated),
                     sizeof unterminated);
    ::RegCloseKey(handle);

    // The read must stop at the data's end rather than look for a terminator.
    EXPECT_EQ(store_.readText(kKey, "skin", 3), "abc");
    EXPECT_EQ(store_.readText(kKey, "skin", 2), "ab");
    // The same bytes stored as REG_BINARY are not text and read as missing.
    EXPECT_EQ(store_.readText(kKey, "binary", 10), std::nullopt) << "not a text value";
}

TEST_F(RegistrySettingsStoreTest, OverwriteAndRemove)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "a long first value"));
    ASSERT_TRUE(store_.writeText(kKey, "skin", "short"));
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "short");
    ASSERT_TRUE(store_.writeText(kKey, "other", "kept"));

    store_.remove(kKey, "skin");
    EXPECT_EQ(store_.readText(kKey, "skin", 100), std::nullopt);
    EXPECT_EQ(store_.readText(kKey, "other", 100), "kept");
    store_.remove(kKey, "skin");
    // Removing from a key that does not exist must not create it.
    store_.remove("SOFTWARE\\JrqTests\\NoSuchKey", "skin");

    HKEY handle = nullptr;
    EXPECT_NE(::RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\JrqTests\\NoSuchKey", 0,
                              KEY_QUERY_VALUE, &handle),
              ERROR_SUCCESS)
        << "removing must not create keys";
}

// The 32-bit and the 64-bit plug-ins share their settings: what the store writes is the same
// value in both registry views, and a value written in either view is what the store reads.
TEST_F(RegistrySettingsStoreTest, BothRegistryViewsHoldTheSameValue)
{
    // One write through the store must appear in both views.
    ASSERT_TRUE(store_.writeBinary(kKey, "vureference", bytesOf("\x01\x02")));
    for (const REGSAM view : {REGSAM{KEY_WOW64_32KEY}, REGSAM{KEY_WOW64_64KEY}}) {
        const auto raw = rawValue(L"vureference", view);
        ASSERT_TRUE(raw) << "view " << view;
        EXPECT_EQ(raw->data, (std::vector<BYTE>{0x01, 0x02})) << "view " << view;
    }

    for (const REGSAM view : {REGSAM{KEY_WOW64_32KEY}, REGSAM{KEY_WOW64_64KEY}}) {
        HKEY handle = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kWideKey, 0, nullptr, 0, view | KEY_WRITE,
                                    nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        // A marker per view: the flags 0x0200 and 0x0100 shifted right by 8 give 2 and 1.
        const BYTE written[] = {static_cast<BYTE>(view >> 8)};
        ::RegSetValueExW(handle, L"vureference", 0, REG_BINARY, written, sizeof written);
        ::RegCloseKey(handle);
        std::array<std::byte, 4> buffer{};
        // The store must return the value just written through that view.
        EXPECT_EQ(store_.readBinary(kKey, "vureference", buffer), 1u) << "view " << view;
        EXPECT_EQ(buffer[0], static_cast<std::byte>(written[0])) << "view " << view;
    }
}

TEST_F(RegistrySettingsStoreTest, TwoStoresSeeEachOthersWrites)
{
    // A second store from the factory, a separate object on the same registry.
    const auto other = SettingsStore::forCurrentUser();
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(store_.writeText(kKey, "skin", "first"));
    EXPECT_EQ(other->readText(kKey, "skin", 100), "first");
    ASSERT_TRUE(other->writeText(kKey, "skin", "second"));
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "second");
}

TEST_F(RegistrySettingsStoreTest, EmptyNamesAndEmbeddedNulAreRefused)
{
    const struct {
        std::string_view key;
        std::string_view name;
    } cases[] = {
        {kKey, ""},
        {"", "value"},
        {kKey, std::string_view("skin\0x", 6)},
        {std::string_view("SOFTWARE\\JrqTests\\SettingsStore\0x", 33), "value"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(store_.writeText(c.key, c.name, "text"));
        EXPECT_FALSE(store_.writeBinary(c.key, c.name, bytesOf("1234")));
    }
    // Had the NUL cases been cut short, they would have landed here.
    EXPECT_EQ(store_.readText(kKey, "skin", 100), std::nullopt);
    EXPECT_EQ(store_.readText(kKey, "value", 100), std::nullopt);
}

} // namespace
} // namespace jrq
