// Memories, defaults, preset and bank files, and the remembered file locations.
#include "../support/GoldenRecords.h"
#include "../support/TempFolder.h"
#include "PresetSystemFixture.h"
#include "presets/ByteOrder.h"
#include "presets/RecordFile.h"

#include <filesystem>
#include <fstream>

namespace jrq::testing {
namespace {

namespace fs = std::filesystem;

// Adds a temporary folder for the file tests to the preset fixture.
class PresetOperationsTest : public PresetSystemFixture {
protected:
    void SetUp() override
    {
        PresetSystemFixture::SetUp();
        // An empty path means no temporary folder was made, and every file test would then write
        // to the wrong place.
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override
    {
        // The read-only file must be writable again for the folder to go.
        std::error_code ignored;
        // The read-only file gets its owner permissions back so the folder can be removed. The
        // error_code overload keeps a missing file from throwing.
        fs::permissions(folder / "readonly.jrq", fs::perms::owner_all, ignored);
    }

    std::string path(const char* name) const { return (folder / name).string(); }
    // An empty last component gives the folder with a trailing separator, which is the form
    // fileLocations().directory is compared against.
    std::string folderWithSeparator() const { return (folder / "").string(); }

    void writeFile(const char* name, const std::vector<std::byte>& bytes) const
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test loads it.
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // Turns program 0 into something recognisably different from the factory.
    void editProgramZero()
    {
        // Parameters 1 and 3 are not in the bank-wide list {0, 2}, so these edits touch program 0
        // only.
        effect->setCurrentProgram(0);
        effect->setCurrentProgramName("Edited");
        effect->setParameter(1, 0.125f);
        effect->setParameter(3, 0.875f);
    }

    test::TempFolder temporary;
    const fs::path& folder = temporary.path();
};

TEST_F(PresetOperationsTest, PresetFileRoundTripAndRememberedLocation)
{
    editProgramZero();
    // The record is taken before saving. A file of the same size shows that the file holds exactly
    // the preset record.
    const auto saved = operations().fillPresetRecord();
    const fs::path workingDirectory = fs::current_path();
    ASSERT_TRUE(operations().savePresetFile(path("edited.jrq")));
    EXPECT_EQ(fs::file_size(path("edited.jrq")), saved.size());

    effect->setCurrentProgramName("Changed again");
    effect->setParameter(1, 0.9f);
    // Loading must raise the recording host's display-update count.
    const int displaysBefore = host.updateDisplays;
    ASSERT_TRUE(operations().loadPresetFile(path("edited.jrq"), false));

    EXPECT_EQ(operations().fillPresetRecord(), saved);
    EXPECT_EQ(effect->getParameter(1), 0.125f);
    EXPECT_GT(host.updateDisplays, displaysBefore);
    // The chosen path is remembered split into the folder with its trailing separator and the bare
    // file name.
    EXPECT_EQ(operations().fileLocations().directory, folderWithSeparator());
    EXPECT_EQ(operations().fileLocations().presetFile, "edited.jrq");
    EXPECT_EQ(fs::current_path(), workingDirectory) << "file operations keep the working directory";
}

TEST_F(PresetOperationsTest, BankFileRoundTripMakesProgramZeroCurrent)
{
    // The factory bank is saved before the edits. Loading it must restore the golden bytes and
    // make program 0 current even though program 2 was selected.
    ASSERT_TRUE(operations().saveBankFile(path("factory.jrb")));
    editProgramZero();
    effect->setCurrentProgram(2);
    ASSERT_TRUE(operations().loadBankFile(path("factory.jrb"), false));
    EXPECT_EQ(operations().fillBankRecord(), fromHex(golden::kBankRecord));
    EXPECT_EQ(effect->getCurrentProgramIndex(), 0);
    EXPECT_EQ(view.shownNames.back(), "Unity");
    EXPECT_EQ(operations().fileLocations().bankFile, "factory.jrb");
}

TEST_F(PresetOperationsTest, ShortLongAndReadOnlyFiles)
{
    auto preset = fromHex(golden::kPresetRecord);
    std::vector<std::byte> longer = preset;
    longer.insert(longer.end(), 16, std::byte{0x7F});
    // 33 bytes are the 5-byte header, the 24-byte name and one 4-byte value.
    std::vector<std::byte> shorter(preset.begin(), preset.begin() + 33); // header, name, 1 value
    writeFile("long.jrq", longer);
    writeFile("short.jrq", shorter);
    writeFile("readonly.jrq", preset);
    // Loading needs only read access, so a read-only file must still load.
    fs::permissions(path("readonly.jrq"), fs::perms::owner_read | fs::perms::group_read);

    editProgramZero();
    ASSERT_TRUE(operations().loadPresetFile(path("readonly.jrq"), false));
    EXPECT_EQ(operations().fillPresetRecord(), preset);

    editProgramZero();
    ASSERT_TRUE(operations().loadPresetFile(path("long.jrq"), false));
    // The 16 trailing 0x7F bytes must be ignored.
    EXPECT_EQ(operations().fillPresetRecord(), preset);

    ASSERT_TRUE(operations().loadPresetFile(path("short.jrq"), false));
    // The one value present is program 0's first value, 0.0, and the four missing ones read as
    // zero, so all five are 0.
    EXPECT_EQ(engineValues(), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.0f}))
        << "the missing tail reads as zeros";
}

TEST_F(PresetOperationsTest, FilesOfAnotherKindOrPluginChangeNothing)
{
    // These 197 zero bytes carry another plug-in's ID with the preset type and must be refused for
    // that ID.
    std::vector<std::byte> orvalon2Preset(197);
    storeWord(orvalon2Preset.data(), 0x4A714F32);
    orvalon2Preset[4] = kPresetRecordType;
    writeFile("orvalon2.jrq", orvalon2Preset);
    // A bank file is offered as a preset and a preset file as a bank, and both must be refused.
    writeFile("bank.jrb", fromHex(golden::kBankRecord));
    writeFile("preset.jrq", fromHex(golden::kPresetRecord));

    editProgramZero();
    const auto before = operations().fillBankRecord();
    EXPECT_FALSE(operations().loadPresetFile(path("orvalon2.jrq"), false));
    EXPECT_FALSE(operations().loadPresetFile(path("bank.jrb"), false));
    EXPECT_FALSE(operations().loadBankFile(path("preset.jrq"), false));
    EXPECT_FALSE(operations().loadPresetFile(path("missing.jrq"), false));
    // None of the four failed loads may change any program, name or value.
    EXPECT_EQ(operations().fillBankRecord(), before);
    EXPECT_EQ(operations().fileLocations().presetFile, "missing.jrq")
        << "the choice is remembered even when the file does not open";
}

TEST_F(PresetOperationsTest, SavingToAnUnwritablePlaceReportsFailure)
{
    // A folder that does not exist makes the save fail, and the save must not create that folder.
    EXPECT_FALSE(operations().savePresetFile(path("no-such-folder/x.jrq")));
    EXPECT_FALSE(fs::exists(path("no-such-folder")));
}

TEST_F(PresetOperationsTest, MemoriesStoreAndRecallTheCurrentProgram)
{
    const auto factory = operations().fillPresetRecord();
    // Recalling a memory that was never stored leaves the current program as it was.
    operations().recallMemoA(); // never stored
    EXPECT_EQ(operations().fillPresetRecord(), factory);

    editProgramZero();
    const auto edited = operations().fillPresetRecord();
    operations().storeMemoA();
    effect->setParameter(1, 0.75f);
    // Memory A holds parameter 1 at 0.125, and memory B holds it at 0.75.
    operations().storeMemoB();

    reopen(); // memories outlive the instance
    operations().recallMemoA();
    EXPECT_EQ(operations().fillPresetRecord(), edited);
    EXPECT_EQ(effect->getParameter(1), 0.125f);
    operations().recallMemoB();
    EXPECT_EQ(effect->getParameter(1), 0.75f);
}

TEST_F(PresetOperationsTest, DefaultPresetAndBankReachTheNextInstance)
{
    // A default bank is cleared before any has been stored.
    operations().clearDefaultBank(); // missing: nothing happens
    editProgramZero();
    const auto edited = operations().fillPresetRecord();
    // The next instance must start with this stored preset as its current program.
    operations().storeDefaultPreset();
    reopen();
    EXPECT_EQ(operations().fillPresetRecord(), edited);
    EXPECT_EQ(effect->getParameter(3), 0.875f);

    // The default preset is cleared first, so the next instance starts from the stored bank alone.
    operations().clearDefaultPreset();
    effect->setCurrentProgram(3);
    effect->setParameter(4, 0.0625f);
    const auto bank = operations().fillBankRecord();
    operations().storeDefaultBank();
    reopen();
    EXPECT_EQ(operations().fillBankRecord(), bank);
    // Program 3 was current when the bank was stored, yet the new instance starts at program 0.
    EXPECT_EQ(effect->getCurrentProgramIndex(), 0);

    operations().clearDefaultBank();
    reopen();
    // With no default left, a new instance has the factory bank again.
    EXPECT_EQ(operations().fillBankRecord(), fromHex(golden::kBankRecord));
}

TEST_F(PresetOperationsTest, FileLocationsOutliveTheInstance)
{
    ASSERT_TRUE(operations().saveBankFile(path("y.jrb")));
    ASSERT_TRUE(operations().savePresetFile(path("p.jrq")));
    reopen();
    EXPECT_EQ(operations().fileLocations().directory, folderWithSeparator());
    EXPECT_EQ(operations().fileLocations().bankFile, "y.jrb");
    EXPECT_EQ(operations().fileLocations().presetFile, "p.jrq");
}

TEST(SplitChosenPath, SplitsAtTheLastSeparator)
{
    SplitPath split;
    // The directory keeps its trailing separator. A name with no separator returns false. The
    // Windows case splits at a backslash.
    ASSERT_TRUE(splitChosenPath("/x/y/z.jrb", split));
    EXPECT_EQ(split.directory, "/x/y/");
    EXPECT_EQ(split.fileName, "z.jrb");
    EXPECT_FALSE(splitChosenPath("plain.jrb", split));
#if defined(_WIN32)
    ASSERT_TRUE(splitChosenPath("C:\\x\\y.jrb", split));
    EXPECT_EQ(split.directory, "C:\\x\\");
    EXPECT_EQ(split.fileName, "y.jrb");
#endif
}

} // namespace
} // namespace jrq::testing
