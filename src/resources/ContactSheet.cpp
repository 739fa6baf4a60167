/*
 * Renders a contact sheet of one deliverable's artwork. Each piece becomes a tile of up to six
 * evenly spaced sample frames with a caption, and the tiles are flowed left to right into rows on
 * a sheet 1400 pixels wide whose height follows from the rows. Layout runs first over the tiles'
 * sizes alone, and only then is each piece rendered into its place. enlarged scales any canvas up
 * by a whole factor without smoothing.
 */
#include "resources/ContactSheet.h"

#include "resources/Faceplate.h"
#include "resources/Legend.h"
#include "resources/PageBackground.h"

#include <algorithm>
#include <string>

namespace jrq::artwork {

namespace {

constexpr int kSheetWidth = 1400;
constexpr int kGap = 14;
constexpr int kCaption = 14;
constexpr int kMaxSamples = 6;

// Picks min(frames, 6) indices spread evenly from the first frame to the last: 11 frames give 0,
// 2, 4, 6, 8, 10, one frame gives 0, and zero or fewer frames give none.
std::vector<int> sampleFrames(int frames)
{
    std::vector<int> samples;
    const int count = std::min(frames, kMaxSamples);
    for (int i = 0; i < count; ++i)
        samples.push_back(count > 1 ? i * (frames - 1) / (count - 1) : 0);
    return samples;
}

struct Tile {
    const ArtworkPiece* piece;
    int width;
    int height;
};

Tile tileFor(const ArtworkPiece& piece)
{
    const int samples = static_cast<int>(sampleFrames(piece.frames).size());
    // Samples sit 4 pixels apart with no gap after the last, and a tile is never narrower than 80
    // pixels, even for a piece with no frames.
    const int width = std::max(samples * (piece.frameWidth() + 4) - 4, 80);
    return {&piece, width, piece.frameHeight() + kCaption};
}

void drawTile(cairo_t* cr, const Tile& tile, const Canvas& picture, double x, double y)
{
    const ArtworkPiece& piece = *tile.piece;
    const int fw = piece.frameWidth();
    const int fh = piece.frameHeight();
    // Frames are stacked in columns of rowsPerColumn, and zero means one column holding every
    // frame; frame 7 with 3 rows per column is column 2, row 1.
    const int rows = piece.rowsPerColumn ? piece.rowsPerColumn : piece.frames;
    double left = x;
    for (int frame : sampleFrames(piece.frames)) {
        const int sx = frame / rows * fw;
        const int sy = frame % rows * fh;
        cairo_save(cr);
        // The clip limits the paint to one frame cell, and the source is shifted so the chosen
        // frame lands at left.
        cairo_rectangle(cr, left, y, fw, fh);
        cairo_clip(cr);
        cairo_set_source_surface(cr, picture.surface(), left - sx, y - sy);
        cairo_paint(cr);
        cairo_restore(cr);
        left += fw + 4;
    }
    LegendStyle caption;
    caption.capHeight = 7;
    caption.letterSpacing = 0;
    caption.bold = false;
    caption.colour = rgb8(230, 230, 230);
    const std::string text = (piece.name ? std::string(piece.name) : std::to_string(piece.id)) +
                             "  " + std::to_string(piece.width) + "x" +
                             std::to_string(piece.height) + "  " + std::to_string(piece.frames) +
                             (piece.frames == 1 ? " frame" : " frames");
    Legend::drawText(cr, text, x, y + fh + 11, Align::Left, caption);
}

} // namespace

Canvas ContactSheet::render(Deliverable deliverable)
{
    const std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(deliverable);
    // Flow the tiles into rows.
    std::vector<Tile> tiles;
    for (const ArtworkPiece& piece : pieces)
        tiles.push_back(tileFor(piece));
    std::vector<std::pair<double, double>> positions;
    double x = kGap;
    double y = 30;
    double rowHeight = 0;
    for (const Tile& tile : tiles) {
        // Wrap when the tile would pass the right margin, but never for the first tile of a row,
        // so a tile wider than the sheet sits alone on its row.
        if (x + tile.width > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        positions.emplace_back(x, y);
        x += tile.width + kGap;
        rowHeight = std::max(rowHeight, static_cast<double>(tile.height));
    }
    // Rows start at 30 to leave room for the title at baseline 20; with no pieces the sheet is 44
    // pixels tall.
    const int height = static_cast<int>(y + rowHeight + kGap);
    Canvas sheet(kSheetWidth, height);
    const Family family = deliverable == Deliverable::Pimlet ? Family::Pimlet : Family::Orvalon;
    Faceplate::draw(sheet, {0, 0, kSheetWidth, static_cast<double>(height)},
                    PageBackground::faceplateColour(family), 3);
    LegendStyle title;
    title.capHeight = 9;
    title.colour = rgb8(240, 240, 240);
    Legend::drawSmallCaps(sheet.cr(), std::string("Artwork ") + ArtworkCatalog::name(deliverable),
                          kGap, 20, Align::Left, title);
    // positions, tiles and pieces share one index; each piece is rendered only here, one at a
    // time.
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Canvas picture = ArtworkCatalog::render(pieces[i]);
        drawTile(sheet.cr(), tiles[i], picture, positions[i].first, positions[i].second);
    }
    return sheet;
}

Canvas ContactSheet::enlarged(const Canvas& source, int factor)
{
    Canvas big(source.width() * factor, source.height() * factor);
    cairo_t* cr = big.cr();
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    // Nearest filtering turns every source pixel into a sharp factor-by-factor block.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    return big;
}

} // namespace jrq::artwork
