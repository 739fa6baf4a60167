/*
 * Draws text one glyph at a time with extra spacing after each glyph, optionally setting
 * lower-case letters as smaller capitals. The template walker layOut selects the face and size for
 * each character, measures its advance, and hands the glyph and its running offset to a visitor.
 * draw runs it twice, once to measure the width for alignment and once to paint, so both passes
 * must see the same text and style to line up. The public functions choose small capitals or plain
 * text, and smallCapsWidth only measures.
 */
#include "artwork/draw/Legend.h"

#include "artwork/draw/PixelGrid.h"
#include "artwork/draw/Typeface.h"

#include <cctype>
#include <cmath>
#include <string>

namespace jrq::artwork {

namespace {

// Liberation Sans: cap height is 0.729 of the em.
constexpr double kCapHeightPerEm = 0.729;
constexpr double kSmallCapScale = 0.80;

// Walks the text and returns its width in layout pixels, with the spacing after the last glyph
// left out.
template <typename Visit>
double layOut(cairo_t* cr, std::string_view text, const LegendStyle& style, bool smallCaps,
              Visit visit)
{
    const Weight weight = style.bold ? Weight::Bold : Weight::Regular;
    // The cap height converts to a font size. For capHeight 7, the full size is round(7 / 0.729) =
    // 10 and the small size is round(5.6 / 0.729) = 8.
    const double fullSize = std::round(style.capHeight / kCapHeightPerEm);
    const double smallSize = std::round(style.capHeight * kSmallCapScale / kCapHeightPerEm);
    double x = 0;
    for (char c : text) {
        // Letters written in lower case become small capitals; capitals (initials and
        // acronyms such as VU or FAT) stay full height.
        const bool small = smallCaps && std::islower(static_cast<unsigned char>(c));
        const char shown =
            smallCaps ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        Typeface::select(cr, weight, small ? smallSize : fullSize);
        const char glyph[2] = {shown, 0};
        cairo_text_extents_t extents;
        cairo_text_extents(cr, glyph, &extents);
        visit(glyph, x);
        // Advances are rounded, so each glyph origin stays a whole number of layout pixels from
        // the start. A space gets no letter spacing.
        x += std::round(extents.x_advance) + (c == ' ' ? 0 : style.letterSpacing);
    }
    // For "AB" with advances of 6 and spacing 1, x ends at 14 and the width is 13.
    return x - (text.empty() ? 0 : style.letterSpacing);
}

void draw(cairo_t* cr, std::string_view text, double x, double y, Align align,
          const LegendStyle& style, bool smallCaps)
{
    // The measuring pass sets the font on the context outside any save, so the painting pass
    // selects it again glyph by glyph.
    const double width = layOut(cr, text, style, smallCaps, [](const char*, double) {});
    double left = x;
    if (align == Align::Centre)
        left = x - width / 2;
    else if (align == Align::Right)
        left = x - width;
    // The text's origin on a whole image pixel, so hinted glyphs stay crisp at every scale.
    double baseline = y;
    // Only the start point is snapped; every later glyph is placed at the whole-pixel offsets that
    // layOut returns.
    PixelGrid::snapPoint(cr, left, baseline);
    // The save keeps the legend colour, and the font chosen while painting, from reaching the
    // caller's context.
    cairo_save(cr);
    cairo_set_source_rgb(cr, style.colour.r, style.colour.g, style.colour.b);
    layOut(cr, text, style, smallCaps, [&](const char* glyph, double offset) {
        cairo_move_to(cr, left + offset, baseline);
        cairo_show_text(cr, glyph);
    });
    cairo_restore(cr);
}

} // namespace

void Legend::drawSmallCaps(cairo_t* cr, std::string_view text, double x, double y, Align align,
                           const LegendStyle& style)
{
    draw(cr, text, x, y, align, style, true);
}

void Legend::drawText(cairo_t* cr, std::string_view text, double x, double y, Align align,
                      const LegendStyle& style)
{
    draw(cr, text, x, y, align, style, false);
}

double Legend::smallCapsWidth(cairo_t* cr, std::string_view text, const LegendStyle& style)
{
    // The save and restore undo the font that layOut selects, so measuring leaves the context
    // unchanged.
    cairo_save(cr);
    const double width = layOut(cr, text, style, true, [](const char*, double) {});
    cairo_restore(cr);
    return width;
}

} // namespace jrq::artwork
