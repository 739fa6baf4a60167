// The controls drawn into a cairo image: every filmstrip control shows the frame its state
// chooses (the strips are coded, so a pixel names its frame), controls without a bitmap
// draw nothing and still end clean, the needle meter draws face, shadow, needle, bezel and
// lamp in that order, the read-out its six glyph cells, the label its text.
#include "CairoTestImage.h"
#include "ControlsTestDoubles.h"
#include "editor/controls/CAnimKnob3.h"
#include "editor/controls/CBackDisplay.h"
#include "editor/controls/CClickRect.h"
#include "editor/controls/CCounter.h"
#include "editor/controls/CLabel2.h"
#include "editor/controls/CMovieLED.h"
#include "editor/controls/CMovieMeter.h"
#include "editor/controls/CMyLRUDButton.h"
#include "editor/controls/CMyOnOffButton.h"
#include "editor/controls/CMyTextEdit.h"
#include "editor/controls/CMyVerticalSwitch.h"
#include "editor/controls/COldVuMeter.h"
#include "editor/controls/CPSKickButton.h"
#include "editor/controls/CPSRockerSwitch.h"
#include "editor/controls/CSaveLoadButton.h"
#include "editor/controls/CViewContainerSwitch.h"
#include "editor/controls/ValueFormatters.h"
#include "gui/core/CBitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <typeinfo>

namespace jrq {
namespace {

using testing::CairoTestImage;
using testing::codedStrip;
using testing::codeOf;

// Bitmaps made for a test and released with it.
struct Bitmaps {
    // Owns every bitmap made through strip or keep; the destructor calls forget on each one, so a
    // test never releases these bitmaps itself.
    std::vector<CBitmap*> made;
    ~Bitmaps()
    {
        for (CBitmap* bitmap : made)
            bitmap->forget();
    }
    // Builds a strip with codedStrip, where frame k is filled with codeColor(k) and the frames are
    // stacked vertically, then registers it. For example, strip(60, 50, 101) is 60 wide and 5050
    // high.
    CBitmap* strip(int32_t width, int32_t frameHeight, int32_t frames)
    {
        return keep(new CBitmap(codedStrip(width, frameHeight, frames)));
    }
    // Returns its argument, so a new CBitmap can be wrapped inline in a constructor call and still
    // be released with the others.
    CBitmap* keep(CBitmap* bitmap)
    {
        made.push_back(bitmap);
        return bitmap;
    }
};

// A control, released at the end of the scope.
template <typename Control> struct Owned {
    // The destructor calls forget on the control, and copying is deleted so that one control is
    // never forgotten twice.
    Control* control;
    explicit Owned(Control* made) : control(made) {}
    ~Owned() { control->forget(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Control* operator->() const { return control; }
};

// The frame code of the pixel at the middle of a control drawn alone into a fresh image.
int32_t drawnFrame(CView& view)
{
    // The image is large enough to hold every view rectangle drawn here, so the centre pixel
    // always falls inside it.
    CairoTestImage image(1300, 1000);
    view.draw(&image.context);
    // The centre of the view's rectangle in image coordinates; for the knob at (10, 10, 70, 60)
    // that is (40, 35). codeOf gives -1 where nothing coded was drawn, which matches no expected
    // frame.
    const CPoint centre = view.getViewSize().getCenter();
    return codeOf(image.pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)));
}

TEST(ControlDrawing, FilmstripControlsShowTheFrameTheirStateChooses)
{
    // Declared before each Owned in the loop, so every control is forgotten before the bitmaps it
    // draws are released.
    Bitmaps bitmaps;
    CPoint where(0, 0);
    const struct {
        const char* name;
        // A factory, so each case builds its own control and strip rather than sharing state
        // between cases.
        std::function<CControl*()> make;
        float value;
        int32_t frame;
    } cases[] = {
        {"knob at 0",
         [&] {
             // The control has 101 frames, so 0.505 times 100 steps is 50.5; the expected frame is
             // 50.
             return new CAnimKnob2(CRect(10, 10, 70, 60), nullptr, 5, 101, 50,
                                   bitmaps.strip(60, 50, 101));
         },
         0.0f, 0},
        {"knob at 1",
         [&] {
             return new CAnimKnob2(CRect(10, 10, 70, 60), nullptr, 5, 101, 50,
                                   bitmaps.strip(60, 50, 101));
         },
         1.0f, 100},
        {"knob at 0.505",
         [&] {
             return new CAnimKnob2(CRect(10, 10, 70, 60), nullptr, 5, 101, 50,
                                   bitmaps.strip(60, 50, 101));
         },
         0.505f, 50},
        {"grid knob, its offset unused",
         [&] {
             // codedGrid codes cell (c, r) as c * 10 + r, so frame 37 lies in column 3, row 7. The
             // CPoint(7, 7) argument must not change which frame the centre shows.
             return new CAnimKnob3(CRect(0, 0, 113, 93), nullptr, 4, 101, 113, 93,
                                   bitmaps.keep(new CBitmap(testing::codedGrid(113, 93, 11, 10))),
                                   CPoint(7, 7));
         },
         0.37f, 37},
        {"toggle below half",
         [&] {
             // With 0.49 giving frame 0 and 0.5 giving frame 1, the switch to the second frame
             // happens at exactly half.
             return new CMyOnOffButton(CRect(5, 5, 41, 45), nullptr, 0, bitmaps.strip(36, 40, 2));
         },
         0.49f, 0},
        {"toggle at half",
         [&] {
             return new CMyOnOffButton(CRect(5, 5, 41, 45), nullptr, 0, bitmaps.strip(36, 40, 2));
         },
         0.5f, 1},
        {"switch at 0.9",
         [&] {
             // Three frames; 0.9 is expected to show the last one, frame 2.
             return new CMyVerticalSwitch(CRect(0, 0, 40, 50), nullptr, 21, 3, 50, 3,
                                          bitmaps.strip(40, 50, 3));
         },
         0.9f, 2},
        {"selector right",
         [&] {
             // Four frames; 0.67 is expected to show frame 2.
             return new CMyLRUDButton(CRect(0, 0, 51, 48), nullptr, 57, bitmaps.strip(51, 48, 4));
         },
         0.67f, 2},
        {"rocker left pressed",
         [&] {
             // The rocker takes negative values: -1 shows frame 3 and +1 shows frame 4 of its
             // five.
             return new CPSRockerSwitch(CRect(0, 0, 31, 14), nullptr, 60, 14,
                                        bitmaps.strip(31, 14, 5));
         },
         -1.0f, 3},
        {"rocker right pressed",
         [&] {
             return new CPSRockerSwitch(CRect(0, 0, 31, 14), nullptr, 60, 14,
                                        bitmaps.strip(31, 14, 5));
         },
         1.0f, 4},
        {"file button held",
         [&] {
             return new CSaveLoadButton(CRect(0, 0, 12, 14), nullptr, 61, 14,
                                        bitmaps.strip(12, 14, 3));
         },
         1.0f, 2},
        {"kick button from its offset",
         [&] {
             // With CPoint(0, 14), exactly one frame height, a value of 0 is expected to show
             // frame 1 rather than frame 0.
             return new CPSKickButton(CRect(0, 0, 12, 14), nullptr, 74, 14,
                                      bitmaps.strip(12, 14, 4), CPoint(0, 14));
         },
         0.0f, 1},
        {"meter at unit level",
         [&] {
             // At level 1.0 the centre shows frame 64 of the 101-frame first bitmap, not frame
             // 100.
             return new CMovieMeter(CRect(0, 0, 136, 70), nullptr, 25, 101, 70,
                                    bitmaps.strip(136, 70, 101), bitmaps.strip(136, 70, 1), {});
         },
         1.0f, 64},
        {"meter on the wide scale",
         [&] {
             // Here the bitmaps are swapped and a trailing 1 is passed: the 101 frames are now in
             // the second bitmap, and 1.44 is expected to show frame 79 of it.
             return new CMovieMeter(CRect(0, 0, 136, 70), nullptr, 25, 101, 70,
                                    bitmaps.strip(136, 70, 1), bitmaps.strip(136, 70, 101), {}, 1);
         },
         1.44f, 79},
        {"over lamp lit",
         [&] {
             // Six frames; 1.0 shows the last, frame 5.
             return new CMovieLED(CRect(0, 0, 21, 21), nullptr, 54, 6, 21,
                                  bitmaps.strip(21, 21, 6));
         },
         1.0f, 5},
    };
    for (const auto& c : cases) {
        Owned<CControl> control(c.make());
        control->setValue(c.value);
        EXPECT_EQ(drawnFrame(*control.control), c.frame) << c.name;
        // Drawing must clear the dirty flag of every control.
        EXPECT_FALSE(control->isDirty()) << c.name;
    }
}

// Moves with no buttons pressed carry the pointer across the three buttons in turn. The button
// under the pointer shows its hover frame (1 for the kick and file buttons, 2 for the rocker at x
// 95), and the one just left returns to frame 0.
TEST(ControlDrawing, HoverFramesOfThePresetButtonsAreDrawn)
{
    Bitmaps bitmaps;
    testing::FrameFixture f;
    auto* kick = f.add(
        new CPSKickButton(CRect(10, 10, 22, 24), &f.listener, 74, 14, bitmaps.strip(12, 14, 3)));
    auto* file = f.add(
        new CSaveLoadButton(CRect(40, 10, 52, 24), &f.listener, 61, 14, bitmaps.strip(12, 14, 3)));
    auto* rocker = f.add(
        new CPSRockerSwitch(CRect(70, 10, 101, 24), &f.listener, 60, 14, bitmaps.strip(31, 14, 5)));
    // (15, 15) is inside the kick button's rectangle (10..22) only.
    f.moved(15, 15, 0);
    EXPECT_EQ(drawnFrame(*kick), 1);
    f.moved(45, 15, 0);
    EXPECT_EQ(drawnFrame(*kick), 0);
    EXPECT_EQ(drawnFrame(*file), 1);
    f.moved(95, 15, 0);
    EXPECT_EQ(drawnFrame(*file), 0);
    EXPECT_EQ(drawnFrame(*rocker), 2);
}

TEST(ControlDrawing, WithoutABitmapNothingIsDrawnAndTheControlEndsClean)
{
    // Every control has a null bitmap, or takes none at all, as with CViewContainerSwitch and
    // CClickRect.
    std::vector<CControl*> controls = {
        new CAnimKnob2(CRect(0, 0, 40, 40), nullptr, 1, 101, 50, nullptr),
        new CAnimKnob3(CRect(0, 0, 40, 40), nullptr, 1, 101, 113, 93, nullptr),
        new CMyOnOffButton(CRect(0, 0, 40, 40), nullptr, 1, nullptr),
        new CMyVerticalSwitch(CRect(0, 0, 40, 40), nullptr, 1, 3, 50, 3, nullptr),
        new CMyLRUDButton(CRect(0, 0, 40, 40), nullptr, 1, nullptr),
        new CViewContainerSwitch(CRect(0, 0, 40, 40), nullptr, 1),
        new CClickRect(CRect(0, 0, 40, 40), nullptr, 1),
        new CPSKickButton(CRect(0, 0, 40, 40), nullptr, 1, 14, nullptr),
        new CPSRockerSwitch(CRect(0, 0, 40, 40), nullptr, 1, 14, nullptr),
        new CSaveLoadButton(CRect(0, 0, 40, 40), nullptr, 1, 14, nullptr),
        new CMovieMeter(CRect(0, 0, 40, 40), nullptr, 1, 101, 70, nullptr, nullptr, {}),
        new CMovieLED(CRect(0, 0, 40, 40), nullptr, 1, 6, 21, nullptr),
        new CCounter(CRect(0, 0, 40, 40), nullptr, 1, 15.32f, 1, 0, 0, 9, 17, nullptr),
    };
    // The vector holds raw pointers, so each control is forgotten by hand at the end of its pass.
    for (CControl* control : controls) {
        CairoTestImage image(40, 40);
        image.fill(kWhiteCColor);
        control->setValue(0.7f);
        control->draw(&image.context);
        // The white fill must survive at the centre, showing that nothing was painted.
        EXPECT_EQ(image.pixel(20, 20), 0xffffffffu) << typeid(*control).name();
        EXPECT_FALSE(control->isDirty()) << typeid(*control).name();
        control->forget();
    }
}

// The needle meter over a cream face, with a bezel whose bottom band (rows 30 to 40) is
// opaque blue and a lamp strip coded lit 0, held 1, off 2.
struct NeedleMeterPicture {
    static constexpr uint32_t kCream = 0xffebe6d2u; // (235, 230, 210)
    static constexpr uint32_t kBlue = 0xff2040a0u;
    Bitmaps bitmaps;
    COldVuMeter* meter;

    NeedleMeterPicture()
    {
        // The bezel starts fully transparent; only rows 30 to 40 across the full 146-pixel width
        // are set to kBlue.
        CPixelImage bezel = testing::solidImage(146, 41, 0x00000000u);
        for (int y = 30; y < 41; ++y)
            for (int x = 0; x < 146; ++x)
                bezel.pixels[static_cast<size_t>(y * 146 + x)] = kBlue;
        // The face is a 145 x 78 cream bitmap, the bezel is the striped image above, and the lamp
        // is a three-frame coded strip.
        meter = new COldVuMeter(CRect(49, 34, 194, 127), nullptr, 17,
                                bitmaps.keep(new CBitmap(testing::solidImage(145, 78, kCream))),
                                bitmaps.keep(new CBitmap(bezel)), CPoint(160, 109), 49, 86,
                                bitmaps.strip(21, 21, 3), 121, 119, 3, 68);
    }
    // The meter is forgotten in the body, before the Bitmaps member is destroyed, so its bitmaps
    // outlive it.
    ~NeedleMeterPicture() { meter->forget(); }
    NeedleMeterPicture(const NeedleMeterPicture&) = delete;
    NeedleMeterPicture& operator=(const NeedleMeterPicture&) = delete;
};

// The red channel serves as the darkness measure: the cream face has red 235, and values under 125
// count as the dark needle.
uint32_t red(uint32_t argb)
{
    return CairoTestImage::red(argb);
}

TEST(ControlDrawing, NeedleMeterDrawsFaceShadowNeedleBezelAndLamp)
{
    NeedleMeterPicture picture;
    picture.meter->update(1.0f, 0.0f);
    CairoTestImage image(450, 200);
    image.fill(kBlackCColor);
    picture.meter->draw(&image.context);

    // The face fills its rectangle and nothing beyond it.
    EXPECT_EQ(image.pixel(52, 37), NeedleMeterPicture::kCream);
    EXPECT_EQ(image.pixel(192, 37), NeedleMeterPicture::kCream);
    // x 48 is left of the meter rectangle, which starts at 49, so the black fill must remain
    // there.
    EXPECT_EQ(image.pixel(48, 37), 0xff000000u);
    // The needle at 72.5 degrees: at 40 pixels from the pivot it is dark on the face.
    const COldVuMeter::Line needle = picture.meter->needleLine();
    // Gives the point a fraction t of the way from line.from to line.to.
    const auto along = [](const COldVuMeter::Line& line, double t) {
        return CPoint(line.from.x + (line.to.x - line.from.x) * t,
                      line.from.y + (line.to.y - line.from.y) * t);
    };
    // At 37/65 along the needle, the point must be 40 pixels from the pivot: x = 121.5 + 40 · cos
    // 72.5°, which is about 121.5 + 12.03, or 133.53.
    const CPoint onNeedle = along(needle, 37.0 / 65.0);
    EXPECT_NEAR(onNeedle.x, 121.5 + 40 * std::cos(72.5 * std::numbers::pi / 180), 0.1);
    EXPECT_LT(red(image.pixel(static_cast<int>(onNeedle.x), static_cast<int>(onNeedle.y))), 125u);
    // Its shadow, 3 right and 2 down, only tints the face.
    const CPoint onShadow = along(picture.meter->shadowLine(), 37.0 / 65.0);
    // The shadow's red must fall between 180 and 230: darker than the face's 235, but lighter than
    // the needle's limit of 125.
    const uint32_t shadow =
        red(image.pixel(static_cast<int>(onShadow.x), static_cast<int>(onShadow.y)));
    EXPECT_GT(shadow, 180u);
    EXPECT_LT(shadow, 230u);
    // Far from the needle the face is untouched.
    EXPECT_EQ(image.pixel(static_cast<int>(onNeedle.x) + 12, static_cast<int>(onNeedle.y)),
              NeedleMeterPicture::kCream);
    // The bezel covers the needle's foot.
    EXPECT_EQ(image.pixel(121, 118), NeedleMeterPicture::kBlue);
    // The lamp is off.
    EXPECT_EQ(codeOf(image.pixel(170, 119)), COldVuMeter::kLampOff);
}

TEST(ControlDrawing, NeedleMeterLampFrames)
{
    NeedleMeterPicture picture;
    const struct {
        float over;
        int32_t frame;
    } steps[] = {{1.0f, COldVuMeter::kLampLit}, {0.0f, COldVuMeter::kLampHeld}};
    for (const auto& s : steps) {
        picture.meter->update(0.2f, s.over);
        CairoTestImage image(450, 200);
        picture.meter->draw(&image.context);
        EXPECT_EQ(codeOf(image.pixel(170, 119)), s.frame) << s.over;
    }
}

TEST(ControlDrawing, NeedleEndsAt150And30Degrees)
{
    const struct {
        float level;
        int x;
    } cases[] = {{0.0f, 121 - 52}, {2.0f, 121 + 52}};
    for (const auto& c : cases) {
        // A fresh picture for each case, so lamp and needle state do not carry over from the other
        // level.
        NeedleMeterPicture picture;
        picture.meter->update(c.level, 0.0f);
        CairoTestImage image(450, 200);
        picture.meter->draw(&image.context);
        // 60 pixels from the pivot along 150 or 30 degrees: x = 121.5 -+ 51.96, y = 89.5.
        EXPECT_LT(red(image.pixel(c.x + (c.x < 121 ? 0 : 1), 89)), 125u) << c.level;
        // Even for level 2.0, the stored value stays at or below kFullScale.
        EXPECT_LE(picture.meter->getValue(), COldVuMeter::kFullScale);
    }
}

TEST(ControlDrawing, ReadoutDrawsSixGlyphCells)
{
    Bitmaps bitmaps;
    // The rectangle is 55 wide, holding six 9-pixel cells from x 152. Each cell is sampled at its
    // centre column, 152 + 9i + 4, on row 289, the middle of 281..297.
    CCounter counter(CRect(152, 281, 207, 297), nullptr, 50, 15.32f, kCounterDecibel, 152, 281, 9,
                     17, bitmaps.strip(9, 17, kGlyphCount));
    const struct {
        float value;
        int32_t mode;
        std::array<int32_t, 6> glyphs;
    } cases[] = {
        {15.32f, kCounterDecibel, {kGlyphPlus, 1, 5, kGlyphPoint, 3, kGlyphDecibel}},
        {12500.0f, kCounterHertz, {1, 2, kGlyphK, 5, 0, kGlyphHertz}},
        {0.0f,
         kCounterBlank,
         {kGlyphBlank, kGlyphBlank, kGlyphBlank, kGlyphBlank, kGlyphBlank, kGlyphBlank}},
    };
    bool first = true;
    for (const auto& c : cases) {
        // The first case uses the value and mode given to the constructor; later cases set theirs
        // with setReadout.
        if (!first)
            counter.setReadout(c.value, c.mode);
        first = false;
        // Both construction and setReadout must leave the counter dirty, and drawing must clear
        // it.
        EXPECT_TRUE(counter.isDirty());
        CairoTestImage image(300, 320);
        counter.draw(&image.context);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(codeOf(image.pixel(152 + 9 * i + 4, 289)), c.glyphs[static_cast<size_t>(i)])
                << c.value << " cell " << i;
        EXPECT_FALSE(counter.isDirty());
    }
}

TEST(ControlDrawing, LabelWritesItsTextInBlackFromTheLeft)
{
    CairoTestImage image(200, 40);
    image.fill(kWhiteCColor);
    CLabel2 label(CRect(10, 10, 110, 22), "MMMM");
    EXPECT_TRUE(label.isDirty()) << "dirty from the start";
    label.draw(&image.context);
    EXPECT_FALSE(label.isDirty());
    // Pixels with red 120 or less count as ink. Every inked pixel must lie between x 10 and 59,
    // and there must be more than 20 of them, so text was actually drawn.
    int inked = 0;
    for (int y = 10; y < 22; ++y)
        for (int x = 0; x < 200; ++x) {
            if (red(image.pixel(x, y)) > 120)
                continue;
            ++inked;
            EXPECT_GE(x, 10);
            EXPECT_LT(x, 60) << "four letters of 9 points from the left edge";
        }
    EXPECT_GT(inked, 20);
}

TEST(ControlDrawing, BackDisplayShowsItsFormatterText)
{
    CairoTestImage image(100, 30);
    image.fill(kWhiteCColor);
    CBackDisplay display(CRect(0, 0, 100, 30), nullptr, 0);
    // formatDecibel turns 0.5 into "-6.0dB", as the display text check below asserts.
    display.setStringConvert(formatDecibel);
    // With no frame and no background, only the black text can darken the white image, so inked
    // pixels count the glyphs alone.
    display.setStyle(kNoFrame | kNoBackground);
    display.setFontColor(kBlackCColor);
    display.setValue(0.5f);
    EXPECT_EQ(display.getDisplayText(), "-6.0dB");
    display.draw(&image.context);
    int inked = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            inked += red(image.pixel(x, y)) < 120 ? 1 : 0;
    EXPECT_GT(inked, 10);
}

} // namespace
} // namespace jrq
