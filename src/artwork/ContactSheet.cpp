/*
 * Lays a deliverable's catalog pieces out as captioned tiles on a brushed faceplate sheet. render
 * builds one Tile per piece in catalog order, then appends up to two extra tiles (read-out samples
 * when a piece with id 19021 is present, composed meters when all three meter files are). It flows
 * every tile into rows to fix the positions and the sheet height, and only then draws the
 * background, title and tiles. Tiles and positions are indexed in parallel with pieces, so the
 * extra tiles must stay after the pieces and in that order. enlarged scales any canvas by a whole
 * factor with nearest-neighbour sampling.
 */
#include "artwork/ContactSheet.h"

#include "artwork/draw/BrushedAluminium.h"
#include "artwork/draw/Legend.h"
#include "artwork/pages/PageBackground.h"
#include "layout/NeedleLaws.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace jrq::artwork {

namespace {

// Sheet width in layout pixels; a row wraps before a tile would reach within one gap of this edge.
constexpr int kSheetWidth = 1400;
// Spacing between tiles, between rows, and from the sheet's left edge and bottom.
constexpr int kGap = 14;
// Height kept under each tile's frames for its single caption line.
constexpr int kCaption = 14;
// Most frames a strip shows when it is too wide to show whole.
constexpr int kMaxSamples = 6;
// Least tile width, so a narrow picture still leaves room for its caption.
constexpr int kCaptionWidth = 150;

LegendStyle captionStyle()
{
    LegendStyle caption;
    caption.capHeight = 7;
    caption.letterSpacing = 0;
    caption.bold = false;
    caption.colour = rgb8(230, 230, 230);
    return caption;
}

std::vector<int> sampleFrames(const ArtworkPiece& piece)
{
    // Samples run evenly from first to last frame: 64 frames with count 6 give 0, 12, 25, 37, 50,
    // 63. A strip is shown whole when frames * (frameWidth + 4) <= 240; for example, 10 frames 20
    // wide give 240.
    const int frames = piece.frames;
    std::vector<int> samples;
    // Small strips (the glyphs) are shown whole.
    const bool whole = frames * (piece.frameWidth() + 4) <= 240;
    const int count = whole ? frames : std::min(frames, kMaxSamples);
    for (int i = 0; i < count; ++i)
        samples.push_back(count > 1 ? i * (frames - 1) / (count - 1) : 0);
    return samples;
}

// An extra tile (read-outs or meters) has a null piece and is never passed to drawTile.
struct Tile {
    const ArtworkPiece* piece;
    int width;
    int height;
};

Tile tileFor(const ArtworkPiece& piece)
{
    const int samples = static_cast<int>(sampleFrames(piece).size());
    // Sampled frames sit 4 pixels apart with no trailing gap, so 6 samples 40 wide give 6 * 44 - 4
    // = 260.
    const int width = std::max(samples * (piece.frameWidth() + 4) - 4, kCaptionWidth);
    return {&piece, width, piece.frameHeight() + kCaption};
}

void drawTile(cairo_t* cr, const Tile& tile, const Canvas& picture, double x, double y)
{
    const ArtworkPiece& piece = *tile.piece;
    const int fw = piece.frameWidth();
    const int fh = piece.frameHeight();
    // A rowsPerColumn of zero means one column holding every frame. Frames run down a column and
    // then on to the next, so frame 23 with 10 rows, 30 wide and 20 high, sits at (60, 60).
    const int rows = piece.rowsPerColumn ? piece.rowsPerColumn : piece.frames;
    double left = x;
    for (int frame : sampleFrames(piece)) {
        const int sx = frame / rows * fw;
        const int sy = frame % rows * fh;
        // Clip to one frame cell and shift the source so that frame lands on it; restore drops the
        // clip before the next sample.
        cairo_save(cr);
        cairo_rectangle(cr, left, y, fw, fh);
        cairo_clip(cr);
        cairo_set_source_surface(cr, picture.surface(), left - sx, y - sy);
        cairo_paint(cr);
        cairo_restore(cr);
        left += fw + 4;
    }
    const LegendStyle caption = captionStyle();
    // The caption falls back to the numeric id when the piece has no name.
    const std::string text = (piece.name ? std::string(piece.name) : std::to_string(piece.id)) +
                             "  " + std::to_string(piece.width) + "x" +
                             std::to_string(piece.height) + "  " + std::to_string(piece.frames) +
                             (piece.frames == 1 ? " frame" : " frames");
    Legend::drawText(cr, text, x, y + fh + 11, Align::Left, caption);
}

// Read-outs composed from the glyph strip as the read-out shows them: +15.3dB, -3.46dB,
// 12k50Hz, 50.0%, 1.25 (glyph indices: digits, 10 point, 11 k, 12 plus, 13 minus,
// 14 percent, 15 dB, 16 Hz, 17 blank).
constexpr int kReadouts[][6] = {{12, 1, 5, 10, 3, 15}, {13, 3, 10, 4, 6, 15},
                                {1, 2, 11, 5, 0, 16},  {17, 5, 0, 10, 0, 14},
                                {17, 17, 1, 10, 2, 5}};
// Five glyph rows at a 21-pixel pitch, plus the caption.
constexpr int kReadoutTileHeight = 5 * 21 + kCaption;

void drawReadouts(cairo_t* cr, const Canvas& glyphs, double x, double y)
{
    // Each glyph cell is 9 x 17, taken from a single-column strip by shifting it up by index * 17;
    // rows sit 21 apart.
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 6; ++i) {
            const double gx = x + i * 9;
            const double gy = y + row * 21;
            cairo_save(cr);
            cairo_rectangle(cr, gx, gy, 9, 17);
            cairo_clip(cr);
            cairo_set_source_surface(cr, glyphs.surface(), gx, gy - kReadouts[row][i] * 17);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    const LegendStyle caption = captionStyle();
    Legend::drawText(cr, "read-out samples", x, y + 5 * 21 + 8, Align::Left, caption);
}

// The small needle meter as its control composes it: the face, the shadow and needle lines
// (the control's own colours, widths and offsets), the bezel over them and the lamp, at rest,
// at 0 VU and at full scale with the lamp lit, held and off.
constexpr int kMeterTileWidth = 3 * 150;
constexpr int kMeterTileHeight = 93 + kCaption;

void drawComposedMeters(cairo_t* cr, const Canvas& face, const Canvas& bezel,
                        const Canvas& lamp, double x, double y)
{
    // Three copies 150 apart at levels 0, 1 and full scale. Copy i also shows lamp frame i of the
    // 21-pixel lamp frames. Needle lines run from radius 3 to 68 about the pivot, with y
    // subtracted because cairo's y grows downward. The shadow is drawn first at offset (3.5, 2.5),
    // then the needle, then the bezel over both. The lamp clip stays set until the restore ending
    // each copy.
    constexpr double kPivotX = 72, kPivotY = 85; // relative to the face
    const double levels[3] = {0.0, 1.0, layout::kVuFullScale};
    for (int i = 0; i < 3; ++i) {
        const double left = x + i * 150;
        cairo_save(cr);
        cairo_set_source_surface(cr, face.surface(), left, y);
        cairo_paint(cr);
        const double a = layout::vuNeedleAngle(levels[i]);
        const double c = std::cos(a), s = std::sin(a);
        auto line = [&](double dx, double dy, double width, double r, double g, double b,
                        double alpha) {
            cairo_set_line_width(cr, width);
            cairo_set_source_rgba(cr, r / 255, g / 255, b / 255, alpha);
            cairo_move_to(cr, left + kPivotX + dx + 3 * c, y + kPivotY + dy - 3 * s);
            cairo_line_to(cr, left + kPivotX + dx + 68 * c, y + kPivotY + dy - 68 * s);
            cairo_stroke(cr);
        };
        line(3.5, 2.5, 1, 120, 120, 125, 70 / 255.0);
        line(0.5, 0.5, 2, 100, 100, 105, 1);
        cairo_set_source_surface(cr, bezel.surface(), left, y + 52);
        cairo_paint(cr);
        cairo_rectangle(cr, left + 111, y + 75, 21, 21);
        cairo_clip(cr);
        cairo_set_source_surface(cr, lamp.surface(), left + 111, y + 75 - i * 21);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    const LegendStyle caption = captionStyle();
    Legend::drawText(cr, "19028 + bmp19029.png + 19026 as the meter draws them", x, y + 93 + 11,
                     Align::Left, caption);
}

const ArtworkPiece* pieceByFile(const std::vector<ArtworkPiece>& pieces, const char* file)
{
    // First piece whose file name matches, or null.
    for (const ArtworkPiece& piece : pieces)
        if (piece.fileName() == file)
            return &piece;
    return nullptr;
}

} // namespace

Canvas ContactSheet::render(Deliverable deliverable)
{
    const std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(deliverable);
    // Flow the tiles into rows.
    std::vector<Tile> tiles;
    for (const ArtworkPiece& piece : pieces)
        tiles.push_back(tileFor(piece));
    // The loop does not stop, so the last piece with id 19021 is the one used.
    const ArtworkPiece* glyphStrip = nullptr;
    for (const ArtworkPiece& piece : pieces)
        if (piece.id == 19021)
            glyphStrip = &piece;
    if (glyphStrip)
        tiles.push_back({nullptr, kCaptionWidth, kReadoutTileHeight});
    const ArtworkPiece* face = pieceByFile(pieces, "19028.png");
    const ArtworkPiece* bezel = pieceByFile(pieces, "bmp19029.png");
    const ArtworkPiece* lamp = pieceByFile(pieces, "19026.png");
    const bool composeMeters = face && bezel && lamp;
    if (composeMeters)
        tiles.push_back({nullptr, kMeterTileWidth, kMeterTileHeight});
    std::vector<std::pair<double, double>> positions;
    double x = kGap;
    // Rows start at 30, below the title drawn at y = 20.
    double y = 30;
    double rowHeight = 0;
    for (const Tile& tile : tiles) {
        // Wrap only when the row already holds a tile (x > kGap), so a tile wider than the sheet
        // still gets a row of its own instead of looping.
        if (x + tile.width > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        positions.emplace_back(x, y);
        x += tile.width + kGap;
        rowHeight = std::max(rowHeight, static_cast<double>(tile.height));
    }
    // The sheet ends one gap below the tallest tile of the last row.
    const int height = static_cast<int>(y + rowHeight + kGap);
    Canvas sheet(kSheetWidth, height);
    const Family family = deliverable == Deliverable::Pimlet ? Family::Pimlet : Family::Orvalon;
    BrushedAluminium::draw(sheet, {0, 0, kSheetWidth, static_cast<double>(height)},
                    PageBackground::faceplateColour(family), 3);
    LegendStyle title;
    title.capHeight = 9;
    title.colour = rgb8(240, 240, 240);
    Legend::drawSmallCaps(sheet.cr(), std::string("Artwork ") + ArtworkCatalog::name(deliverable),
                          kGap, 20, Align::Left, title);
    // tiles[i] and positions[i] belong to pieces[i]; each picture is rendered afresh for its tile.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Canvas picture = ArtworkCatalog::render(pieces[i]);
        drawTile(sheet.cr(), tiles[i], picture, positions[i].first, positions[i].second);
    }
    // The extra tiles follow the pieces in the order they were pushed: read-outs first, then
    // meters.
    size_t extra = pieces.size();
    if (glyphStrip) {
        drawReadouts(sheet.cr(), ArtworkCatalog::render(*glyphStrip), positions[extra].first,
                     positions[extra].second);
        ++extra;
    }
    if (composeMeters)
        drawComposedMeters(sheet.cr(), ArtworkCatalog::render(*face), ArtworkCatalog::render(*bezel),
                           ArtworkCatalog::render(*lamp), positions[extra].first,
                           positions[extra].second);
    return sheet;
}

Canvas ContactSheet::enlarged(const Canvas& source, int factor)
{
    Canvas big(source.width() * factor, source.height() * factor);
    cairo_t* cr = big.cr();
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    // The filter applies to the source pattern just set, so it must come after
    // cairo_set_source_surface; each source pixel becomes a factor x factor block.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    return big;
}

} // namespace jrq::artwork
