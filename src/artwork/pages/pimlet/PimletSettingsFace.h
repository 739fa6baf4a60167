// The settings page picture of the Pimlet editor (19002), drawn from its layout table: the
// name plate with the light plate of the version label, and a panel per meter (VU, PPM)
// and for the over lamp, each knob with its ticks, its name and a dark well under its
// value display.
#pragma once

#include "artwork/draw/Canvas.h"
#include "layout/EditorLayout.h"

namespace jrq::artwork {

class PimletSettingsFace {
public:
    static void draw(Canvas& canvas, const layout::EditorLayout& layout);
};

} // namespace jrq::artwork
