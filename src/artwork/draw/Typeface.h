// The artwork's one type face, Liberation Sans (Debian fonts-liberation2), the face the
// editors' own texts fall back to on Linux, so printed legends and live displays match.
// The file is found through fontconfig and loaded directly, so no other face can stand in
// unnoticed; text is hinted fully and anti-aliased in grey for crisp small sizes.
#pragma once

#include <cairo.h>

#include <string>

namespace jrq::artwork {

enum class Weight { Regular, Bold };

class Typeface {
public:
    // Selects the face at a pixel size on the context. False when the face is missing.
    static bool select(cairo_t* cr, Weight weight, double pixelSize);
    // The family the font file declares, empty when it cannot be loaded.
    static std::string loadedFamily(Weight weight);
};

} // namespace jrq::artwork
