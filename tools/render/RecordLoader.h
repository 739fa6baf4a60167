// Loads our preset (.jrq) and bank (.jrb) files into a hosted plug-in through the plug-in's
// own interface, as a host loading them for the user would.
//
// A plug-in that keeps its state in our chunk layout gets the record through that chunk
// (OwnStateBank): the record's programs replace those of the bank, and the plug-in loads
// the result exactly as it loads a project. Any other plug-in gets the names through
// effSetProgramName and the values through setParameter, program by program.
#pragma once

#include "host/PluginInstance.h"
#include "presets/BankLayout.h"
#include "presets/ProgramBank.h"

#include <cstddef>
#include <span>
#include <string>

namespace jrq::render {

class RecordLoader {
public:
    explicit RecordLoader(host::PluginInstance& hosted) : instance(hosted) {}

    // Each fails with a one-line reason: a missing or unreadable file, a record of another
    // plug-in or of the other kind, a truncated record. A longer file is read up to its
    // record, as the plug-ins read their own files. A preset replaces the current program,
    // a bank every program, and program 0 becomes current.
    bool loadPreset(const std::string& path, std::string& error);
    bool loadBank(const std::string& path, std::string& error);

private:
    bool load(const std::string& path, bool bank, std::string& error);
    // Reads the file into `programs`: every program of a bank, or a preset into `program`.
    static bool readRecord(const std::string& path, bool bank, const BankLayout& layout,
                           int32_t program, ProgramBank& programs, std::string& error);
    static bool checkRecord(const std::string& path, std::span<const std::byte> record, bool bank,
                            const BankLayout& layout, std::string& error);
    void applyThroughParameters(const ProgramBank& programs, int32_t first, int32_t last,
                                int32_t current);

    host::PluginInstance& instance;
};

} // namespace jrq::render
