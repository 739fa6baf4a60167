// One row of an engine's parameter table, and what every row does alike: the name and
// unit label a host reads, the switch texts, the numbers behind the display text and the
// display value, and how a host steps the parameter. TextKind is the engine's own list of
// display texts; Number computes a value from what the engine's texts are made of.
#pragma once

#include "shell/ParameterSteps.h"
#include "shell/TextCopy.h"
#include "vst2/vst2.h"

#include <cstdint>

namespace jrq {

// Host buffers for parameter texts hold at least this many characters and a terminator.
constexpr int kParameterTextLength = 12;

template <typename TextKind, typename Number> struct ParameterDescription {
    const char* name;
    const char* label;
    TextKind kind;
    const char* offText;
    const char* onText;
    int decimals;
    Number textNumber;
    Number displayNumber;
    ParameterSteps steps;

    void writeName(char* text) const { copyText(text, name, kParameterTextLength); }
    void writeLabel(char* text) const { copyText(text, label, kParameterTextLength); }
    // A switch reads on from 0.5.
    void writeOnOff(float value, char* text) const
    {
        copyText(text, value >= 0.5f ? onText : offText, kParameterTextLength);
    }
    // Describes switches and stepped selectors; false (record untouched) for the rest.
    bool describe(vst2::VstParameterProperties* properties) const
    {
        return describeSteps(steps, properties);
    }
};

} // namespace jrq
