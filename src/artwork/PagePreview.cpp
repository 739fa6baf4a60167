/*
 * Draws one editor page from its layout table and artwork pieces, without the editor. render takes
 * the shipped page picture when its id is among the pieces, else draws a background from the
 * layout. It then walks the page's controls, numbering them to vary the frames shown, and
 * dispatches by kind: needle meters, value displays, labels, counters, and every other bitmap
 * through drawFrame. The preset bar is added on the main page only, using the same drawFrame.
 */
#include "artwork/PagePreview.h"

#include "artwork/draw/Typeface.h"
#include "artwork/pages/LayoutBackground.h"
#include "layout/NeedleLaws.h"
#include "layout/PresetBarLayout.h"

#include <algorithm>
#include <cmath>

namespace jrq::artwork {

namespace {

using layout::ControlKind;
using layout::ControlSpec;

const ArtworkPiece* pieceWithId(const std::vector<ArtworkPiece>& pieces, int32_t id)
{
    // An id of zero never matches, so a control without a bitmap finds no piece.
    for (const ArtworkPiece& piece : pieces)
        if (id != 0 && piece.id == id)
            return &piece;
    return nullptr;
}

const ArtworkPiece* pieceNamed(const std::vector<ArtworkPiece>& pieces, const char* name)
{
    // A null name, or a piece without a name, never matches.
    for (const ArtworkPiece& piece : pieces)
        if (name && piece.name && std::string(piece.name) == name)
            return &piece;
    return nullptr;
}

// The frame a preview shows: knobs and meters part-way, switches alternating, lamps lit.
int previewFrame(const ControlSpec& c, int frames, int index)
{
    // Knobs cycle through 30 to 70 % of their travel by index, so 101 frames at index 1 give 100 *
    // 4 / 10 = 40. Meters alternate between 55 % and 63 %. Lamps alternate between off and their
    // last frame. Anything else alternates frame 0 and 1, and a single-frame bitmap always gets 0.
    switch (c.kind) {
    case ControlKind::CAnimKnob:
    case ControlKind::CAnimKnob2:
    case ControlKind::CAnimKnob3:
        return (frames - 1) * (3 + index % 5) / 10;
    case ControlKind::CMovieMeter:
        return (frames - 1) * (55 + 8 * (index % 2)) / 100;
    case ControlKind::CMovieLED:
        return index % 2 ? frames - 1 : 0;
    default:
        return index % 2 ? std::min(1, frames - 1) : 0;
    }
}

void drawReadout(cairo_t* cr, const Canvas& glyphs, const ControlSpec& c)
{
    // Six glyph cells left to right, each picked by shifting the single-column strip up by index *
    // frameHeight.
    constexpr int kGlyphs[6] = {12, 1, 5, 10, 3, 15}; // +15.3dB
    for (int i = 0; i < 6; ++i) {
        const double x = c.rect.left + i * c.frameWidth;
        cairo_save(cr);
        cairo_rectangle(cr, x, c.rect.top, c.frameWidth, c.frameHeight);
        cairo_clip(cr);
        cairo_set_source_surface(cr, glyphs.surface(), x, c.rect.top - kGlyphs[i] * c.frameHeight);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

} // namespace

void PagePreview::drawFrame(cairo_t* cr, const Canvas& picture, const ArtworkPiece& piece,
                            int frame, double x, double y)
{
    // The column and row come from integer division before widening to double, as in the contact
    // sheet's tiles.
    const int rows = piece.rowsPerColumn ? piece.rowsPerColumn : piece.frames;
    const double sx = frame / rows * piece.frameWidth();
    const double sy = frame % rows * piece.frameHeight();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, piece.frameWidth(), piece.frameHeight());
    cairo_clip(cr);
    cairo_set_source_surface(cr, picture.surface(), x - sx, y - sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PagePreview::drawNeedleMeter(cairo_t* cr, const Canvas& face, const Canvas& bezel,
                                  const Canvas& lamp, const ControlSpec& meter, double level,
                                  int lampFrame)
{
    // The needle spec is dereferenced unchecked; render calls this only when c.needle is set. The
    // face goes at the control's truncated origin, but needle, bezel and lamp use the spec's
    // window coordinates.
    const layout::NeedleMeterSpec& n = *meter.needle;
    const double left = std::trunc(meter.rect.left);
    const double top = std::trunc(meter.rect.top);
    cairo_save(cr);
    cairo_set_source_surface(cr, face.surface(), left, top);
    cairo_paint(cr);
    const double a = layout::vuNeedleAngle(level);
    const double c = std::cos(a);
    const double s = std::sin(a);
    auto line = [&](double dx, double dy, double width, int grey, double alpha) {
        cairo_set_line_width(cr, width);
        // The blue channel is grey + 5.
        cairo_set_source_rgba(cr, grey / 255.0, grey / 255.0, (grey + 5) / 255.0, alpha);
        cairo_move_to(cr, n.pivot.x + dx + n.innerRadius * c, n.pivot.y + dy - n.innerRadius * s);
        cairo_line_to(cr, n.pivot.x + dx + n.outerRadius * c, n.pivot.y + dy - n.outerRadius * s);
        cairo_stroke(cr);
    };
    line(3.5, 2.5, 1, 120, 70 / 255.0);
    line(0.5, 0.5, 2, 100, 1);
    cairo_set_source_surface(cr, bezel.surface(), n.bezel.x, n.bezel.y);
    cairo_paint(cr);
    // The lamp picture holds three frames stacked vertically; lampFrame picks one by shifting the
    // picture up by whole thirds.
    const double lampHeight = lamp.height() / 3.0;
    cairo_rectangle(cr, std::trunc(n.lamp.x), std::trunc(n.lamp.y), lamp.width(), lampHeight);
    cairo_clip(cr);
    cairo_set_source_surface(cr, lamp.surface(), std::trunc(n.lamp.x),
                             std::trunc(n.lamp.y) - lampFrame * lampHeight);
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace {

// The texts the value displays and the name field draw themselves, so the grounds under
// them can be judged: the widget layer's 9-point face in the layout's display colours.
void drawDisplayText(cairo_t* cr, const layout::Box& rect, const char* text, layout::Rgba colour)
{
    Typeface::select(cr, Weight::Regular, 9);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    // The text is centred horizontally on its advance, with the baseline rounded to 3.5 pixels
    // below the box's middle.
    cairo_move_to(cr, std::round((rect.left + rect.right - extents.x_advance) / 2),
                  std::round((rect.top + rect.bottom) / 2 + 3.5));
    cairo_show_text(cr, text);
}

void drawPresetBar(cairo_t* cr, const layout::EditorLayout& editor,
                   const std::vector<ArtworkPiece>& pieces)
{
    // Entry rows are relative to the preset bar's top. The text field shows a fixed sample name;
    // bitmaps show frame 0, and entries with no matching piece are skipped.
    const double top = editor.presetBar.top;
    for (const layout::PresetControlSpec& layoutEntry : layout::kPresetBarControls) {
        if (layoutEntry.kind == layout::PresetControlKind::CTextEdit) {
            Typeface::select(cr, Weight::Regular, 11);
            cairo_text_extents_t extents;
            cairo_text_extents(cr, "Mastering Glue", &extents);
            cairo_set_source_rgb(cr, 36 / 255.0, 36 / 255.0, 32 / 255.0);
            cairo_move_to(
                cr,
                std::round((layoutEntry.row.left + layoutEntry.row.right - extents.x_advance) / 2),
                top + 11);
            cairo_show_text(cr, "Mastering Glue");
            continue;
        }
        const ArtworkPiece* piece = pieceWithId(pieces, layoutEntry.bitmap);
        if (piece)
            PagePreview::drawFrame(cr, ArtworkCatalog::render(*piece), *piece, 0,
                                   layoutEntry.row.left, top + layoutEntry.row.top);
    }
}

} // namespace

Canvas PagePreview::render(const layout::EditorLayout& editor, layout::Page page, Family family,
                           const std::vector<ArtworkPiece>& pieces)
{
    const int32_t backgroundId =
        page == layout::Page::Main ? editor.frameBackground : editor.settingsBackground;
    // The page picture the module ships when the set has one, else one drawn from the table.
    const ArtworkPiece* background = pieceWithId(pieces, backgroundId);
    // The canvas takes the shipped picture's size when one is found, else the layout's size.
    Canvas canvas(background ? background->width : editor.width,
                  background ? background->height : editor.height);
    if (background)
        background->draw(canvas);
    else
        LayoutBackground::draw(canvas, editor, page, family);
    cairo_t* cr = canvas.cr();
    int index = 0;
    for (const ControlSpec& c : editor.controls) {
        if (c.page != page)
            continue;
        // Only controls on this page are counted, and the count rises before use, so the first is
        // 1. Odd controls get meter level 0.8 with lamp frame 2, even ones 1.1 with lamp frame 0.
        ++index;
        if (c.kind == ControlKind::COldVuMeter && c.needle) {
            const ArtworkPiece* face = pieceWithId(pieces, c.bitmap);
            const ArtworkPiece* bezel = pieceNamed(pieces, c.needle->bezelName);
            const ArtworkPiece* lamp = pieceWithId(pieces, c.needle->lampBitmap);
            if (face && bezel && lamp)
                drawNeedleMeter(cr, ArtworkCatalog::render(*face), ArtworkCatalog::render(*bezel),
                                ArtworkCatalog::render(*lamp), c, index % 2 ? 0.8 : 1.1,
                                index % 2 ? 2 : 0);
            // A needle meter missing any of its three pieces draws nothing and never falls back to
            // a plain bitmap.
            continue;
        }
        if (c.kind == ControlKind::CBackDisplay) {
            drawDisplayText(cr, c.rect, page == layout::Page::Main ? "12.3ms" : "-6.0dB",
                            page == layout::Page::Main ? editor.mainDisplayText
                                                       : editor.settingsDisplayText);
            continue;
        }
        if (c.kind == ControlKind::CLabel2 && c.text) {
            drawDisplayText(cr, c.rect, c.text, {0, 0, 0, 255});
            continue;
        }
        const ArtworkPiece* piece = pieceWithId(pieces, c.bitmap);
        if (!piece)
            continue;
        const Canvas picture = ArtworkCatalog::render(*piece);
        // A counter's bitmap is a glyph strip drawn as a six-glyph read-out, not a single frame.
        if (c.kind == ControlKind::CCounter)
            drawReadout(cr, picture, c);
        else
            drawFrame(cr, picture, *piece, previewFrame(c, piece->frames, index), c.rect.left,
                      c.rect.top);
    }
    // Only the main page has a preset bar, drawn after every control.
    if (page == layout::Page::Main)
        drawPresetBar(cr, editor, pieces);
    return canvas;
}

} // namespace jrq::artwork
