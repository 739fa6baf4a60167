// What the user does with programs beyond turning knobs: preset and bank records, the two
// memories, the default preset and bank, preset and bank files, and the remembered file
// locations. The editor's preset bar calls these; they all run on the user-interface
// thread and work on the effect's bank.
#pragma once

#include "presets/FileLocations.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace jrq {

class CPresetSystemEffect;
class SettingsStore;

class PresetOperations {
public:
    PresetOperations(CPresetSystemEffect& effect, SettingsStore& store, std::string keyPath);

    PresetOperations(const PresetOperations&) = delete;
    PresetOperations& operator=(const PresetOperations&) = delete;

    // Records. Applying a preset replaces the current program and loads it; applying a
    // bank replaces every program and loads program 0. A record of another plug-in, of the
    // other kind or too short changes nothing (a bank application has made program 0
    // current all the same) and answers false.
    bool applyPresetRecord(std::span<const std::byte> record, bool endianReversed);
    std::vector<std::byte> fillPresetRecord() const;
    bool applyBankRecord(std::span<const std::byte> record, bool endianReversed);
    std::vector<std::byte> fillBankRecord() const;

    void renameCurrentProgram(const char* name);
    // One program up (direction above 0) or down (below 0), within the bank.
    void stepProgram(float direction);
    // The program menu's choice.
    void selectProgram(int32_t index);

    // Memories and defaults, kept per user in the settings store.
    void storeMemoA() { storePreset(kMemoA); }
    void storeMemoB() { storePreset(kMemoB); }
    void recallMemoA() { recallPreset(kMemoA); }
    void recallMemoB() { recallPreset(kMemoB); }
    void storeDefaultPreset() { storePreset(kDefaultPreset); }
    void clearDefaultPreset();
    void restoreDefaultPreset() { recallPreset(kDefaultPreset); }
    void storeDefaultBank();
    void clearDefaultBank();
    void restoreDefaultBank();
    // The stored default bank, then the default preset, then the file locations.
    void loadDefaults();

    // Files. The chosen path is remembered (directory and file name) before the file is
    // touched, whether or not it then opens.
    bool loadPresetFile(const std::string& path, bool endianReversed);
    bool loadBankFile(const std::string& path, bool endianReversed);
    bool savePresetFile(const std::string& path);
    bool saveBankFile(const std::string& path);

    const FileLocations& fileLocations() const { return locations; }
    void restoreFileLocations();
    void saveFileLocations() const;

    static constexpr const char* kMemoA = "MemoA";
    static constexpr const char* kMemoB = "MemoB";
    static constexpr const char* kDefaultPreset = "DefaultPreset";
    static constexpr const char* kDefaultBank = "DefaultBank";
    static constexpr const char* kCurrentDirectory = "CurrDir";
    static constexpr const char* kCurrentBank = "CurrBank";
    static constexpr const char* kCurrentPreset = "CurrPreset";

private:
    void storePreset(const char* valueName);
    void recallPreset(const char* valueName);
    std::vector<std::byte> readStoredRecord(const char* valueName, std::size_t size) const;
    void rememberChosenFile(const std::string& path, std::string& fileName);

    CPresetSystemEffect& effect;
    SettingsStore& store;
    std::string keyPath;
    FileLocations locations;
};

} // namespace jrq
