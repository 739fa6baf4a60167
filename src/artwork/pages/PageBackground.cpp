/*
 * Draws the faceplate each page picture starts from: a brushed-aluminium texture over the whole
 * canvas in the family's faceplate colour, a bevel and four corner screws on the plate above the
 * preset bar, and the preset bar's backdrop when the spec gives a bar top. The family also picks
 * the accent colour other pages use for plates and bars.
 */
#include "artwork/pages/PageBackground.h"

#include "artwork/draw/BrushedAluminium.h"
#include "artwork/draw/Shapes.h"
#include "artwork/pages/PresetBarBackdrop.h"

#include <cmath>
#include <numbers>

namespace jrq::artwork {

namespace {

void drawScrew(cairo_t* cr, double cx, double cy)
{
    constexpr double kRadius = 3.5;
    shapes::softDiscShadow(cr, cx, cy, kRadius, 1.2, 0.5);
    cairo_arc(cr, cx, cy, kRadius, 0, 2 * std::numbers::pi);
    shapes::setLitGradient(cr, {cx - kRadius, cy - kRadius, 2 * kRadius, 2 * kRadius},
                           palette::kAluminiumLight, palette::kAluminiumDark);
    cairo_fill(cr);
    // A hex socket.
    cairo_new_path(cr);
    // Six points 60 degrees apart at radius 1.6 form the hex socket.
    for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 3;
        cairo_line_to(cr, cx + 1.6 * std::cos(a), cy + 1.6 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    cairo_fill(cr);
}

} // namespace

Rgb PageBackground::faceplateColour(Family family)
{
    return family == Family::Orvalon ? palette::kFaceplateOrvalon : palette::kFaceplatePimlet;
}

Rgb PageBackground::accentColour(Family family)
{
    return family == Family::Orvalon ? palette::kAccentOrvalon : palette::kAccentPimlet;
}

void PageBackground::draw(Canvas& canvas, const PageSpec& page)
{
    const double width = canvas.width();
    // The plate ends one pixel above the bar; with no bar it runs to the canvas bottom, while the
    // texture always covers the whole canvas.
    const double plateBottom = page.presetBarTop >= 0 ? page.presetBarTop - 1 : canvas.height();
    BrushedAluminium::draw(canvas, {0, 0, width, static_cast<double>(canvas.height())},
                    faceplateColour(page.family), page.family == Family::Orvalon ? 7u : 11u);
    cairo_t* cr = canvas.cr();
    shapes::bevel(cr, {0, 0, width, plateBottom}, rgb8(255, 255, 255), rgb8(0, 0, 0), 0.25);
    // The screws sit 7 pixels in from each corner of the plate, not of the canvas.
    for (double x : {7.0, width - 7})
        for (double y : {7.0, plateBottom - 7})
            drawScrew(cr, x, y);
    if (page.presetBarTop >= 0)
        PresetBarBackdrop::draw(canvas, page.presetBarTop);
}

} // namespace jrq::artwork
