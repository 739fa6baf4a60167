// The main page picture of the Orvalon editor (19000 for version 2, 19100 for version 1),
// drawn from the version's layout table: the faceplate and preset bar, the meter bridge
// with its windows, lamp bezels and switch legends, every knob's scale and name, the names
// of the switches, the read-out's glass, the light plate under the latency displays and
// the logo plate. Where the table has no control (version 1's FAT) the plate stays plain.
#pragma once

#include "artwork/draw/Canvas.h"
#include "layout/EditorLayout.h"
#include "layout/orvalon/OrvalonNumbering.h"

namespace jrq::artwork {

class OrvalonMainFace {
public:
    static void draw(Canvas& canvas, const layout::EditorLayout& layout,
                     const layout::OrvalonNumbering& numbering);
};

} // namespace jrq::artwork
