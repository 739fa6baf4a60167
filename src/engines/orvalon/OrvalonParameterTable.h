// Names, unit labels, display texts, display values and stepping descriptions of the
// Orvalon parameters: one table by meaning, walked by one piece of code, with the host
// index of each meaning taken from the version.
#pragma once

#include "engines/orvalon/OrvalonParameterValues.h"
#include "engines/orvalon/OrvalonVersion.h"
#include "vst2/vst2.h"

#include <array>
#include <cstdint>
#include <optional>

namespace jrq {

class OrvalonParameterTable {
public:
    // Indices beyond this are never a parameter of either version.
    static constexpr int32_t kIndexLimit = 128;

    explicit OrvalonParameterTable(const OrvalonVersion& version);

    std::optional<OrvalonParam> meaningOf(int32_t index) const;

    void name(int32_t index, char* text) const;
    void label(int32_t index, char* text) const;
    // The sample rate matters for FAT, which the engine cannot honour above 100 kHz.
    void display(int32_t index, const OrvalonParameterValues& values, float sampleRate,
                 char* text) const;
    // The value in the units the editor shows (decibels, hertz, factors, percent).
    float displayValue(int32_t index, const OrvalonParameterValues& values, float sampleRate) const;
    // Describes switches and stepped selectors; false (record untouched) for the rest.
    bool properties(int32_t index, vst2::VstParameterProperties* properties) const;

private:
    const OrvalonVersion& version;
    std::array<int8_t, kIndexLimit> meanings{}; // -1 where an index means nothing
};

} // namespace jrq
