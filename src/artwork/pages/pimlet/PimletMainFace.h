// The main page picture of the Pimlet editor (19100), drawn from its layout table: the
// faceplate and preset bar, the meter bridge with both meter windows and the legends of the
// meter switches, every knob's scale and name, the names of the toggles, the read-out's
// glass, the light plate under the latency displays and the logo plate.
#pragma once

#include "artwork/draw/Canvas.h"
#include "layout/EditorLayout.h"

namespace jrq::artwork {

class PimletMainFace {
public:
    static void draw(Canvas& canvas, const layout::EditorLayout& layout);
};

} // namespace jrq::artwork
