#include "artwork/pieces/SegmentGlyphs.h"

#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

#include <cstdint>
#include <initializer_list>

namespace jrq::artwork {

namespace {

struct Cell {
    int x; // pixel rectangle inside a 9 x 17 cell
    int y;
    int w;
    int h;
};

// Seven segments (a top, b upper right, c lower right, d bottom, e lower left, f upper left,
// g middle), two pixels thick; the corners are left open so the segments read as segments.
constexpr Cell kSegments[7] = {{2, 2, 5, 2}, {6, 4, 2, 4},  {6, 10, 2, 4}, {2, 14, 5, 2},
                               {1, 10, 2, 4}, {1, 4, 2, 4}, {2, 8, 5, 2}};
constexpr uint8_t kDigitSegments[10] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                        0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};
constexpr Cell kPointDot{3, 14, 3, 2};
constexpr Cell kPlusBar{4, 5, 1, 8};

// Unit legends in one-pixel strokes: "k", "%", "dB", "Hz".
constexpr Cell kKiloCells[] = {{1, 2, 2, 14}, {5, 7, 2, 1}, {4, 8, 2, 1}, {3, 9, 2, 2},
                               {4, 11, 2, 1}, {5, 12, 2, 2}, {6, 14, 2, 2}};
constexpr Cell kPercentCells[] = {{1, 3, 2, 2}, {6, 3, 1, 2}, {5, 5, 1, 2}, {4, 7, 1, 3},
                                  {3, 10, 1, 2}, {2, 12, 1, 2}, {1, 14, 1, 2}, {6, 13, 2, 2}};
constexpr Cell kDecibelCells[] = {{3, 2, 1, 14}, {1, 8, 2, 1}, {1, 9, 1, 6}, {1, 15, 2, 1},
                                  {5, 2, 1, 14}, {6, 2, 1, 1}, {7, 3, 1, 5}, {6, 8, 1, 1},
                                  {7, 9, 1, 6},  {6, 15, 1, 1}};
constexpr Cell kHertzCells[] = {{1, 2, 1, 14}, {3, 2, 1, 14}, {2, 8, 1, 1}, {5, 8, 3, 1},
                                {7, 9, 1, 1},  {6, 10, 1, 2}, {5, 12, 1, 3}, {5, 15, 3, 1}};

class GlyphPainter {
public:
    GlyphPainter(cairo_t* cr, int top) : cr_(cr), top_(top) {}

    void cells(std::initializer_list<Cell> list, Rgb colour, bool bloom)
    {
        for (const Cell& c : list)
            cell(c, colour, bloom);
    }
    template <size_t N>
    void cells(const Cell (&list)[N], Rgb colour, bool bloom)
    {
        for (const Cell& c : list)
            cell(c, colour, bloom);
    }
    void segments(uint8_t mask, Rgb colour, bool bloom)
    {
        for (int s = 0; s < 7; ++s)
            if (mask & (1 << s))
                cell(kSegments[s], colour, bloom);
    }

private:
    void cell(const Cell& c, Rgb colour, bool bloom)
    {
        if (bloom) {
            // A faint glow a pixel around the lit segment, as an LED bleeds into the glass.
            cairo_rectangle(cr_, c.x - 1, top_ + c.y - 1, c.w + 2, c.h + 2);
            shapes::setColour(cr_, colour, 0.16);
            cairo_fill(cr_);
        }
        cairo_rectangle(cr_, c.x, top_ + c.y, c.w, c.h);
        shapes::setColour(cr_, colour);
        cairo_fill(cr_);
    }

    cairo_t* cr_;
    int top_;
};

void drawGlyph(cairo_t* cr, int glyph, int top)
{
    GlyphPainter paint(cr, top);
    const Rgb lit = palette::kSegmentLit;
    const Rgb ghost = palette::kSegmentGhost;
    const bool digitCell = glyph <= 9 || glyph == SegmentGlyphs::kBlank ||
                           glyph == SegmentGlyphs::kPlus || glyph == SegmentGlyphs::kMinus;
    if (digitCell)
        paint.segments(0x7f, ghost, false);
    if (glyph <= 9) {
        paint.segments(kDigitSegments[glyph], lit, true);
        return;
    }
    switch (glyph) {
    case SegmentGlyphs::kPoint:
        paint.cells({kPointDot}, ghost, false);
        paint.cells({kPointDot}, lit, true);
        break;
    case SegmentGlyphs::kKilo: paint.cells(kKiloCells, lit, true); break;
    // The plus's two bars overlap: a glow around each would pile up into a blot.
    case SegmentGlyphs::kPlus: paint.cells({kSegments[6], kPlusBar}, lit, false); break;
    case SegmentGlyphs::kMinus: paint.segments(1 << 6, lit, true); break;
    case SegmentGlyphs::kPercent: paint.cells(kPercentCells, lit, true); break;
    case SegmentGlyphs::kDecibel: paint.cells(kDecibelCells, lit, true); break;
    case SegmentGlyphs::kHertz: paint.cells(kHertzCells, lit, true); break;
    default: break; // blank: the unlit segments only
    }
}

} // namespace

void SegmentGlyphs::draw(Canvas& canvas, int glyphWidth, int glyphHeight)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        const int top = glyph * glyphHeight;
        cairo_rectangle(cr, 0, top, glyphWidth, glyphHeight);
        shapes::setColour(cr, palette::kGlass);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_rectangle(cr, 0, top, glyphWidth, glyphHeight);
        cairo_clip(cr);
        drawGlyph(cr, glyph, top);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

} // namespace jrq::artwork
