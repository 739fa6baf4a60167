/*
 * Draws a preset store or load button as a three-frame vertical strip of normal, hovered and
 * pressed states. Store gets a red arrow pointing down and load a green one pointing up. Each
 * frame is clipped to its own band, and the states differ only in glow, brightness, shadow
 * strength and a one-pixel press offset.
 */
#include "artwork/pieces/PresetArrowButton.h"

#include "artwork/draw/Shapes.h"

#include <cmath>

namespace jrq::artwork {

namespace {

enum class State { Normal, Hovered, Pressed };

void arrowPath(cairo_t* cr, double cx, double top, double bottom, double halfWidth, bool down)
{
    // The stem's half-width is 45% of the head's, rounded and at least 1. For example, halfWidth
    // 6.5 gives round(2.925) = 3, so the stem is 6 pixels wide.
    const double stem = std::max(1.0, std::round(halfWidth * 0.45));
    const double tip = down ? bottom : top;
    const double tail = down ? top : bottom;
    // The head's base sits halfWidth + 1 from the tip, so the sides of the head slope at about 45
    // degrees.
    const double head = down ? bottom - halfWidth - 1 : top + halfWidth + 1;
    cairo_move_to(cr, cx - stem, tail);
    cairo_line_to(cr, cx + stem, tail);
    cairo_line_to(cr, cx + stem, head);
    cairo_line_to(cr, cx + halfWidth, head);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - halfWidth, head);
    cairo_line_to(cr, cx - stem, head);
    cairo_close_path(cr);
}

void drawFrame(cairo_t* cr, double top, double w, double h, ArrowKind kind, State state)
{
    const Rgb base = kind == ArrowKind::Store ? palette::kSaveRed : palette::kLoadGreen;
    const bool down = kind == ArrowKind::Store;
    const double press = state == State::Pressed ? 1 : 0;
    const double cx = w / 2;
    // This leaves 1.5 pixels on each side of the arrow's widest part. For example, a 16-pixel
    // frame gives 6.5, so the arrow spans 1.5 to 14.5.
    const double halfWidth = std::floor(w / 2) - 1.5;
    // Pressing shifts the whole arrow, and the gradient box that follows it, one pixel down.
    const double y0 = top + 2 + press;
    const double y1 = top + h - 2 + press;
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, w, h);
    cairo_clip(cr);
    if (state == State::Hovered) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, top + h / 2, 0, cx, top + h / 2, h * 0.6);
        cairo_pattern_add_color_stop_rgba(glow, 0, base.r, base.g, base.b, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, base.r, base.g, base.b, 0);
        cairo_rectangle(cr, 0, top, w, h);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    // Shadow, then the arrow lit from the top left.
    cairo_save(cr);
    cairo_translate(cr, 0.8, 1.0);
    arrowPath(cr, cx, y0, y1, halfWidth, down);
    // The pressed state weakens the shadow from 0.6 to 0.2 so the arrow looks pushed flat.
    cairo_set_source_rgba(cr, 0, 0, 0, state == State::Pressed ? 0.2 : 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    // Hover brightens both gradient ends by 22% and press darkens them to 72%, applied on top of
    // the 1.25 to 0.75 lit range.
    const double brightness = state == State::Hovered ? 1.22 : (state == State::Pressed ? 0.72 : 1.0);
    arrowPath(cr, cx, y0, y1, halfWidth, down);
    shapes::setLitGradient(cr, {0, y0, w, y1 - y0}, scaled(base, 1.25 * brightness),
                           scaled(base, 0.75 * brightness));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

void PresetArrowButton::draw(Canvas& canvas, int frameWidth, int frameHeight, ArrowKind kind)
{
    // The normal, hovered, pressed order sets the strip's layout. Frame k starts k frame heights
    // down.
    const State states[3] = {State::Normal, State::Hovered, State::Pressed};
    for (int frame = 0; frame < 3; ++frame)
        drawFrame(canvas.cr(), frame * frameHeight, frameWidth, frameHeight, kind, states[frame]);
}

} // namespace jrq::artwork
