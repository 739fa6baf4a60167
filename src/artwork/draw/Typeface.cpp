/*
 * Finds the Liberation Sans font files through fontconfig, loads each weight once with FreeType,
 * and wraps each one as a cairo font face. loadedFace caches one face per weight in function
 * statics on first use. select puts the cached face, the size and the hinting options on a
 * context, and loadedFamily reports the family the loaded file declares. When fontconfig matches
 * another family or loading fails, the cached entry stays empty, and select returns false without
 * changing the context.
 */
#include "artwork/draw/Typeface.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace jrq::artwork {

namespace {

constexpr const char* kFamily = "Liberation Sans";

struct LoadedFace {
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

// The file fontconfig names for the family and weight, or empty when the family is absent
// (fontconfig would otherwise offer a substitute).
std::string fontFile(Weight weight)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        weight == Weight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // The config and default substitutions fill in the properties that FcFontMatch needs before it
    // can match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    // The family must match exactly; otherwise the path stays empty, even though fontconfig
    // returned a substitute.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(family)) == kFamily &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

const LoadedFace& loadedFace(Weight weight)
{
    // The FreeType library is initialised once. If that fails, it stays null and every load yields
    // an empty face.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
    }();
    auto load = [](Weight w) {
        LoadedFace loaded;
        const std::string path = fontFile(w);
        if (!library || path.empty() || FT_New_Face(library, path.c_str(), 0, &loaded.face))
            return LoadedFace{};
        // Neither the FT_Face nor the cairo face is ever released, so both stay valid for every
        // later select.
        loaded.cairoFace = cairo_ft_font_face_create_for_ft_face(loaded.face, 0);
        return loaded;
    };
    // Loaded once for the program's life: the generator is a short build tool.
    static const LoadedFace regular = load(Weight::Regular);
    // Both weights are loaded on the first call, whichever weight was asked for.
    static const LoadedFace bold = load(Weight::Bold);
    return weight == Weight::Bold ? bold : regular;
}

} // namespace

bool Typeface::select(cairo_t* cr, Weight weight, double pixelSize)
{
    const LoadedFace& loaded = loadedFace(weight);
    if (!loaded.cairoFace)
        return false;
    cairo_set_font_face(cr, loaded.cairoFace);
    cairo_set_font_size(cr, pixelSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    // cairo_set_font_options copies the options, so the local object can be destroyed right after.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    return true;
}

std::string Typeface::loadedFamily(Weight weight)
{
    const LoadedFace& loaded = loadedFace(weight);
    // Returns empty when the face failed to load or the file declares no family name.
    return loaded.face && loaded.face->family_name ? loaded.face->family_name : "";
}

} // namespace jrq::artwork
