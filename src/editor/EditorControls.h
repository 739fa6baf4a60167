// The controls an open editor talks to after building its pages, by role. Every pointer
// refers into the view tree (which owns the controls) and is null while the editor is
// closed or when the layout has no such control.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace jrq {

class CBackDisplay;
class CControl;
class CCounter;
class CMovieLED;
class CMovieMeter;
class CMyTextEdit;
class COldVuMeter;
class COptionMenu;

struct EditorControls {
    // Every control that carries a tag, with the tag it shows (value displays included).
    std::vector<std::pair<int32_t, CControl*>> byTag;
    // Value displays of parameters (their tag's display value).
    std::vector<CBackDisplay*> parameterDisplays;
    CBackDisplay* latencyMs = nullptr;
    CBackDisplay* latencySamples = nullptr;
    // Left and right.
    CMovieMeter* filmstripMeters[2] = {nullptr, nullptr};
    COldVuMeter* needleMeters[2] = {nullptr, nullptr};
    CMovieLED* overLamps[2] = {nullptr, nullptr};
    CCounter* readout = nullptr;
    // Detached from every page except while typing; the editor keeps its own reference.
    CMyTextEdit* valueEntry = nullptr;
    // The settings page's editor-size menu, and the note under it that a new size waits
    // for the editor's next opening (shown only then).
    COptionMenu* scaleMenu = nullptr;
    CBackDisplay* scaleNote = nullptr;
};

} // namespace jrq
