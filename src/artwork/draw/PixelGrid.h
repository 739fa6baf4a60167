// The image's whole pixels, seen from the layout coordinates the drawing code works in.
// At 100 % a layout pixel is an image pixel and a line drawn on a half coordinate is crisp;
// at another scale the same coordinates fall between image pixels. The few places that
// must stay crisp (plate and panel edges, one-pixel lines, bevels, legends' origins) ask
// this grid instead: it snaps layout coordinates to the nearest whole image pixel and gives
// the width of a crisp line, whatever transform and device scale the context carries. At
// 100 % with whole-pixel translations every answer equals the rounding the 100 % pictures
// were always drawn with, so they stay exactly as they were.
#pragma once

#include "artwork/draw/Shapes.h"

#include <cairo.h>

namespace jrq::artwork {

class PixelGrid {
public:
    // Image pixels per layout pixel along each axis (axis-aligned transforms).
    static double pixelsPerUnitX(cairo_t* cr);
    static double pixelsPerUnitY(cairo_t* cr);
    // The point moved to the nearest corner of an image pixel.
    static void snapPoint(cairo_t* cr, double& x, double& y);
    // The box with every edge moved to the nearest whole image pixel.
    static Box snap(cairo_t* cr, const Box& box);
    // Adds the box to the path with its edges snapped (a crisp rectangle or line).
    static void rectangle(cairo_t* cr, const Box& box);
    // The box in image pixels, edges snapped (for drawing in image space).
    static Box toPixels(cairo_t* cr, const Box& box);
    // Whole image pixels a line of the given layout width takes: its width times the scale,
    // rounded, never less than one, so a one-pixel line stays a solid line at every scale.
    static int linePixels(cairo_t* cr, double layoutWidth = 1);
    // The same line's width in layout pixels, for stroking it in layout coordinates.
    static double lineWidth(cairo_t* cr, double layoutWidth = 1);
    // Makes the context draw in image pixels until the guard ends (restores the state).
    class ImageSpace {
    public:
        explicit ImageSpace(cairo_t* cr);
        ~ImageSpace();
        ImageSpace(const ImageSpace&) = delete;
        ImageSpace& operator=(const ImageSpace&) = delete;

    private:
        cairo_t* cr_;
    };
};

} // namespace jrq::artwork
