// The preset bar's small arrow buttons: a red arrow pointing down (store: save a file, store a
// memory) or a green arrow pointing up (fetch: load a file, recall a memory). Three frames:
// normal, hovered (brighter, with a glow), pressed (darker, a pixel lower).
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"

namespace jrq::artwork {

enum class ArrowKind { Store, Fetch };

class PresetArrowButton {
public:
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, ArrowKind kind);
};

} // namespace jrq::artwork
