/*
 * Builds, for each deliverable, the list of editor pictures, each with its id or file name,
 * logical size, frame layout and a drawing lambda. pieces() takes the Pimlet or the Orvalon set
 * and then appends the preset bar's pictures from its layout table. The helpers capture their
 * sizes by value, so a lambda draws the same picture whenever it runs. render makes a canvas at
 * the logical size and at the scaled pixel size and runs the lambda. File names and scaled
 * geometry come only from id, name, size and frame layout.
 */
#include "artwork/ArtworkCatalog.h"

#include "artwork/draw/Palette.h"
#include "artwork/pages/PageBackground.h"
#include "artwork/pages/orvalon/OrvalonMainFace.h"
#include "artwork/pages/orvalon/OrvalonSettingsFace.h"
#include "artwork/pages/pimlet/PimletMainFace.h"
#include "artwork/pages/pimlet/PimletSettingsFace.h"
#include "artwork/pieces/KnobFilmstrip.h"
#include "artwork/pieces/MeterBezel.h"
#include "artwork/pieces/NeedleMeterStrip.h"
#include "artwork/pieces/OverLamp.h"
#include "artwork/pieces/PresetArrowButton.h"
#include "artwork/pieces/PresetLabelButton.h"
#include "artwork/pieces/PresetRocker.h"
#include "artwork/pieces/PushButton.h"
#include "artwork/pieces/SegmentGlyphs.h"
#include "artwork/pieces/SlideSwitch.h"
#include "artwork/pieces/StereoSelector.h"
#include "artwork/pieces/ToggleSwitch.h"
#include "artwork/pieces/VuMeterFace.h"
#include "layout/PresetBarLayout.h"
#include "layout/orvalon/OrvalonLayouts.h"
#include "layout/pimlet/PimletLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace jrq::artwork {

namespace {

using Pieces = std::vector<ArtworkPiece>;

// A vertical strip with one column: the height is frames times frameHeight, so 101 frames of 50
// rows give 5050.
ArtworkPiece knobStrip(int32_t id, int width, int frames, int frameHeight, KnobStyle style = {})
{
    return {id, nullptr, width, frames * frameHeight, frames, 0, false, [=](Canvas& canvas) {
                KnobFilmstrip::draw(canvas, {frames, width, frameHeight, frames}, style);
            }};
}

// The grid sizes come from FrameGrid, and rows is stored as rowsPerColumn, so 101 frames in 10
// rows per column give columns() = 11.
ArtworkPiece knobGrid(int32_t id, int frames, int frameWidth, int frameHeight, int rows,
                      KnobStyle style)
{
    const FrameGrid grid{frames, frameWidth, frameHeight, rows};
    return {id,           nullptr,
            grid.width(), grid.height(),
            frames,       rows,
            false,        [=](Canvas& canvas) { KnobFilmstrip::draw(canvas, grid, style); }};
}

// Two frames stacked in one column, so the height is twice frameHeight.
ArtworkPiece toggle(int32_t id, int width, int frameHeight, Rgb lamp)
{
    return {id,    nullptr,
            width, 2 * frameHeight,
            2,     0,
            false, [=](Canvas& canvas) { ToggleSwitch::draw(canvas, width, frameHeight, lamp); }};
}

// Two square frames of size by size, stacked, so the height is 2 * size.
ArtworkPiece pushButton(int32_t id, int size, Rgb lamp)
{
    return {
        id, nullptr, size,  2 * size,
        2,  0,       false, [=](Canvas& canvas) { PushButton::draw(canvas, size, size, lamp); }};
}

ArtworkPiece slide(int32_t id, int width, int frames, int frameHeight, int positions)
{
    return {id, nullptr, width, frames * frameHeight, frames, 0, false, [=](Canvas& canvas) {
                SlideSwitch::draw(canvas, width, frameHeight, positions, palette::kLedGreen);
            }};
}

// 18 frames of 9 by 17 pixels, 306 rows in all.
ArtworkPiece glyphs()
{
    return {19021, nullptr, 9,     18 * 17,
            18,    0,       false, [](Canvas& canvas) { SegmentGlyphs::draw(canvas, 9, 17); }};
}

// One 21-pixel square frame per glow level, so six levels give a strip 126 rows high.
ArtworkPiece overLamps(std::vector<double> glow)
{
    const int frames = static_cast<int>(glow.size());
    return {19026,  nullptr, 21,    frames * 21,
            frames, 0,       false, [glow](Canvas& canvas) { OverLamp::draw(canvas, 21, glow); }};
}

// The preset bar's pictures, at the sizes of its layout table.
void addPresetBar(Pieces& pieces)
{
    for (const layout::BitmapSpec& layoutEntry : layout::kPresetBarBitmaps) {
        const int width = layoutEntry.width;
        // Integer division: any rows left over from height / frames are never drawn into a frame.
        const int frameHeight = layoutEntry.height / layoutEntry.frames;
        std::function<void(Canvas&)> draw;
        switch (layoutEntry.id) {
        case 19990:
            draw = [=](Canvas& c) { PresetLabelButton::draw(c, width, frameHeight, "Bank"); };
            break;
        case 19899:
            draw = [=](Canvas& c) { PresetLabelButton::draw(c, width, frameHeight, "Preset"); };
            break;
        case 19997:
            draw = [=](Canvas& c) { PresetRocker::draw(c, width, frameHeight); };
            break;
        case 19991:
        case 19992:
        case 19993:
        case 19998:
            draw = [=](Canvas& c) {
                PresetArrowButton::draw(c, width, frameHeight, ArrowKind::Fetch);
            };
            break;
        // Any id not listed above, including ids added to the layout table later, gets the store
        // arrow.
        default:
            draw = [=](Canvas& c) {
                PresetArrowButton::draw(c, width, frameHeight, ArrowKind::Store);
            };
            break;
        }
        // The logical size is the layout's own width and height, so the pictures match the table
        // exactly.
        pieces.push_back({layoutEntry.id, nullptr, layoutEntry.width, layoutEntry.height,
                          layoutEntry.frames, 0, false, draw});
    }
}

// The default knob style with the Orvalon accent on the skirt mark.
KnobStyle heroKnob()
{
    KnobStyle style;
    style.skirtMark = palette::kAccentOrvalon;
    return style;
}

void addOrvalonPieces(Pieces& pieces, bool version1)
{
    // The page pictures are drawn from the version's layout table.
    const layout::EditorLayout& editor =
        version1 ? layout::kOrvalon1Layout : layout::kOrvalon2Layout;
    const layout::OrvalonNumbering& numbering =
        version1 ? layout::kOrvalon1Numbering : layout::kOrvalon2Numbering;
    pieces.push_back({editor.frameBackground, nullptr, 450, 460, 1, 0, true,
                      [&](Canvas& c) { OrvalonMainFace::draw(c, editor, numbering); }});
    pieces.push_back({19002, nullptr, 450, 445, 1, 0, true,
                      [&](Canvas& c) { OrvalonSettingsFace::draw(c, editor, numbering); }});
    // 101 needle positions of 70 rows each, hence 7070.
    pieces.push_back({19003, nullptr, 136, 7070, 101, 0, false, [](Canvas& c) {
                          NeedleMeterStrip::draw(c, 136, 70, 101, MeterScaleKind::Normal);
                      }});
    pieces.push_back({19004, nullptr, 136, 7070, 101, 0, false, [](Canvas& c) {
                          NeedleMeterStrip::draw(c, 136, 70, 101, MeterScaleKind::Wide);
                      }});
    pieces.push_back(slide(19005, 40, 3, 50, 3));
    pieces.push_back(slide(19006, 40, 2, 50, 2));
    pieces.push_back(knobStrip(19008, 60, 101, 50));
    pieces.push_back(knobGrid(19009, 101, 113, 93, 10, heroKnob()));
    pieces.push_back(knobStrip(19010, 60, 101, 56));
    pieces.push_back(knobStrip(19012, 60, 101, 56));
    pieces.push_back(knobStrip(19013, 60, 101, 50));
    // Version 1 carries this toggle under a different id, 19114.
    pieces.push_back(toggle(version1 ? 19114 : 19014, 36, 40, palette::kLedGreen));
    pieces.push_back(toggle(19015, 36, 40, palette::kLedAmber));
    // Four selector positions of 48 rows, 192 in all.
    pieces.push_back({19016, nullptr, 51, 192, 4, 0, false,
                      [](Canvas& c) { StereoSelector::draw(c, 51, 48, palette::kLedGreen); }});
    pieces.push_back(toggle(19017, 38, 40, palette::kLedAmber));
    pieces.push_back(glyphs());
    pieces.push_back(knobStrip(19024, 60, 101, 56));
    pieces.push_back(overLamps({0.0, 0.2, 0.4, 0.6, 0.8, 1.0}));
    pieces.push_back(knobStrip(19032, 30, 51, 30));
    pieces.push_back(slide(19033, 15, 2, 29, 2));
    // Only version 2 has this toggle.
    if (!version1)
        pieces.push_back(toggle(19034, 38, 40, palette::kLedAmber));
    for (int32_t id : {19035, 19036, 19037})
        pieces.push_back(pushButton(id, 25, palette::kLedAmber));
}

void addPimletPieces(Pieces& pieces)
{
    // Geometry of the needle meter relative to its face and bezel (face at the control's
    // corner (49, 34), bezel at (49, 86), pivot (121, 119) drawn half a pixel in, lamp at
    // (160, 109)).
    constexpr double kPivotX = 121.5 - 49;
    constexpr double kPivotY = 119.5 - 34;
    // The page pictures are drawn from the layout table.
    pieces.push_back({19100, nullptr, 450, 377, 1, 0, true,
                      [](Canvas& c) { PimletMainFace::draw(c, layout::kPimletLayout); }});
    pieces.push_back({19002, nullptr, 450, 360, 1, 0, true,
                      [](Canvas& c) { PimletSettingsFace::draw(c, layout::kPimletLayout); }});
    // Slides with the same ids as Orvalon's but Pimlet's own sizes.
    pieces.push_back(slide(19005, 41, 3, 50, 3));
    pieces.push_back(slide(19006, 38, 2, 47, 2));
    pieces.push_back(knobStrip(19007, 62, 41, 62));
    pieces.push_back(knobStrip(19008, 62, 41, 62));
    KnobStyle hero;
    hero.skirtMark = palette::kAccentPimlet;
    pieces.push_back(knobStrip(19009, 114, 49, 114, hero));
    pieces.push_back(knobStrip(19011, 62, 49, 62));
    pieces.push_back(knobStrip(19013, 62, 49, 62));
    pieces.push_back(toggle(19014, 42, 49, palette::kLedGreen));
    pieces.push_back(toggle(19016, 40, 49, palette::kLedAmber));
    pieces.push_back(toggle(19017, 40, 49, palette::kLedAmber));
    pieces.push_back(glyphs());
    pieces.push_back(knobStrip(19022, 62, 49, 62));
    pieces.push_back(knobStrip(19024, 62, 25, 62));
    // Lit, held, off. The meter shows only the lamp's top 18 rows (its rectangle reaches
    // three rows below the meter's), so each frame's lamp is 18 pixels, at the frame's top.
    pieces.push_back({19026, nullptr, 21, 63, 3, 0, false, [](Canvas& c) {
                          const double glow[] = {1.0, 0.45, 0.0};
                          for (int frame = 0; frame < 3; ++frame)
                              OverLamp::drawFrame(c.cr(), 1.5, frame * 21.0, 18, glow[frame]);
                      }});
    pieces.push_back({19028, nullptr, 145, 78, 1, 0, false,
                      [](Canvas& c) { VuMeterFace::draw(c, kPivotX, kPivotY); }});
    // Id 0 with a name, so fileName gives "bmp19029.png" and not a number.
    pieces.push_back({0, "bmp19029.png", 146, 41, 1, 0, false, [](Canvas& c) {
                          // The pivot and lamp moved to the bezel's corner (49, 86): pivot y 33.5,
                          // lamp at 112.5 across and 23 down, 18 rows.
                          MeterBezel::draw(c, {kPivotX, 119.5 - 86, 160 - 49 + 1.5, 109 - 86, 18});
                      }});
    pieces.push_back(knobStrip(19032, 38, 51, 37));
}

} // namespace

std::string ArtworkPiece::fileName() const
{
    // A named picture keeps its name; otherwise the id, so 19005 gives "19005.png".
    return name ? std::string(name) : std::to_string(id) + ".png";
}

std::string ArtworkPiece::bandedFileName(double scale) const
{
    std::string stem = fileName();
    // Only a trailing ".png" is dropped, and a name of four characters or fewer is kept whole.
    if (stem.size() > 4 && stem.ends_with(".png"))
        stem.resize(stem.size() - 4);
    return stem + "@" + std::to_string(std::lround(scale * 100)) + ".jrqpic";
}

std::vector<ArtworkPiece> ArtworkCatalog::pieces(Deliverable deliverable)
{
    Pieces pieces;
    // Any deliverable other than Pimlet is an Orvalon, and Orvalon1 picks the version-1 tables.
    if (deliverable == Deliverable::Pimlet)
        addPimletPieces(pieces);
    else
        addOrvalonPieces(pieces, deliverable == Deliverable::Orvalon1);
    // Every deliverable ends with the preset bar, after its own pictures.
    addPresetBar(pieces);
    return pieces;
}

const char* ArtworkCatalog::name(Deliverable deliverable)
{
    switch (deliverable) {
    case Deliverable::Orvalon2:
        return "orvalon2";
    case Deliverable::Orvalon1:
        return "orvalon";
    case Deliverable::Pimlet:
        return "pimlet";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

std::optional<Deliverable> ArtworkCatalog::parse(const std::string& text)
{
    // Exact match on the names above, so "orvalon" is version 1 and "orvalon2" is version 2.
    for (Deliverable d : {Deliverable::Orvalon2, Deliverable::Orvalon1, Deliverable::Pimlet})
        if (text == name(d))
            return d;
    return std::nullopt;
}

int ArtworkPiece::scaledFrameWidth(double scale) const
{
    // Rounded half away from zero per frame: a 50-row frame at 1.25 becomes 63 rows, so 101 such
    // frames make 6363 rows, not 5050 * 1.25.
    return static_cast<int>(std::lround(frameWidth() * scale));
}

int ArtworkPiece::scaledFrameHeight(double scale) const
{
    return static_cast<int>(std::lround(frameHeight() * scale));
}

CPictureGeometry ArtworkPiece::geometry(double scale) const
{
    // Logical picture and frame size first, then the scaled frame size the pixels are cut by.
    return {width,
            height,
            frameWidth(),
            frameHeight(),
            scaledFrameWidth(scale),
            scaledFrameHeight(scale)};
}

bool ArtworkCatalog::isScale(double scale)
{
    // Exact floating comparison, so only the listed values themselves pass; 1.3 or 1.250001 does
    // not.
    return std::find(std::begin(kScales), std::end(kScales), scale) != std::end(kScales);
}

Canvas ArtworkCatalog::render(const ArtworkPiece& piece, double scale)
{
    // The logical size first, then the pixel size built from rounded frames, so the lambda draws
    // in logical units at either scale.
    Canvas canvas(piece.width, piece.height, piece.scaledWidth(scale), piece.scaledHeight(scale));
    piece.draw(canvas);
    return canvas;
}

} // namespace jrq::artwork
