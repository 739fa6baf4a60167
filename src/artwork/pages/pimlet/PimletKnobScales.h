// What the Pimlet faceplate prints around each knob: the number of ticks, the end values
// (the display values at both ends of the range) and whether the centre is a detent.
#pragma once

#include "artwork/pieces/KnobScale.h"

#include <cstdint>
#include <optional>

namespace jrq::artwork {

class PimletKnobScales {
public:
    // The scale of the knob with this tag, or none if the tag is not a knob.
    static std::optional<KnobScaleStyle> forTag(int32_t tag);
};

} // namespace jrq::artwork
