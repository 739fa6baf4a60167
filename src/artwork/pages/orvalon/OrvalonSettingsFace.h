// The settings page picture of the Orvalon editor (19002), drawn from the version's layout
// table: the name plate that leads back to the main page with the light plate for the
// version label, the band saturation and band release groups, the meter ballistics, the
// over indicator, FineTune and the knob mode, each knob with its ticks and name and a dark
// well under its value display (the displays print light grey).
#pragma once

#include "artwork/draw/Canvas.h"
#include "layout/EditorLayout.h"
#include "layout/orvalon/OrvalonNumbering.h"

namespace jrq::artwork {

class OrvalonSettingsFace {
public:
    static void draw(Canvas& canvas, const layout::EditorLayout& layout,
                     const layout::OrvalonNumbering& numbering);
};

} // namespace jrq::artwork
