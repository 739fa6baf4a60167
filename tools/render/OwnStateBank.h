// The program bank of a plug-in that keeps its state in our own chunk layout (as our
// plug-ins do): every program behind the one program a host sees, with names and values,
// and the current index. Hosts reach that bank only through the state chunk, so it is read
// from the chunk and changes go back through it, which loads them exactly as a project
// load does.
#pragma once

#include "host/PluginInstance.h"
#include "presets/BankLayout.h"
#include "presets/ProgramBank.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jrq::render {

class OwnStateBank {
public:
    // Nothing when the plug-in keeps no chunk or one in another layout.
    static std::optional<OwnStateBank> read(host::PluginInstance& instance);

    // Hands the bank back as the plug-in's state; the current program is loaded. False
    // when the plug-in refuses it.
    bool write(host::PluginInstance& instance) const;

    const BankLayout& layout() const { return layout_; }
    ProgramBank& programs() { return *programs_; }
    const ProgramBank& programs() const { return *programs_; }
    std::vector<std::string> names() const;
    // -1 when the chunk names no program of the bank.
    int32_t current() const { return current_; }
    void setCurrent(int32_t program) { current_ = program; }

private:
    OwnStateBank(BankLayout layout, int32_t current);

    BankLayout layout_;
    std::unique_ptr<ProgramBank> programs_;
    int32_t current_;
};

} // namespace jrq::render
