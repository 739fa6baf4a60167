// The two Orvalon modules the window tests load from their files (the build names the files
// in JRQ_ORVALON2_PLUGIN and JRQ_ORVALON_PLUGIN), with the tags and layout table of each.
#pragma once

#include "layout/orvalon/OrvalonLayouts.h"

namespace jrq::testing {

struct OrvalonModule {
    const char* name; // names the test case and the screenshots
    const char* path;
    const layout::OrvalonNumbering& tags;
    const layout::EditorLayout& layout;
};

inline const OrvalonModule kOrvalon2Module{"Orvalon2", JRQ_ORVALON2_PLUGIN,
                                           layout::kOrvalon2Numbering, layout::kOrvalon2Layout};
inline const OrvalonModule kOrvalon1Module{"Orvalon", JRQ_ORVALON_PLUGIN,
                                           layout::kOrvalon1Numbering, layout::kOrvalon1Layout};

} // namespace jrq::testing
