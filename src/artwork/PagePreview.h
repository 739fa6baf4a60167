// A page as its editor will show it, drawn without the editor: the page picture (the one the
// deliverable ships, or else one drawn from the layout table), and over it each control's bitmap at one frame (knobs and meters part-way
// through their travel, every other switch on, the read-out showing a value), the small
// needle meter composed as its control draws it. For looking at a layout before it runs.
#pragma once

#include "artwork/ArtworkCatalog.h"
#include "artwork/pages/PageBackground.h"
#include "layout/EditorLayout.h"

namespace jrq::artwork {

class PagePreview {
public:
    static Canvas render(const layout::EditorLayout& editor, layout::Page page, Family family,
                         const std::vector<ArtworkPiece>& pieces);
    // One frame of a strip or grid at a point.
    static void drawFrame(cairo_t* cr, const Canvas& picture, const ArtworkPiece& piece,
                          int frame, double x, double y);
    // The small needle meter as its control draws it: face, shadow and needle lines, bezel,
    // lamp frame. Positions are window coordinates.
    static void drawNeedleMeter(cairo_t* cr, const Canvas& face, const Canvas& bezel,
                                const Canvas& lamp, const layout::ControlSpec& meter,
                                double level, int lampFrame);
};

} // namespace jrq::artwork
