// Names, unit labels, display texts, display values and stepping descriptions of the
// Pimlet parameters: one table by index, walked by one piece of code. Texts and values are
// computed from the normalised values with the engine's own mappings.
#pragma once

#include "engines/pimlet/PimletParameterValues.h"
#include "vst2/vst2.h"

#include <cstdint>

namespace jrq {

class PimletParameterTable {
public:
    // Whether the engine keeps its own copy of the index's value (the rest of 0..21 lives
    // only in the current program).
    static bool isStored(int32_t index);

    static void name(int32_t index, char* text);
    static void label(int32_t index, char* text);
    static void display(int32_t index, const PimletParameterValues& values, char* text);
    // The value in the units the editor shows (decibels, percent, factors, milliseconds).
    static float displayValue(int32_t index, const PimletParameterValues& values);
    // Describes the switches and the three-way meter selector; false (record untouched)
    // for the rest.
    static bool properties(int32_t index, vst2::VstParameterProperties* properties);
};

} // namespace jrq
