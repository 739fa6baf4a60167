// A frame with a few controls drawn off-screen with GDI+, checked by pixels and kept as a
// PNG artefact of the build (tests/screenshots).
#include "../GuiTestDoubles.h"
#include "GdiplusTestImage.h"
#include "TestFrameContent.h"

#include <gtest/gtest.h>

namespace jrq {
namespace {

using namespace jrq::testing;

// Pixels with any white ink inside rect.
int whitishPixels(const GdiplusTestImage& image, const CRect& rect)
{
    const auto px = image.pixels();
    int count = 0;
    for (int y = static_cast<int>(rect.top); y < static_cast<int>(rect.bottom); ++y)
        for (int x = static_cast<int>(rect.left); x < static_cast<int>(rect.right); ++x)
            count += ((px[static_cast<size_t>(y * image.width + x)] >> 8) & 0xff) > 0x80;
    return count;
}

TEST(Win32OffscreenFrame, ControlsDrawWithGdiplusAndAClickRedrawsTheButton)
{
    FrameFixture f(kPageSize);
    const TestPage page = populateTestFrame(*f.frame, &f.listener);
    page.button->setValue(1.0f);
    page.knob->setValue(0.5f);
    page.display->setValue(0.25f);

    GdiplusTestImage image(200, 120);
    f.frame->draw(image.context.get());
    EXPECT_TRUE(image.savePng(L"win32-offscreen-frame.png"));

    EXPECT_EQ(image.pixel(100, 5), kBackgroundPixel);
    EXPECT_EQ(image.pixel(10, 10), kButtonOnPixel);
    EXPECT_EQ(image.pixel(29, 29), kButtonOnPixel);
    EXPECT_EQ(image.pixel(30, 30), kBackgroundPixel);
    EXPECT_EQ(image.pixel(65, 25), frameColor(5)) << "knob frame floor(0.5 x 10)";
    EXPECT_EQ(image.pixel(10, 60), 0xffffffffu) << "display frame";
    EXPECT_EQ(image.pixel(12, 62), 0xff000000u) << "display background";
    const int textInk = whitishPixels(image, CRect(12, 62, 188, 88));
    EXPECT_GT(textInk, 20) << "the value's text";

    // A click through the frame toggles the button; redrawing its rect shows the off frame
    // and leaves the rest alone.
    f.down(15, 15);
    f.up(15, 15);
    EXPECT_FLOAT_EQ(page.button->getValue(), 0.0f);
    ASSERT_FALSE(f.listener.changes.empty());
    EXPECT_EQ(f.listener.changes.back().first, kButtonTag);
    f.frame->drawRect(image.context.get(), kButtonRect);
    EXPECT_EQ(image.pixel(15, 15), kButtonOffPixel);
    EXPECT_EQ(image.pixel(65, 25), frameColor(5));
    EXPECT_TRUE(image.savePng(L"win32-offscreen-frame-clicked.png"));
}

} // namespace
} // namespace jrq
