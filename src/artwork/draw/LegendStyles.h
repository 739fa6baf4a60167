// The family's three legend styles: the names of controls, the section titles in the
// product's accent colour, and the small dim legends beside switch positions and displays.
// Every page picture and plate prints with these, so one change of size or colour reaches
// them all.
#pragma once

#include "artwork/draw/Legend.h"

namespace jrq::artwork {

LegendStyle nameStyle();
LegendStyle titleStyle(Rgb accent);
LegendStyle legendStyle();

} // namespace jrq::artwork
