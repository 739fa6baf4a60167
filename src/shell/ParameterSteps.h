// How a stepped parameter describes itself to the host: a switch (0 or 1) or a selector
// of three or four positions, as whole numbers from 0. Shared by the engines' parameter
// tables.
#pragma once

#include "vst2/vst2.h"

namespace jrq {

enum class ParameterSteps { none, onOff, threePositions, fourPositions };

// Fills the record for a stepped parameter; false (record untouched) for none or no record.
inline bool describeSteps(ParameterSteps steps, vst2::VstParameterProperties* properties)
{
    if (!properties || steps == ParameterSteps::none)
        return false;
    const int32_t stepped = vst2::kVstParameterUsesIntegerMinMax | vst2::kVstParameterUsesIntStep;
    const bool isSwitch = steps == ParameterSteps::onOff;
    properties->flags = isSwitch ? (stepped | vst2::kVstParameterIsSwitch) : stepped;
    properties->minInteger = 0;
    properties->maxInteger = isSwitch ? 1 : (steps == ParameterSteps::threePositions ? 2 : 3);
    properties->stepInteger = 1;
    properties->largeStepInteger = 1;
    return true;
}

} // namespace jrq
