// Views and controls drawn into a cairo image: filmstrip frames chosen by value, source
// offsets, alpha, container backgrounds, clipping, and the parameter display's layers.
#include "CairoTestImage.h"
#include "GuiTestDoubles.h"
#include "gui/core/CAnimKnob.h"
#include "gui/core/CBitmap.h"
#include "gui/core/COnOffButton.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/CParamDisplay.h"
#include "gui/core/CTextEdit.h"
#include "gui/core/CVerticalSwitch.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace jrq {
namespace {

using testing::CairoTestImage;
using testing::filmstrip;
using testing::frameColor;
using testing::FrameFixture;

// Forgets the test's reference when the test ends; controls keep their own.
struct BitmapRef {
    // The test's own reference to the bitmap, created by new with a count of one; controls built
    // from it add their own references, so the image outlives this holder for as long as any
    // control still uses it.
    CBitmap* bitmap;
    explicit BitmapRef(CPixelImage image) : bitmap(new CBitmap(std::move(image))) {}
    // Gives up only the reference taken in the constructor, so a bitmap still held by a control in
    // a live frame is not destroyed here.
    ~BitmapRef() { bitmap->forget(); }
    // Copying is deleted because two holders would each forget the single reference and release it
    // twice.
    BitmapRef(const BitmapRef&) = delete;
    BitmapRef& operator=(const BitmapRef&) = delete;
    // Converts implicitly so a BitmapRef can be passed straight to control constructors that take
    // a CBitmap pointer.
    operator CBitmap*() const { return bitmap; }
};

// With 11 frames the expected frames fit a truncated value × 10. For example, 0.29 gives 2.9 and
// shows frame 2, not 3, and 0.99 gives 9.9 and shows frame 9, so only exactly 1.0 reaches the last
// frame, 10.
TEST(BitmapDrawing, FilmstripKnobShowsTheFrameOfItsValue)
{
    const struct {
        float value;
        int32_t frame;
    } cases[] = {{0.0f, 0}, {0.29f, 2}, {0.5f, 5}, {0.99f, 9}, {1.0f, 10}};
    for (const auto& c : cases) {
        // A fresh frame, strip and image for each case, so no case sees pixels, dirty state or an
        // old value left by the previous one.
        FrameFixture f(CRect(0, 0, 40, 40));
        BitmapRef strip(filmstrip(20, 20, 11));
        auto* knob = f.add(new CAnimKnob(CRect(10, 10, 30, 30), nullptr, 0, 11, 20.0, strip));
        knob->setValue(c.value);
        CairoTestImage image(40, 40);
        f.frame->draw(&image.context);
        EXPECT_EQ(image.pixel(10, 10), frameColor(c.frame)) << c.value;
        // (29, 29) is the knob's last pixel and (30, 30) lies just past it, so one 20-pixel frame
        // is copied without spilling into the untouched, still-zero surface.
        EXPECT_EQ(image.pixel(29, 29), frameColor(c.frame)) << "the whole frame, no more";
        EXPECT_EQ(image.pixel(30, 30), 0u);
        EXPECT_FALSE(knob->isDirty());
        EXPECT_FLOAT_EQ(knob->getOldValue(), c.value);
    }
}

// The strip has 4 frames but the knob uses 3 from offset y = 20. Value 1 selects knob frame 2,
// which sits 40 rows past the offset at y = 60, which is strip frame 3.
TEST(BitmapDrawing, SourceOffsetShiftsTheFramesShown)
{
    FrameFixture f(CRect(0, 0, 40, 40));
    BitmapRef strip(filmstrip(20, 20, 4));
    // Frames start one frame down: value 0 shows frame 1.
    auto* knob =
        f.add(new CAnimKnob(CRect(0, 0, 20, 20), nullptr, 0, 3, 20.0, strip, CPoint(0, 20)));
    CairoTestImage image(40, 40);
    f.frame->draw(&image.context);
    EXPECT_EQ(image.pixel(5, 5), frameColor(1));
    knob->setValue(1.0f);
    f.frame->draw(&image.context);
    EXPECT_EQ(image.pixel(5, 5), frameColor(3));
}

// The switch has 3 positions over 3 frames, so value 0.5 selects position 1 (0.5 × 2). The
// button's 1 selects its second frame.
TEST(BitmapDrawing, TwoStateAndSwitchFrames)
{
    FrameFixture f(CRect(0, 0, 60, 20));
    BitmapRef twoFrames(filmstrip(10, 10, 2));
    BitmapRef threeFrames(filmstrip(10, 10, 3));
    auto* button = f.add(new COnOffButton(CRect(0, 0, 10, 10), nullptr, 0, twoFrames));
    auto* sw =
        f.add(new CVerticalSwitch(CRect(20, 0, 30, 10), nullptr, 0, 3, 10.0, 3, threeFrames));
    CairoTestImage image(60, 20);
    f.frame->draw(&image.context);
    EXPECT_EQ(image.pixel(5, 5), frameColor(0)) << "off: upper frame";
    EXPECT_EQ(image.pixel(25, 5), frameColor(0));
    button->setValue(1.0f);
    sw->setValue(0.5f);
    f.frame->draw(&image.context);
    EXPECT_EQ(image.pixel(5, 5), frameColor(1)) << "on: lower frame";
    EXPECT_EQ(image.pixel(25, 5), frameColor(1));
}

// Opaque white drawn at half alpha over opaque black gives red about 128. The destination stays
// fully opaque, and alpha 0 then leaves the earlier result unchanged.
TEST(BitmapDrawing, AlphaBlendsOverWhatIsBelow)
{
    CPixelImage white;
    white.width = 4;
    white.height = 4;
    white.pixels.assign(16, 0xffffffffu);
    CBitmap bitmap(std::move(white));
    CairoTestImage image(4, 4);
    image.fill(kBlackCColor);
    bitmap.draw(&image.context, CRect(0, 0, 4, 4), {}, 0.5f);
    EXPECT_NEAR(CairoTestImage::red(image.pixel(1, 1)), 128, 1);
    EXPECT_EQ(CairoTestImage::alpha(image.pixel(1, 1)), 255u);
    bitmap.draw(&image.context, CRect(0, 0, 4, 4), {}, 0.0f);
    EXPECT_NEAR(CairoTestImage::red(image.pixel(1, 1)), 128, 1) << "alpha 0 draws nothing";
}

// The page's background rows map one-to-one onto the bitmap's 10-row colour bands from the page's
// origin. (15, 25) is page-local row 15, so band 1. At (35, 35) the bitmap would show band 2, so
// frame colour 0 there proves the child was drawn over it.
TEST(BitmapDrawing, ContainerBackgroundIsTheTopLeftOfItsBitmapAndChildrenAreClipped)
{
    FrameFixture f(CRect(0, 0, 60, 60));
    BitmapRef strip(filmstrip(100, 10, 10)); // rows of 10 pixels in different colours
    auto* page = f.add(new CViewContainer(CRect(10, 10, 40, 40), nullptr, strip));
    BitmapRef big(filmstrip(40, 40, 1));
    // A child that reaches past the page's right and bottom edges.
    page->addView(new CAnimKnob(CRect(20, 20, 60, 60), nullptr, 0, 1, 40.0, big));
    CairoTestImage image(60, 60);
    f.frame->draw(&image.context);
    EXPECT_EQ(image.pixel(10, 10), frameColor(0)) << "bitmap row 0 at the page's origin";
    EXPECT_EQ(image.pixel(15, 25), frameColor(1));
    EXPECT_EQ(image.pixel(35, 35), frameColor(0)) << "the child, in page coordinates";
    // The child reaches frame x 70, but nothing is drawn at or past the page's right edge at x 40,
    // so the fresh surface keeps its zero.
    EXPECT_EQ(image.pixel(40, 35), 0u) << "clipped at the page's edge";
    EXPECT_EQ(image.pixel(35, 40), 0u);
    EXPECT_EQ(image.pixel(9, 9), 0u);
}

// Both buttons change, but only the left one lies in the update rectangle. The right one keeps the
// frame-0 pixels from the first draw and stays dirty for a later pass.
TEST(BitmapDrawing, DrawRectRedrawsOnlyTheUpdateArea)
{
    FrameFixture f(CRect(0, 0, 40, 20));
    BitmapRef strip(filmstrip(10, 10, 2));
    auto* left = f.add(new COnOffButton(CRect(0, 0, 10, 10), nullptr, 0, strip));
    auto* right = f.add(new COnOffButton(CRect(20, 0, 30, 10), nullptr, 0, strip));
    CairoTestImage image(40, 20);
    f.frame->draw(&image.context);
    left->setValue(1.0f);
    right->setValue(1.0f);
    f.frame->drawRect(&image.context, CRect(0, 0, 10, 10));
    EXPECT_EQ(image.pixel(5, 5), frameColor(1));
    EXPECT_EQ(image.pixel(25, 5), frameColor(0)) << "outside the update area";
    EXPECT_TRUE(right->isDirty());
}

// The top display shows the page bitmap from y = 20, so its row 2 reads bitmap row 22 (band 2) and
// its row 12 reads row 32 (band 3). The lower display's border and fill are then checked, then
// removed by the transparent style.
TEST(BitmapDrawing, ParamDisplayLayers)
{
    FrameFixture f(CRect(0, 0, 100, 40));
    BitmapRef page(filmstrip(100, 10, 4));
    auto* display = f.add(new CParamDisplay(CRect(0, 0, 100, 20), page));
    display->setBackOffset(CPoint(0, 20)); // the part of the page picture two rows down
    display->setStyle(kNoFrame);
    // An empty string keeps glyphs off the sampled pixels, so only the background and frame layers
    // are measured.
    display->setStringConvert([](float, char* text) { text[0] = '\0'; });
    auto* framed = f.add(new CParamDisplay(CRect(0, 20, 100, 40)));
    framed->setBackColor(CColor{0, 0, 255, 255});
    framed->setFrameColor(CColor{255, 0, 0, 255});
    framed->setStringConvert([](float, char* text) { text[0] = '\0'; });

    CairoTestImage image(100, 40);
    f.frame->draw(&image.context);
    EXPECT_EQ(image.pixel(50, 2), frameColor(2));
    EXPECT_EQ(image.pixel(50, 12), frameColor(3));
    EXPECT_EQ(image.pixel(0, 30), 0xffff0000u) << "frame colour on the border";
    EXPECT_EQ(image.pixel(50, 30), 0xff0000ffu) << "back colour inside";

    // Drawn into a new, all-zero image so pixels left by the earlier draw cannot pass for layers
    // drawn now.
    framed->setStyle(kTransparentStyle);
    CairoTestImage clean(100, 40);
    f.frame->draw(&clean.context);
    EXPECT_EQ(clean.pixel(0, 30), 0u);
    EXPECT_EQ(clean.pixel(50, 30), 0u);
}

// Counts pixels with any alpha along the middle row. Eight wide glyphs must mark more than 10 of
// them, and the display text is recomputed from the converter after each setValue.
TEST(BitmapDrawing, ParamDisplayTextComesFromTheStringConvert)
{
    FrameFixture f(CRect(0, 0, 100, 20));
    auto* display = f.add(new CParamDisplay(CRect(0, 0, 100, 20)));
    display->setStyle(kTransparentStyle);
    display->setFontColor(kBlackCColor);
    display->setHoriAlign(kLeftText);
    display->setValue(0.5f);
    display->setStringConvert([](float value, char* text) {
        std::snprintf(text, 256, "%s", value > 0.4f ? "MMMMMMMM" : "");
    });
    CairoTestImage image(100, 20);
    f.frame->draw(&image.context);
    int ink = 0;
    for (int x = 0; x < 100; ++x)
        ink += CairoTestImage::alpha(image.pixel(x, 10)) > 0;
    EXPECT_GT(ink, 10);
    EXPECT_EQ(display->getDisplayText(), "MMMMMMMM");
    display->setValue(0.1f);
    EXPECT_EQ(display->getDisplayText(), "");

    // Style bits that suppress the text.
    display->setValue(0.5f);
    // Each style bit is combined with the transparent style so that the text is the only thing
    // that could leave ink on the row.
    for (int32_t style : {kNoTextStyle, kNoDrawStyle}) {
        display->setStyle(kTransparentStyle | style);
        CairoTestImage blank(100, 20);
        f.frame->draw(&blank.context);
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(blank.pixel(x, 10), 0u) << "style " << style << " x " << x;
    }
}

// Before focus the centre pixel is untouched. While editing, x 50 is opaque black but x 52 is not,
// so the caret is a thin line at the centre of the empty field.
TEST(BitmapDrawing, TextEditShowsACaretOnlyWhileEditing)
{
    FrameFixture f(CRect(0, 0, 100, 20));
    auto* edit =
        f.add(new CTextEdit(CRect(0, 0, 100, 20), nullptr, 0, "", nullptr, kTransparentStyle));
    edit->setFontColor(kBlackCColor);
    CairoTestImage before(100, 20);
    f.frame->draw(&before.context);
    EXPECT_EQ(before.pixel(50, 10), 0u);
    edit->takeFocus();
    CairoTestImage editing(100, 20);
    f.frame->draw(&editing.context);
    // Empty and centred: the caret stands in the middle.
    EXPECT_EQ(editing.pixel(50, 10), 0xff000000u);
    EXPECT_EQ(editing.pixel(52, 10), 0u);
}

// Pressing inside the menu opens its list as the frame's modal view. The list's bounds are read
// back from that view so the test does not depend on its size.
TEST(BitmapDrawing, OpenMenuListIsDrawnOverTheFrame)
{
    FrameFixture f(CRect(0, 0, 200, 100));
    f.add(new CParamDisplay(CRect(0, 0, 200, 100))); // a black page behind
    auto* menu = f.add(new COptionMenu(CRect(10, 10, 110, 30), &f.listener, 1));
    menu->addEntry("first");
    menu->addEntry("second");
    f.down(20, 20);
    CairoTestImage image(200, 100);
    f.frame->draw(&image.context);
    const CRect list = f.frame->getModalView()->getViewSize();
    // Well inside the list, right of its text: the list's light background.
    const uint32_t inside =
        image.pixel(static_cast<int>(list.right) - 5, static_cast<int>(list.bottom) - 5);
    EXPECT_GT(CairoTestImage::red(inside), 200u);
    // (150, 90) lies outside the list, where the full-size parameter display behind supplies
    // opaque black.
    EXPECT_EQ(image.pixel(150, 90), 0xff000000u) << "outside the list: the page";
}

} // namespace
} // namespace jrq
