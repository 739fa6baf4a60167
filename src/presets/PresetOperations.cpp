/*
 * Ties the effect's program bank, its preset view and the settings store together. PresetRecords
 * builds and checks records under the effect's bank layout; once a record is applied, the view's
 * menu and name display and the effect's current program are brought in line with it. Stored
 * presets and banks are binary values under keyPath. The last used file locations are text values
 * held in locations: file loads and saves update them, and restoreFileLocations and
 * saveFileLocations carry them from and to the store. loadDefaults restores the bank, then the
 * default preset, then the locations.
 */
#include "presets/PresetOperations.h"

#include "presets/CPresetSystemEffect.h"
#include "presets/PresetRecords.h"
#include "presets/PresetView.h"
#include "presets/RecordFile.h"
#include "presets/SettingsStore.h"

#include <cmath>

namespace jrq {

PresetOperations::PresetOperations(CPresetSystemEffect& owner, SettingsStore& settings,
                                   std::string key)
    : effect(owner), store(settings), keyPath(std::move(key))
{
}

// The record goes into the current program only; when PresetRecords refuses it, neither the view
// nor the effect is touched. The name is read after applying, so both show the name the record
// brought.
bool PresetOperations::applyPresetRecord(std::span<const std::byte> record, bool endianReversed)
{
    const int32_t current = effect.getCurrentProgramIndex();
    if (!PresetRecords(effect.bankLayout())
             .applyPresetRecord(effect.programBank(), current, record, endianReversed,
                                &effect.factoryBank()))
        return false;
    const ProgramName name = effect.programBank().name(current);
    if (PresetView* view = effect.presetView())
        view->showProgramName(name.data());
    effect.setCurrentProgramName(name.data());
    effect.setCurrentProgram(current);
    return true;
}

std::vector<std::byte> PresetOperations::fillPresetRecord() const
{
    std::vector<std::byte> record(effect.bankLayout().presetRecordSize());
    PresetRecords(effect.bankLayout())
        .fillPresetRecord(effect.programBank(), effect.getCurrentProgramIndex(), record);
    return record;
}

bool PresetOperations::applyBankRecord(std::span<const std::byte> record, bool endianReversed)
{
    // Program 0 is made current before the record is checked, so even a refused bank leaves
    // program 0 selected.
    effect.setCurrentProgram(0);
    ProgramBank& bank = effect.programBank();
    if (!PresetRecords(effect.bankLayout())
             .applyBankRecord(bank, record, endianReversed, &effect.factoryBank()))
        return false;
    // Every menu entry is renamed from the new bank before program 0 is selected and its name
    // shown.
    if (PresetView* view = effect.presetView()) {
        for (int32_t program = 0; program < bank.numPrograms(); ++program)
            view->setProgramMenuEntry(program, bank.name(program).data());
        view->selectProgramMenuEntry(0);
        view->showProgramName(bank.name(0).data());
    }
    effect.setCurrentProgram(0);
    return true;
}

std::vector<std::byte> PresetOperations::fillBankRecord() const
{
    std::vector<std::byte> record(effect.bankLayout().bankRecordSize());
    PresetRecords(effect.bankLayout()).fillBankRecord(effect.programBank(), record);
    return record;
}

void PresetOperations::renameCurrentProgram(const char* name)
{
    // A null name is ignored.
    if (!name)
        return;
    if (PresetView* view = effect.presetView())
        view->showProgramName(name);
    effect.setCurrentProgramName(name);
}

void PresetOperations::stepProgram(float direction)
{
    // Zero or NaN means no step. Otherwise only the sign decides, and the index is clamped to the
    // bank, so with 16 programs a step up from 15 stays on 15.
    if (direction == 0.0f || std::isnan(direction))
        return;
    const int32_t last = effect.programBank().numPrograms() - 1;
    const int32_t current = effect.getCurrentProgramIndex();
    const int32_t next = direction > 0.0f ? std::min(current + 1, last) : std::max(current - 1, 0);
    const ProgramName name = effect.programBank().name(next);
    if (PresetView* view = effect.presetView()) {
        view->selectProgramMenuEntry(next);
        view->showProgramName(name.data());
    }
    effect.setCurrentProgram(next);
    effect.setCurrentProgramName(name.data());
}

void PresetOperations::selectProgram(int32_t index)
{
    // An index outside the bank changes nothing.
    if (!effect.programBank().containsProgram(index))
        return;
    const ProgramName name = effect.programBank().name(index);
    if (PresetView* view = effect.presetView())
        view->selectProgramMenuEntry(index);
    effect.setCurrentProgram(index);
    effect.setCurrentProgramName(name.data());
    if (PresetView* view = effect.presetView())
        view->showProgramName(name.data());
}

void PresetOperations::storePreset(const char* valueName)
{
    // The outcome of the write is not reported.
    store.writeBinary(keyPath, valueName, fillPresetRecord());
}

std::vector<std::byte> PresetOperations::readStoredRecord(const char* valueName,
                                                          std::size_t size) const
{
    // A missing value leaves the buffer zero, which no record check accepts.
    std::vector<std::byte> record(size);
    store.readBinary(keyPath, valueName, record);
    return record;
}

void PresetOperations::recallPreset(const char* valueName)
{
    // The stored record is applied as not byte-reversed.
    applyPresetRecord(readStoredRecord(valueName, effect.bankLayout().presetRecordSize()), false);
}

void PresetOperations::clearDefaultPreset()
{
    store.remove(keyPath, kDefaultPreset);
}

void PresetOperations::storeDefaultBank()
{
    store.writeBinary(keyPath, kDefaultBank, fillBankRecord());
}

void PresetOperations::clearDefaultBank()
{
    store.remove(keyPath, kDefaultBank);
}

void PresetOperations::restoreDefaultBank()
{
    applyBankRecord(readStoredRecord(kDefaultBank, effect.bankLayout().bankRecordSize()), false);
}

void PresetOperations::loadDefaults()
{
    // The bank goes first; applying it makes program 0 current, which is then the current program
    // when the preset is restored.
    restoreDefaultBank();
    restoreDefaultPreset();
    restoreFileLocations();
}

void PresetOperations::rememberChosenFile(const std::string& path, std::string& fileName)
{
    SplitPath split;
    // A path with no separator changes nothing. Both parts are cut to kMaxLength characters, so a
    // 300-character directory keeps its first 256.
    if (!splitChosenPath(path, split))
        return;
    locations.directory = split.directory.substr(0, FileLocations::kMaxLength);
    fileName = split.fileName.substr(0, FileLocations::kMaxLength);
}

bool PresetOperations::loadPresetFile(const std::string& path, bool endianReversed)
{
    // The location is remembered before the file is read, so it is kept even when the file is
    // refused.
    rememberChosenFile(path, locations.presetFile);
    return applyPresetRecord(readRecordFile(path, effect.bankLayout().presetRecordSize()),
                             endianReversed);
}

bool PresetOperations::loadBankFile(const std::string& path, bool endianReversed)
{
    rememberChosenFile(path, locations.bankFile);
    return applyBankRecord(readRecordFile(path, effect.bankLayout().bankRecordSize()),
                           endianReversed);
}

bool PresetOperations::savePresetFile(const std::string& path)
{
    // As with loading, the location is kept even if the write fails.
    rememberChosenFile(path, locations.presetFile);
    return writeRecordFile(path, fillPresetRecord());
}

bool PresetOperations::saveBankFile(const std::string& path)
{
    rememberChosenFile(path, locations.bankFile);
    return writeRecordFile(path, fillBankRecord());
}

void PresetOperations::restoreFileLocations()
{
    // A value that is missing or unreadable becomes an empty string, and at most kMaxLength
    // characters are read.
    const auto read = [this](const char* name) {
        return store.readText(keyPath, name, FileLocations::kMaxLength).value_or(std::string());
    };
    locations.directory = read(kCurrentDirectory);
    locations.bankFile = read(kCurrentBank);
    locations.presetFile = read(kCurrentPreset);
}

void PresetOperations::saveFileLocations() const
{
    // Stop at the first failure: a key that cannot be created takes no value at all.
    store.writeText(keyPath, kCurrentDirectory, locations.directory) &&
        store.writeText(keyPath, kCurrentBank, locations.bankFile) &&
        store.writeText(keyPath, kCurrentPreset, locations.presetFile);
}

} // namespace jrq
