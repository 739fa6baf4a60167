// What the preset operations show: the editor's program-name field and program menu.
// The editor implements it while it exists; without one nothing is shown.
#pragma once

#include <cstdint>

namespace jrq {

class PresetView {
public:
    virtual ~PresetView() = default;

    // The current program's name: the name field and the current menu entry's title.
    virtual void showProgramName(const char* name) = 0;
    virtual void setProgramMenuEntry(int32_t index, const char* name) = 0;
    virtual void selectProgramMenuEntry(int32_t index) = 0;
};

} // namespace jrq
