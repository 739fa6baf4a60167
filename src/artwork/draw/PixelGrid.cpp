/*
 * Converts between a cairo context's layout coordinates and the image's real pixels by combining
 * the context's matrix with the target surface's device scale. Points and boxes go to image
 * pixels, are rounded there, and come back to layout coordinates. Line widths are rounded to whole
 * image pixels using the smaller of the two axis scales. ImageSpace replaces the matrix with one
 * that draws directly in image pixels, between a save and the restore in its destructor.
 */
#include "artwork/draw/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace jrq::artwork {

namespace {

// The surface's device scale: cairo keeps it apart from the context's matrix, so
// cairo_user_to_device stops short of image pixels by exactly this factor.
void deviceScale(cairo_t* cr, double& sx, double& sy)
{
    cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
}

void layoutToImage(cairo_t* cr, double& x, double& y)
{
    double sx = 1, sy = 1;
    deviceScale(cr, sx, sy);
    cairo_user_to_device(cr, &x, &y);
    x *= sx;
    y *= sy;
}

void imageToLayout(cairo_t* cr, double& x, double& y)
{
    double sx = 1, sy = 1;
    deviceScale(cr, sx, sy);
    x /= sx;
    y /= sy;
    cairo_device_to_user(cr, &x, &y);
}

// Image pixels one layout unit along (dx, dy) spans.
double pixelsAlong(cairo_t* cr, double dx, double dy)
{
    double sx = 1, sy = 1;
    // A distance conversion ignores translation. A matrix scale of 1.5 on a surface with device
    // scale 2 gives 3 image pixels per unit.
    cairo_user_to_device_distance(cr, &dx, &dy);
    deviceScale(cr, sx, sy);
    return std::hypot(dx * sx, dy * sy);
}

} // namespace

double PixelGrid::pixelsPerUnitX(cairo_t* cr)
{
    return pixelsAlong(cr, 1, 0);
}

double PixelGrid::pixelsPerUnitY(cairo_t* cr)
{
    return pixelsAlong(cr, 0, 1);
}

void PixelGrid::snapPoint(cairo_t* cr, double& x, double& y)
{
    layoutToImage(cr, x, y);
    x = std::round(x);
    y = std::round(y);
    imageToLayout(cr, x, y);
}

Box PixelGrid::toPixels(cairo_t* cr, const Box& box)
{
    double x0 = box.x, y0 = box.y, x1 = box.right(), y1 = box.bottom();
    layoutToImage(cr, x0, y0);
    layoutToImage(cr, x1, y1);
    x0 = std::round(x0);
    y0 = std::round(y0);
    // Each edge is rounded on its own, so the width is round(x1) - round(x0) and not round(w).
    // Edges at 0.4 and 2.6 become 0 and 3, which gives a width of 3.
    return {x0, y0, std::round(x1) - x0, std::round(y1) - y0};
}

Box PixelGrid::snap(cairo_t* cr, const Box& box)
{
    const Box pixels = toPixels(cr, box);
    double x0 = pixels.x, y0 = pixels.y, x1 = pixels.right(), y1 = pixels.bottom();
    imageToLayout(cr, x0, y0);
    imageToLayout(cr, x1, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void PixelGrid::rectangle(cairo_t* cr, const Box& box)
{
    const Box snapped = snap(cr, box);
    cairo_rectangle(cr, snapped.x, snapped.y, snapped.w, snapped.h);
}

int PixelGrid::linePixels(cairo_t* cr, double layoutWidth)
{
    const double scale = std::min(pixelsPerUnitX(cr), pixelsPerUnitY(cr));
    // A width of 1 gives 1 pixel at scale 1.25, 2 pixels at scale 1.5, and 1 pixel at scale 0.5,
    // where lround(0.5) is 1 and the max also holds it at 1.
    return std::max(1, static_cast<int>(std::lround(layoutWidth * scale)));
}

double PixelGrid::lineWidth(cairo_t* cr, double layoutWidth)
{
    // At scale 1.5, the 2 pixels become 1.333 layout pixels, so a stroke in layout coordinates
    // covers exactly two image pixels.
    return linePixels(cr, layoutWidth) / std::min(pixelsPerUnitX(cr), pixelsPerUnitY(cr));
}

PixelGrid::ImageSpace::ImageSpace(cairo_t* cr) : cr_(cr)
{
    double sx = 1, sy = 1;
    deviceScale(cr, sx, sy);
    cairo_save(cr);
    // The matrix is reset to identity and then scaled by the inverse device scale, so once cairo
    // applies the device scale, one unit is one image pixel.
    cairo_identity_matrix(cr);
    if (sx != 1 || sy != 1)
        cairo_scale(cr, 1 / sx, 1 / sy);
}

PixelGrid::ImageSpace::~ImageSpace()
{
    cairo_restore(cr_);
}

} // namespace jrq::artwork
