// What the Orvalon faceplate prints around each knob: the number of ticks, the end values
// and whether the centre is a detent. The end values are those the parameter shows at the
// full range of FineTune; the settings knobs, whose ranges differ between the versions, show
// their values in the displays under them and carry ticks only.
#pragma once

#include "artwork/pieces/KnobScale.h"
#include "layout/orvalon/OrvalonNumbering.h"

#include <cstdint>
#include <optional>

namespace jrq::artwork {

class OrvalonKnobScales {
public:
    // The scale of the knob with this tag, or none if the tag is not a knob.
    static std::optional<KnobScaleStyle> forTag(int32_t tag, const layout::OrvalonNumbering& n);
};

} // namespace jrq::artwork
