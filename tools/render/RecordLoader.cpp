/*
 * Loads a preset or bank record into a hosted plug-in along one of two paths. When OwnStateBank
 * can read the plug-in's chunk, the record is decoded into that bank and the whole chunk is
 * written back. Otherwise a ProgramBank sized from the AEffect's counts is filled and then played
 * into the plug-in program by program through effSetProgram, effSetProgramName and setParameter.
 * checkRecord checks the header, ID, kind and size before PresetRecords decodes anything, and
 * every failure leaves one line in error.
 */
#include "RecordLoader.h"

#include "Files.h"
#include "OwnStateBank.h"
#include "PluginQueries.h"
#include "presets/ByteOrder.h"
#include "presets/PresetRecords.h"

#include <algorithm>

namespace jrq::render {

namespace {

// Larger than any bank record of a plausible plug-in; a bigger file is not one of ours.
constexpr std::size_t kMaxRecordFile = 64u << 20;

const char* kindName(bool bank)
{
    return bank ? "bank" : "preset";
}

} // namespace

bool RecordLoader::loadPreset(const std::string& path, std::string& error)
{
    return load(path, false, error);
}

bool RecordLoader::loadBank(const std::string& path, std::string& error)
{
    return load(path, true, error);
}

bool RecordLoader::load(const std::string& path, bool bank, std::string& error)
{
    if (auto own = OwnStateBank::read(instance)) {
        // A bank fills every program and makes program 0 current, while a preset goes into the
        // current program; a negative current index means the bank has none to load into.
        const int32_t current = bank ? 0 : own->current();
        if (current < 0) {
            error = "the plug-in has no current program to load " + path + " into";
            return false;
        }
        if (!readRecord(path, bank, own->layout(), current, own->programs(), error))
            return false;
        // Set before writing so that the chunk the plug-in loads keeps the chosen program current.
        own->setCurrent(current);
        if (!own->write(instance)) {
            error = "the plug-in refused its state with the programs of " + path;
            return false;
        }
        return true;
    }
    const vst2::AEffect& effect = *instance.effect();
    // Negative counts from the AEffect are clamped to 0, so the ProgramBank is never sized
    // negative.
    const BankLayout layout{effect.uniqueID, std::max(effect.numParams, 0),
                            std::max(effect.numPrograms, 0)};
    const int32_t current = bank ? 0 : static_cast<int32_t>(instance.dispatch(vst2::effGetProgram));
    ProgramBank programs(layout.numPrograms, layout.numParams);
    // Refuses an index outside the bank, for example any index when the plug-in reports zero
    // programs.
    if (!programs.containsProgram(current)) {
        error = "the plug-in has no current program to load " + path + " into";
        return false;
    }
    if (!readRecord(path, bank, layout, current, programs, error))
        return false;
    // A bank of 4 programs applies programs 0 to 3 and then makes 0 current. A preset loaded while
    // program 2 is current applies only program 2, which then stays current.
    applyThroughParameters(programs, bank ? 0 : current, bank ? layout.numPrograms : current + 1,
                           current);
    return true;
}

bool RecordLoader::readRecord(const std::string& path, bool bank, const BankLayout& layout,
                              int32_t program, ProgramBank& programs, std::string& error)
{
    // Files above 64 MiB are refused; readFileBytes writes its own reason.
    const auto bytes = readFileBytes(path, kMaxRecordFile, error);
    if (!bytes || !checkRecord(path, *bytes, bank, layout, error))
        return false;
    // Values go to the plug-in as the file holds them; the plug-in judges them at its door.
    const PresetRecords records(layout);
    const bool applied = bank
                             ? records.applyBankRecord(programs, *bytes, false, nullptr)
                             : records.applyPresetRecord(programs, program, *bytes, false, nullptr);
    if (!applied)
        error = path + " is not a valid " + kindName(bank) + " file for this plug-in";
    return applied;
}

bool RecordLoader::checkRecord(const std::string& path, std::span<const std::byte> record,
                               bool bank, const BankLayout& layout, std::string& error)
{
    // The header must be present before the ID at offset 0 and the kind byte at offset 4 are read.
    if (record.size() < kRecordHeaderSize) {
        error = path + " is not a " + std::string(kindName(bank)) + " file (" +
                std::to_string(record.size()) + " bytes)";
        return false;
    }
    const uint32_t id = loadWord(record.data());
    // The file's ID is matched through valuesNeedSwap, and a false or empty result is refused as a
    // file of another plug-in, with both IDs shown.
    if (!PresetRecords(layout).valuesNeedSwap(id)) {
        error = path + " is for another plug-in: its ID is " +
                uniqueIdText(static_cast<int32_t>(id)) + ", this plug-in's is " +
                uniqueIdText(layout.uniqueId);
        return false;
    }
    const std::byte expected = bank ? kBankRecordType : kPresetRecordType;
    const std::byte other = bank ? kPresetRecordType : kBankRecordType;
    // The other kind gets its own message, so a preset passed as a bank reads "x is a preset file,
    // not a bank file".
    if (record[4] != expected) {
        error = path +
                (record[4] == other ? std::string(" is a ") + kindName(!bank) + " file, not a "
                                    : std::string(" is not a ")) +
                kindName(bank) + " file";
        return false;
    }
    const std::size_t size = bank ? layout.bankRecordSize() : layout.presetRecordSize();
    // Only shorter files are refused; a longer file passes, and PresetRecords reads it only up to
    // the record's size.
    if (record.size() < size) {
        error = path + " is truncated: " + std::to_string(record.size()) + " bytes, a " +
                kindName(bank) + " of this plug-in has " + std::to_string(size);
        return false;
    }
    return true;
}

void RecordLoader::applyThroughParameters(const ProgramBank& programs, int32_t first, int32_t last,
                                          int32_t current)
{
    // Each program is made current first, because the name and parameter calls that follow act on
    // the current program.
    for (int32_t i = first; i < last; ++i) {
        instance.dispatch(vst2::effSetProgram, 0, i);
        // A local copy is made because the dispatcher takes a writable pointer.
        ProgramName name = programs.name(i);
        instance.dispatch(vst2::effSetProgramName, 0, 0, name.data());
        for (int32_t param = 0; param < programs.numParams(); ++param)
            instance.setParameter(param, programs.value(i, param));
    }
    // Restores the program chosen by load(), since the loop leaves the last one it applied
    // current.
    instance.dispatch(vst2::effSetProgram, 0, current);
}

} // namespace jrq::render
