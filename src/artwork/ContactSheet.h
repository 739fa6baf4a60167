// A contact sheet of a deliverable's artwork: every picture on the faceplate it will sit
// on, filmstrips shown as a row of sample frames (first, last and evenly between), each
// captioned with its id, size and frame count. For looking at the family's look at a glance.
#pragma once

#include "artwork/ArtworkCatalog.h"

namespace jrq::artwork {

class ContactSheet {
public:
    static Canvas render(Deliverable deliverable);
    // The same picture enlarged by a whole factor without smoothing, to judge pixels.
    static Canvas enlarged(const Canvas& source, int factor);
};

} // namespace jrq::artwork
