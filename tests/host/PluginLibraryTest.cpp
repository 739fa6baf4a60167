/*
 * Tests PluginLibrary::open on a missing file, a text file named like a shared library, and
 * fixture libraries named by JRQ_FIXTURE_ macros. It also tests that a fixture exporting only main
 * still yields an entry point. SetUp writes the text file into the temp directory and TearDown
 * removes it.
 */
#include "host/PluginLibrary.h"
#include "host/PluginInstance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace jrq::host {
namespace {

namespace fs = std::filesystem;

class PluginLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        textFile_ = fs::temp_directory_path() / "jrq_host_test_not_a_plugin.so";
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before any test opens it.
        std::ofstream(textFile_) << "This is text, not a plug-in.\n";
    }
    void TearDown() override { fs::remove(textFile_); }

    fs::path textFile_;
};

TEST_F(PluginLibraryTest, FailsWithAReasonForFilesThatAreNoPlugin)
{
    const std::string missing = (fs::temp_directory_path() / "jrq_no_such_plugin.so").string();
    const std::string files[] = {missing, textFile_.string(), JRQ_FIXTURE_NO_ENTRY};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_EQ(PluginLibrary::open(file, error), nullptr);
        // Every failure must name the file it concerns, whatever the cause.
        EXPECT_NE(error.find(file), std::string::npos) << error;
    }
}

TEST_F(PluginLibraryTest, FallsBackToTheEntryNamedMain)
{
    std::string error;
    auto library = PluginLibrary::open(JRQ_FIXTURE_MAIN_ONLY, error);
    ASSERT_NE(library, nullptr) << error;
    // The library resolves its entry point under the name main.
    ASSERT_NE(library->entry(), nullptr);

    // The fixture's entry returns no effect, which the instance reports.
    EXPECT_EQ(PluginInstance::create(*library, {}, error), nullptr);
    EXPECT_NE(error.find("no effect"), std::string::npos) << error;
}

} // namespace
} // namespace jrq::host
