// The three plug-ins as the LV2 editor tests drive them: name (the host's window title),
// URI, layout table, and the parameters of a knob and a main-page switch to work.
#pragma once

#include "engines/pimlet/PimletParam.h"
#include "layout/orvalon/OrvalonLayouts.h"
#include "layout/pimlet/PimletLayout.h"

#include <lilv/lilv.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace jrq::lv2::test {

struct EditorCase {
    const char* name;
    const char* uri;
    const layout::EditorLayout& layout;
    int32_t drive;  // a knob
    int32_t toggle; // a switch of the main page
};

inline const EditorCase kEditorCases[] = {
    {"JRQ Orvalon2", "https://www.quvox-audio.com/plugins/jrq/orvalon2", layout::kOrvalon2Layout,
     layout::orvalon::kDrive, layout::kOrvalon2Numbering.brickwall},
    {"JRQ Orvalon", "https://www.quvox-audio.com/plugins/jrq/orvalon", layout::kOrvalon1Layout,
     layout::orvalon::kDrive, layout::kOrvalon1Numbering.brickwall},
    {"JRQ Pimlet", "https://www.quvox-audio.com/plugins/jrq/pimlet", layout::kPimletLayout,
     pimlet::Drive, pimlet::Link},
};

inline void PrintTo(const EditorCase& editorCase, std::ostream* out)
{
    *out << editorCase.name;
}

// The name without the maker's prefix, for test and file names.
inline std::string shortName(const EditorCase& editorCase)
{
    return std::string(editorCase.name).substr(4);
}

// The control ports follow the two audio inputs, the two outputs and the latency output.
inline constexpr uint32_t kFirstControl = 5;

// A parameter's control port as the bundle describes it: its symbol, and its default,
// minimum and maximum.
inline std::string portSymbol(const LilvPlugin* plugin, int32_t parameter)
{
    const LilvPort* port = lilv_plugin_get_port_by_index(plugin, kFirstControl + parameter);
    return lilv_node_as_string(lilv_port_get_symbol(plugin, port));
}

struct PortRange {
    float defaultValue;
    float minimum;
    float maximum;
};

inline PortRange portRange(const LilvPlugin* plugin, int32_t parameter)
{
    LilvNode *value = nullptr, *minimum = nullptr, *maximum = nullptr;
    lilv_port_get_range(plugin, lilv_plugin_get_port_by_index(plugin, kFirstControl + parameter),
                        &value, &minimum, &maximum);
    const PortRange range{lilv_node_as_float(value), lilv_node_as_float(minimum),
                          lilv_node_as_float(maximum)};
    lilv_node_free(value);
    lilv_node_free(minimum);
    lilv_node_free(maximum);
    return range;
}

} // namespace jrq::lv2::test
