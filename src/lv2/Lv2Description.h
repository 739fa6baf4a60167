// What the LV2 adapter of one plug-in module knows about it beyond the effect: its URI, its
// editor's URI and
// how each control port's value maps to the normalised parameter value. Generated at build
// time, with the bundle's Turtle files, by jrq-lv2-describe.
#pragma once

#include "lv2/PortRule.h"

#include <span>

namespace jrq::lv2 {

struct Lv2Description {
    const char* uri;
    const char* uiUri;
    // One rule per host parameter, in parameter order.
    std::span<const PortRule> rules;
};

// Defined by the module's generated source.
extern const Lv2Description kDescription;

} // namespace jrq::lv2
