// Draws the gallery editor's pictures with cairo and writes them as PNG files into the
// folder given as the only argument. Run at build time, so every picture can be made again
// from this source.
#include "gui/gallery/GalleryArtwork.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

using jrq::gallery::Artwork;

// Owns one ARGB32 surface tall enough for every frame stacked vertically, plus a cairo context
// drawing on it. For kKnob that is 48 wide and 48 × 31 = 1488 tall. Both are released in reverse
// order of creation.
struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    explicit Canvas(const Artwork& art)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width,
                                             art.frameHeight * art.frameCount)),
          cr(cairo_create(surface))
    {
    }
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Copying is deleted so the two cairo handles are never destroyed twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

// Adds a closed rounded-rectangle subpath, starting at the top right corner with one quarter arc
// of radius r per corner. cairo_new_sub_path keeps it from being joined by a line to an earlier
// current point.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
}

// Each call sets its own font, size and colour, so a label never inherits state from the drawing
// before it.
void label(cairo_t* cr, double x, double y, const char* text)
{
    cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.8);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

void drawBackground(cairo_t* cr, const Artwork& art)
{
    // The gradient runs down one frame height. The background has a single frame, so the gradient
    // covers the whole picture.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, art.frameHeight);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.22, 0.24, 0.28);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.10, 0.11, 0.13);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    // These are baseline points in the editor's 360 × 220 coordinates. They sit just above or
    // below the controls that GalleryEditor.cpp places at matching positions, for example "Files"
    // at y 40 over the kick buttons at y 50.
    label(cr, 10, 16, "JRQ TestGain - control gallery");
    label(cr, 20, 110, "Gain");
    label(cr, 90, 40, "Process");
    label(cr, 140, 40, "Meters");
    label(cr, 200, 40, "Files");
    label(cr, 252, 64, "Load");
    label(cr, 252, 94, "Save");
    label(cr, 300, 40, "Nudge");
    label(cr, 20, 176, "Tone");
    label(cr, 160, 176, "Mix %");
}

// Frame k shows the pointer at k / (frames - 1) of the 270 degree sweep from the lower
// left over the top to the lower right.
void drawKnob(cairo_t* cr, const Artwork& art)
{
    // Leaves 3 pixels at each side so the 2 pixel outline is not cut off: 48 / 2 − 3 = 21.
    const double radius = art.width * 0.5 - 3;
    for (int frame = 0; frame < art.frameCount; ++frame) {
        const double cx = art.width * 0.5;
        const double cy = frame * art.frameHeight + art.frameHeight * 0.5;
        cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
        cairo_set_source_rgb(cr, 0.30, 0.32, 0.36);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Needs at least two frames. With 31 frames, frame 15 gives 0.5 and an angle of 1.5π,
        // which points straight up in cairo's y-down space. Frame 0 gives 0.75π (lower left) and
        // frame 30 gives 2.25π (lower right).
        const double position = static_cast<double>(frame) / (art.frameCount - 1);
        const double angle = (0.75 + 1.5 * position) * std::numbers::pi;
        cairo_move_to(cr, cx, cy);
        // The pointer stops at 85 % of the radius, leaving the rim clear.
        cairo_line_to(cr, cx + std::cos(angle) * radius * 0.85,
                      cy + std::sin(angle) * radius * 0.85);
        cairo_set_source_rgb(cr, 1.0, 0.6, 0.1);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Frames stacked vertically, each a box lit with the colour of its state.
void drawBoxes(cairo_t* cr, const Artwork& art, const double (*colours)[3])
{
    for (int frame = 0; frame < art.frameCount; ++frame) {
        // Each box is inset 1 pixel within its frame, with a corner radius of 4. The colours array
        // must hold one RGB triple per frame.
        roundedBox(cr, 1, frame * art.frameHeight + 1, art.width - 2, art.frameHeight - 2, 4);
        cairo_set_source_rgb(cr, colours[frame][0], colours[frame][1], colours[frame][2]);
        cairo_fill(cr);
    }
}

void drawSwitch(cairo_t* cr, const Artwork& art)
{
    for (int frame = 0; frame < art.frameCount; ++frame) {
        const double top = frame * art.frameHeight;
        roundedBox(cr, 1, top + 1, art.width - 2, art.frameHeight - 2, 4);
        cairo_set_source_rgb(cr, 0.18, 0.18, 0.2);
        cairo_fill(cr);
        // The frame is split into frameCount equal slices, and frame k lights slice k. With three
        // 60 pixel frames each bar is 20 − 6 = 14 pixels tall, so frame 1's bar spans y 83 to 97.
        const double slice = art.frameHeight / static_cast<double>(art.frameCount);
        cairo_rectangle(cr, 3, top + frame * slice + 3, art.width - 6, slice - 6);
        cairo_set_source_rgb(cr, 0.2, 0.8, 0.3);
        cairo_fill(cr);
    }
}

// Three frames (at rest, left pressed, right pressed), each with a minus and a plus half.
void drawRocker(cairo_t* cr, const Artwork& art, const double (*colours)[3])
{
    drawBoxes(cr, art, colours);
    for (int frame = 0; frame < art.frameCount; ++frame) {
        // In each frame, a 10 pixel dash at a quarter of the width is the minus. A cross at three
        // quarters is the plus, and a vertical line in the middle divides the halves. All are
        // white over that frame's box colour.
        const double middle = frame * art.frameHeight + art.frameHeight * 0.5;
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, art.width * 0.25 - 5, middle);
        cairo_line_to(cr, art.width * 0.25 + 5, middle);
        cairo_move_to(cr, art.width * 0.75 - 5, middle);
        cairo_line_to(cr, art.width * 0.75 + 5, middle);
        cairo_move_to(cr, art.width * 0.75, middle - 5);
        cairo_line_to(cr, art.width * 0.75, middle + 5);
        cairo_stroke(cr);
        cairo_move_to(cr, art.width * 0.5, frame * art.frameHeight + 3);
        cairo_line_to(cr, art.width * 0.5, (frame + 1) * art.frameHeight - 3);
        cairo_stroke(cr);
    }
}

// Picks the drawing by the artwork's address, not its values, so only the objects declared in
// GalleryArtwork.h match. Any other artwork falls through to the rocker drawing.
void drawArtwork(cairo_t* cr, const Artwork& art)
{
    // One RGB row per frame, matching the frame counts of 2, 2 and 3.
    static constexpr double kOnOff[][3] = {{0.35, 0.35, 0.38}, {0.2, 0.8, 0.3}};
    static constexpr double kKick[][3] = {{0.45, 0.45, 0.5}, {0.9, 0.9, 0.95}};
    static constexpr double kRocker[][3] = {{0.4, 0.4, 0.45}, {0.3, 0.5, 0.9}, {0.9, 0.5, 0.3}};
    if (&art == &jrq::gallery::kBackground)
        drawBackground(cr, art);
    else if (&art == &jrq::gallery::kKnob)
        drawKnob(cr, art);
    else if (&art == &jrq::gallery::kSwitch)
        drawSwitch(cr, art);
    else if (&art == &jrq::gallery::kOnOff)
        drawBoxes(cr, art, kOnOff);
    else if (&art == &jrq::gallery::kKick)
        drawBoxes(cr, art, kKick);
    else
        drawRocker(cr, art, kRocker);
}

} // namespace

int main(int argc, char** argv)
{
    // Exits with 2 for a wrong argument count and with 1 when a PNG cannot be written. The first
    // write failure stops the run, and the pictures before it stay written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    for (const Artwork* art : jrq::gallery::kAllArtwork) {
        // The canvas lives for one loop pass, so each surface is freed once its file is written.
        Canvas canvas(*art);
        drawArtwork(canvas.cr, *art);
        const std::string path = std::string(argv[1]) + "/" + art->fileName;
        if (cairo_surface_write_to_png(canvas.surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
