// The two tables of the Orvalon editor, one per version, built at compile time from the rows
// of OrvalonLayoutTable.h and the version's numbering. The editor of each module is made
// with its table; the artwork generator draws each module's pages from the same table.
#pragma once

#include "layout/orvalon/OrvalonLayoutTable.h"

namespace jrq::layout {

namespace orvalon {

template <const OrvalonNumbering& numbering> struct OrvalonTables {
    static constexpr auto bitmaps = bitmapsOf(numbering);
    static constexpr auto controls = controlsOf(numbering);
    static constexpr auto rules = rulesOf(numbering);
    static constexpr EditorLayout layout{
        .name = numbering.name,
        .width = kWidth,
        .height = kHeight,
        .frameBackground = numbering.mainBackground,
        .settingsBackground = kSettingsBackground,
        .bitmaps = bitmaps.view(),
        .controls = controls.view(),
        .rules = rules.view(),
        .presetBar = {.baseTag = numbering.presetBaseTag,
                      .top = kPresetBarTop,
                      .entriesPerColumn = 15},
        .hostParameterCount = numbering.hostParameterCount,
        .knobModeIndex = numbering.knobMode(),
        .meterSourceIndex = kMeters,
        .fineFactorIndex = numbering.fineTune,
        .stereoSelectorTag = numbering.selector,
        .selectorParameters = {kMonoStereo, numbering.leftRight},
    };
};

} // namespace orvalon

inline constexpr const EditorLayout& kOrvalon2Layout =
    orvalon::OrvalonTables<kOrvalon2Numbering>::layout;
inline constexpr const EditorLayout& kOrvalon1Layout =
    orvalon::OrvalonTables<kOrvalon1Numbering>::layout;

} // namespace jrq::layout
