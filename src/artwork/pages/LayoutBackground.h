// A page picture drawn from the editor's own layout table, so legends, scales and panels sit
// exactly where the controls are: the faceplate (and on the frame background the preset
// bar), then for each control of the page what its kind calls for: a knob's scale and
// caption, a switch's caption, a light plate under a main-page value display and a dark
// well under a settings-page one, the read-out's glass window, a meter's window frame, the
// logo and name plates, the version plate.
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/pages/PageBackground.h"
#include "layout/EditorLayout.h"

namespace jrq::artwork {

class LayoutBackground {
public:
    static void draw(Canvas& canvas, const layout::EditorLayout& editor, layout::Page page,
                     Family family);
};

} // namespace jrq::artwork
