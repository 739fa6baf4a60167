/*
 * Tests a store that keeps each setting as one file of raw bytes in a folder per key. The folder
 * lies below a root, and the backslash key path becomes nested folders once a leading "SOFTWARE"
 * level is dropped. Each fixture test gets a fresh store on a new temporary folder and checks
 * reads, writes and removals both through the store and by looking at the files directly. Later
 * tests cover refused keys and names, writes that are interrupted or fail, and the sweep of stale
 * temporary files. The last fixture checks how forCurrentUser picks its folder from
 * XDG_CONFIG_HOME and HOME.
 */
#include "presets/FileSettingsStore.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include <sys/resource.h>

namespace jrq {
namespace {

namespace fs = std::filesystem;

// Key path used by every fixture test; folder_ is where the store is expected to put its values.
constexpr std::string_view kKey = "SOFTWARE\\Quvox\\Orvalon20";

std::vector<std::byte> bytesOf(std::string_view text)
{
    // The view carries its own length, so embedded NUL bytes are copied too.
    const auto view = std::as_bytes(std::span(text));
    return {view.begin(), view.end()};
}

std::string contentsOf(const fs::path& file)
{
    // Binary mode so no byte is translated; a missing file gives an empty string because the
    // failed stream yields no characters.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void putFile(const fs::path& file, std::string_view contents)
{
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next line runs; an existing file is replaced.
    std::ofstream(file, std::ios::binary) << contents;
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted so comparisons with an expected list do not depend on directory iteration order.
    std::ranges::sort(names);
    return names;
}

class FileSettingsStoreTest : public ::testing::Test {
protected:
    // An empty path means no temporary folder could be made; stopping here keeps root_ from being
    // a path relative to the working directory.
    void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

    std::optional<std::string> readBinaryAsText(std::string_view name, std::size_t capacity = 64)
    {
        // A value up to capacity bytes fits; a larger one reads as nullopt, and only the returned
        // size is turned into text.
        std::vector<std::byte> buffer(capacity);
        const auto size = store_.readBinary(kKey, name, buffer);
        if (!size)
            return std::nullopt;
        return std::string(reinterpret_cast<const char*>(buffer.data()), *size);
    }

    // Members initialise in declaration order, so temp_ exists before root_, folder_ and store_
    // are built from it; root_ itself is not created here, and the refusal test expects the
    // temporary folder to stay empty.
    test::TempFolder temp_;
    fs::path root_ = temp_.path() / "config";
    // The folder expected for kKey: "SOFTWARE" dropped and each remaining part one folder level.
    fs::path folder_ = root_ / "Quvox" / "Orvalon20";
    FileSettingsStore store_{root_};
};

TEST_F(FileSettingsStoreTest, EmptyStoreReportsMissingAndLeavesBufferAlone)
{
    std::array<std::byte, 4> buffer{};
    // The 0xAA fill shows any byte the store writes into the buffer on a miss.
    buffer.fill(std::byte{0xAA});
    EXPECT_EQ(store_.readBinary(kKey, "vureference", buffer), std::nullopt);
    EXPECT_EQ(store_.readText(kKey, "skin", 100), std::nullopt);
    EXPECT_TRUE(std::ranges::all_of(buffer, [](std::byte b) { return b == std::byte{0xAA}; }));
}

TEST_F(FileSettingsStoreTest, BinaryValueIsOneFileOfItsRawBytes)
{
    // Explicit length 4 so the leading NUL is kept; the file must hold exactly these bytes with no
    // header.
    const auto data = bytesOf(std::string_view("\x00\x01\xFF\x7F", 4));
    ASSERT_TRUE(store_.writeBinary(kKey, "vureference", data));

    // "SOFTWARE" is dropped and the rest of the key becomes folders.
    EXPECT_EQ(contentsOf(folder_ / "vureference"), std::string("\x00\x01\xFF\x7F", 4));

    // Buffer of 8 for a 4-byte value: the result is 4 and bytes 4 to 7 keep their 0xAA fill.
    std::array<std::byte, 8> buffer{};
    buffer.fill(std::byte{0xAA});
    EXPECT_EQ(store_.readBinary(kKey, "vureference", buffer), 4u);
    EXPECT_TRUE(std::ranges::equal(std::span(buffer).first(4), data));
    EXPECT_EQ(buffer[4], std::byte{0xAA}) << "bytes past the value must stay as they were";

    // The same key without the "SOFTWARE" level, in any case, is the same folder.
    EXPECT_EQ(store_.readBinary("Software\\Quvox\\Orvalon20", "vureference", buffer), 4u);
    EXPECT_EQ(store_.readBinary("Quvox\\Orvalon20", "vureference", buffer), 4u);
}

TEST_F(FileSettingsStoreTest, TextIsStoredAsIsWithoutTerminator)
{
    // A lone high byte passes through unchanged, so text is written byte for byte without any
    // encoding conversion.
    ASSERT_TRUE(store_.writeText(kKey, "skin", "Dark \xE9t\xE9"));
    EXPECT_EQ(contentsOf(folder_ / "skin"), "Dark \xE9t\xE9");
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "Dark \xE9t\xE9");

    // An empty file must read as an empty string, not as a missing value.
    ASSERT_TRUE(store_.writeText(kKey, "empty", ""));
    EXPECT_EQ(store_.readText(kKey, "empty", 100), "");
}

TEST_F(FileSettingsStoreTest, TextIsCutToMaxChars)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "abcdef"));
    // maxChars counts stored bytes: 3 gives "abc", and any limit at or past the length of 6, up to
    // SIZE_MAX, gives the whole text.
    const struct {
        std::size_t maxChars;
        std::string expected;
    } cases[] = {{0, ""}, {3, "abc"}, {6, "abcdef"}, {7, "abcdef"}, {SIZE_MAX, "abcdef"}};
    for (const auto& c : cases)
        EXPECT_EQ(store_.readText(kKey, "skin", c.maxChars), c.expected) << c.maxChars;
}

TEST_F(FileSettingsStoreTest, OverwriteReplacesTheWholeValue)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "a long first value"));
    ASSERT_TRUE(store_.writeText(kKey, "skin", "short"));
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "short");
    // Text and binary values of one name share one file, so a binary write replaces the earlier
    // text.
    ASSERT_TRUE(store_.writeBinary(kKey, "skin", bytesOf("0123")));
    EXPECT_EQ(readBinaryAsText("skin"), "0123");
    // Each overwrite leaves only the value's own file in the key's folder.
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"skin"}) << "no temporary left behind";
}

TEST_F(FileSettingsStoreTest, RemoveDeletesTheValueAndToleratesMissingOnes)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "x"));
    ASSERT_TRUE(store_.writeText(kKey, "other", "y"));
    // Only the named value's file goes; its sibling stays readable.
    store_.remove(kKey, "skin");
    EXPECT_EQ(store_.readText(kKey, "skin", 10), std::nullopt);
    EXPECT_EQ(store_.readText(kKey, "other", 10), "y");

    // Removing an already removed value, or one under a key never written, must be a quiet no-op.
    store_.remove(kKey, "skin");
    store_.remove("SOFTWARE\\Quvox\\NoSuchKey", "skin");
    EXPECT_FALSE(fs::exists(root_ / "Quvox" / "NoSuchKey")) << "removing must not create keys";
}

TEST_F(FileSettingsStoreTest, ValueLargerThanTheBufferIsMissingAndNothingIsCopied)
{
    // 5 bytes against a 4-byte buffer reads as missing rather than as a truncated copy.
    ASSERT_TRUE(store_.writeBinary(kKey, "big", bytesOf("12345")));
    std::array<std::byte, 4> buffer{};
    buffer.fill(std::byte{0xAA});
    EXPECT_EQ(store_.readBinary(kKey, "big", buffer), std::nullopt);
    EXPECT_TRUE(std::ranges::all_of(buffer, [](std::byte b) { return b == std::byte{0xAA}; }));
    EXPECT_EQ(readBinaryAsText("big", 5), "12345") << "an exact fit is fine";
    // An empty buffer is too small for any non-empty value.
    EXPECT_EQ(store_.readBinary(kKey, "big", {}), std::nullopt);
}

TEST_F(FileSettingsStoreTest, UnsafeKeysAndNamesAreRefusedWithoutTouchingTheDisk)
{
    // Names must be one plain path part. Keys must split on backslashes into non-empty parts with
    // no ".", "..", "/" or NUL, and something must remain once the "SOFTWARE" level is dropped.
    const struct {
        std::string_view key;
        std::string_view name;
    } cases[] = {
        {kKey, ""},
        {kKey, "."},
        {kKey, ".."},
        {kKey, "a/b"},
        {kKey, "../../escape"},
        {kKey, std::string_view("a\0b", 3)},
        {"", "value"},
        {"SOFTWARE", "value"},
        {"SOFTWARE\\..\\..\\escape", "value"},
        {"SOFTWARE\\Quvox\\.", "value"},
        {"SOFTWARE\\Quvox\\\\Orvalon20", "value"},
        {"\\Quvox", "value"},
        {"Quvox\\", "value"},
        {"Quvox/../../escape", "value"},
        {std::string_view("Quvox\0x", 7), "value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key '" << c.key << "' name '" << c.name << "'");
        EXPECT_FALSE(store_.writeBinary(c.key, c.name, bytesOf("1234")));
        EXPECT_FALSE(store_.writeText(c.key, c.name, "text"));
        std::array<std::byte, 4> buffer{};
        EXPECT_EQ(store_.readBinary(c.key, c.name, buffer), std::nullopt);
        EXPECT_EQ(store_.readText(c.key, c.name, 10), std::nullopt);
        // remove returns nothing, so only the emptiness check after the loop shows that it had no
        // effect.
        store_.remove(c.key, c.name);
    }
    // Even the root "config" folder must not exist, so a refused call may not create folders
    // before checking its input.
    EXPECT_TRUE(fs::is_empty(temp_.path())) << "a refused access created something";
}

TEST_F(FileSettingsStoreTest, StoreWithoutRootKeepsNothing)
{
    // An empty root path leaves the store unusable: the write fails and the read finds nothing.
    FileSettingsStore nowhere{fs::path()};
    EXPECT_FALSE(nowhere.writeText(kKey, "skin", "x"));
    EXPECT_EQ(nowhere.readText(kKey, "skin", 10), std::nullopt);
}

TEST_F(FileSettingsStoreTest, TwoStoresSeeEachOthersWrites)
{
    // A second store on the same root; each must read the files as they are now, not a copy kept
    // from its own writes.
    FileSettingsStore other{root_};
    ASSERT_TRUE(store_.writeText(kKey, "skin", "first"));
    EXPECT_EQ(other.readText(kKey, "skin", 100), "first");
    ASSERT_TRUE(other.writeText(kKey, "skin", "second"));
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "second");
    other.remove(kKey, "skin");
    EXPECT_EQ(store_.readText(kKey, "skin", 100), std::nullopt);
}

// Interrupted or failed writes must leave the previous value whole and readable.
TEST_F(FileSettingsStoreTest, LeftoverTemporaryFromAnInterruptedWriteIsHarmless)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "old value"));
    // This name has the store's temporary pattern, ".settings-" and six characters; a fresh one
    // must neither be read as the value nor block the next write.
    putFile(folder_ / ".settings-AbC123", "half of a new");
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "old value");
    ASSERT_TRUE(store_.writeText(kKey, "skin", "new value"));
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "new value");
}

// A writer killed between creating its temporary file and the rename leaves the file
// behind. Once it is over a minute old the next access to the key removes it; a younger
// one may be another writer's work in progress and stays, and so does anything that is
// not a regular file of the store's own pattern.
TEST_F(FileSettingsStoreTest, StaleTemporaryFilesAreRemovedWhenTheKeyIsOpened)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "value"));
    // Two minutes back puts a file past the one-minute limit; files not aged keep the current time
    // and count as young.
    const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const auto age = [&](const fs::path& file) { fs::last_write_time(file, twoMinutesAgo); };
    // Stale regular file of the pattern: the only one the read below must remove.
    putFile(folder_ / ".settings-Stale1", "killed");
    age(folder_ / ".settings-Stale1");
    putFile(folder_ / ".settings-Fresh1", "in progress");
    // Seven characters after the prefix, so it is outside the pattern and stays although it is
    // old.
    putFile(folder_ / ".settings-Long123", "not our pattern");
    age(folder_ / ".settings-Long123");
    putFile(folder_ / "target", "x");
    age(folder_ / "target");
    // The link's target is old, so a check that followed links would see an old regular file; the
    // link must still stay.
    fs::create_symlink(folder_ / "target", folder_ / ".settings-Link12");
    fs::create_directory(folder_ / ".settings-Dir123");
    age(folder_ / ".settings-Dir123");
    // A sibling key's folder: opening kKey sweeps only its own folder.
    fs::create_directories(root_ / "Quvox" / "Pimlet10");
    putFile(root_ / "Quvox" / "Pimlet10" / ".settings-Other1", "another key");
    age(root_ / "Quvox" / "Pimlet10" / ".settings-Other1");

    // The read opens the key and so runs the sweep.
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "value");
    EXPECT_EQ(namesIn(folder_),
              (std::vector<std::string>{".settings-Dir123", ".settings-Fresh1", ".settings-Link12",
                                        ".settings-Long123", "skin", "target"}));
    EXPECT_TRUE(fs::exists(root_ / "Quvox" / "Pimlet10" / ".settings-Other1"));

    // Every kind of access opens the key: a write and a removal sweep it just the same.
    for (const auto& access : {std::function<void()>([&] { store_.writeText(kKey, "a", "b"); }),
                               std::function<void()>([&] { store_.remove(kKey, "a"); })}) {
        // A new stale file for each access, so each kind of access must remove it by itself.
        putFile(folder_ / ".settings-Stale2", "killed");
        age(folder_ / ".settings-Stale2");
        access();
        EXPECT_FALSE(fs::exists(folder_ / ".settings-Stale2"));
    }
}

TEST_F(FileSettingsStoreTest, WriteThatCannotFinishKeepsTheOldValue)
{
    ASSERT_TRUE(store_.writeText(kKey, "skin", "old value"));

    // Cap the size of files this process may write (root is bound by it too), so the new
    // value fails half way, as on a full disk. SIGXFSZ would end the process otherwise.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit capped = saved;
    // 8 bytes is less than the new value's length, so the write stops part way.
    capped.rlim_cur = 8;
    // Set before the limit, so the oversized write returns an error rather than raising the
    // signal.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    const bool written = store_.writeText(kKey, "skin", "a new value much longer than eight bytes");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(written);
    // The old file still reads whole, so the partial data must have gone to another file.
    EXPECT_EQ(store_.readText(kKey, "skin", 100), "old value");
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"skin"}) << "temporary not removed";
}

TEST_F(FileSettingsStoreTest, WriteThatCannotBeRenamedInPlaceFailsCleanly)
{
    ASSERT_TRUE(store_.writeText(kKey, "other", "kept"));
    // A folder where the value's file belongs makes the final rename fail.
    fs::create_directories(folder_ / "skin" / "child");

    EXPECT_FALSE(store_.writeText(kKey, "skin", "new"));
    // A folder at the value's path reads as missing.
    EXPECT_EQ(store_.readText(kKey, "skin", 100), std::nullopt) << "a folder is not a value";
    EXPECT_EQ(store_.readText(kKey, "other", 100), "kept");
    EXPECT_TRUE(fs::exists(folder_ / "skin" / "child"));
    // The folder is left in place and no temporary file remains.
    EXPECT_EQ(namesIn(folder_), (std::vector<std::string>{"other", "skin"}))
        << "temporary not removed";
}

// forCurrentUser() finds its folder through the environment; each case sets it up and the
// fixture puts the original back.
class CurrentUserStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp_.path().empty());
        // Saved before any case changes the variables; TearDown puts them back.
        save("XDG_CONFIG_HOME", savedConfig_);
        save("HOME", savedHome_);
    }
    void TearDown() override
    {
        restore("XDG_CONFIG_HOME", savedConfig_);
        restore("HOME", savedHome_);
    }

    static void save(const char* name, std::optional<std::string>& slot)
    {
        // An unset variable leaves the slot nullopt, so restore unsets it again.
        if (const char* value = std::getenv(name))
            slot = value;
    }
    // Used both to put back saved values and to set up each case; nullopt means unset, and 1
    // overwrites an existing value.
    static void restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    test::TempFolder temp_;
    std::optional<std::string> savedConfig_;
    std::optional<std::string> savedHome_;
};

TEST_F(CurrentUserStoreTest, FolderFollowsTheEnvironment)
{
    const std::string xdg = (temp_.path() / "xdg").string();
    const std::string home = (temp_.path() / "home").string();
    // An absolute XDG_CONFIG_HOME is the root itself; a relative or empty one is ignored for
    // HOME/.config; with HOME also unset or relative there is no root and the write fails.
    const struct {
        std::optional<std::string> config;
        std::optional<std::string> home;
        std::optional<fs::path> expectedRoot; // nothing: the write must fail
    } cases[] = {
        {xdg, home, temp_.path() / "xdg"},
        {"relative/config", home, temp_.path() / "home" / ".config"},
        {"", home, temp_.path() / "home" / ".config"},
        {std::nullopt, home, temp_.path() / "home" / ".config"},
        {std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, "relative/home", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "XDG_CONFIG_HOME=" << c.config.value_or("(unset)")
                                        << " HOME=" << c.home.value_or("(unset)"));
        restore("XDG_CONFIG_HOME", c.config);
        restore("HOME", c.home);
        // Called after each case's variables are set, so the environment is read at this call; a
        // store is returned even when no folder is found, and the failure shows only in the write.
        const auto store = SettingsStore::forCurrentUser();
        ASSERT_NE(store, nullptr);
        const bool written = store->writeText(kKey, "skin", "from the environment");
        if (c.expectedRoot) {
            ASSERT_TRUE(written);
            const fs::path file = *c.expectedRoot / "Quvox" / "Orvalon20" / "skin";
            EXPECT_EQ(contentsOf(file), "from the environment");
            // Three cases share one root; removing the file keeps an earlier case's file from
            // passing a later case's check.
            fs::remove(file);
        } else {
            EXPECT_FALSE(written);
        }
    }
    // Checked against the working directory, where the relative paths of the cases would have led.
    EXPECT_FALSE(fs::exists("relative")) << "a relative variable was used";
}

} // namespace
} // namespace jrq
