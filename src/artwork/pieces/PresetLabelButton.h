// The preset bar's word buttons (BANK, PRESET): the word in small capitals on a low plate.
// Three frames: normal, hovered (the plate lit and the word brighter), pressed (the plate
// sunk and the word a pixel lower).
#pragma once

#include "artwork/draw/Canvas.h"

#include <string>

namespace jrq::artwork {

class PresetLabelButton {
public:
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, const std::string& word);
};

} // namespace jrq::artwork
