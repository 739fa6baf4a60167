// A small editor page shared by the off-screen and the window tests: a plain background,
// an on/off button, a filmstrip knob and a parameter display, each at a known place.
#pragma once

#include "gui/core/CAnimKnob.h"
#include "gui/core/CBitmap.h"
#include "gui/core/CFrame.h"
#include "gui/core/COnOffButton.h"
#include "gui/core/CParamDisplay.h"

#include <cstdio>

namespace jrq::testing {

// A fixed editor page for the tests. The constants give each control's rectangle and the exact
// ARGB pixels a drawing must show. The image builders stack solid frames vertically.
// populateTestFrame sets a background bitmap, then adds a two-frame on/off button, an eleven-frame
// knob strip and a text display, and returns raw pointers so tests can set values and check
// clicks. Each bitmap is released with forget once the frame or control has been given it.
inline constexpr CRect kPageSize(0, 0, 200, 120);
inline constexpr CRect kButtonRect(10, 10, 30, 30);
inline constexpr CRect kKnobRect(50, 10, 80, 40);
inline constexpr CRect kDisplayRect(10, 60, 190, 90);
inline constexpr uint32_t kBackgroundPixel = 0xff303840u;
inline constexpr uint32_t kButtonOffPixel = 0xffc02020u;
inline constexpr uint32_t kButtonOnPixel = 0xff20c020u;
inline constexpr int32_t kButtonTag = 1;
inline constexpr int32_t kKnobTag = 2;

// Frame k of a filmstrip: a solid opaque colour of its own.
inline uint32_t frameColor(int32_t frame)
{
    // Red is frame * 20 + 10, green is fixed at 0xaa and blue is 0. For example, frame 5 gives red
    // 110 (0x6e), so 0xff6eaa00. Red stays within a byte only for frames 0 to 12, and the strip
    // uses frames 0 to 10.
    return 0xff000000u | (static_cast<uint32_t>(frame * 20 + 10) << 16) | 0x00aa00u;
}

inline CPixelImage solidFrames(int32_t width, int32_t frameHeight,
                               std::initializer_list<uint32_t> colors)
{
    CPixelImage image;
    image.width = width;
    // Frames are stacked top to bottom, and pixels are appended one frame at a time, so frame k
    // fills rows k * frameHeight onwards. For example, solidFrames(20, 20, {off, on}) is 20 x 40,
    // with rows 20 to 39 on.
    image.height = frameHeight * static_cast<int32_t>(colors.size());
    for (const uint32_t color : colors)
        image.pixels.insert(image.pixels.end(), static_cast<size_t>(width * frameHeight), color);
    return image;
}

inline CPixelImage filmstrip(int32_t width, int32_t frameHeight, int32_t frameCount)
{
    CPixelImage image;
    image.width = width;
    image.height = frameHeight * frameCount;
    for (int32_t frame = 0; frame < frameCount; ++frame)
        image.pixels.insert(image.pixels.end(), static_cast<size_t>(width * frameHeight),
                            frameColor(frame));
    return image;
}

struct TestPage {
    COnOffButton* button = nullptr;
    CAnimKnob* knob = nullptr;
    CParamDisplay* display = nullptr;
};

// Fills frame; the controls keep the bitmaps alive.
inline TestPage populateTestFrame(CFrame& frame, CControlListener* listener)
{
    // The 200 x 120 size matches kPageSize, so the background covers the whole page.
    CBitmap* background = new CBitmap(solidFrames(200, 120, {kBackgroundPixel}));
    frame.setBackground(background);
    background->forget();

    TestPage page;
    CBitmap* buttonFrames = new CBitmap(solidFrames(20, 20, {kButtonOffPixel, kButtonOnPixel}));
    page.button = new COnOffButton(kButtonRect, listener, kButtonTag, buttonFrames);
    buttonFrames->forget();
    frame.addView(page.button);

    // Thirty by thirty frames match kKnobRect's 30 x 30. The knob is given the same count of 11
    // and a frame height of 30.0, so a value of 0.5 lands on frame 5.
    CBitmap* strip = new CBitmap(filmstrip(30, 30, 11));
    page.knob = new CAnimKnob(kKnobRect, listener, kKnobTag, 11, 30.0, strip);
    strip->forget();
    frame.addView(page.knob);

    page.display = new CParamDisplay(kDisplayRect);
    page.display->setBackColor(kBlackCColor);
    page.display->setFontColor(kWhiteCColor);
    page.display->setFrameColor(kWhiteCColor);
    page.display->setStringConvert([](float value, char* text) {
        // The output is bounded by kStringConvertSize. For example, 0.25 becomes "Gain 0.25".
        std::snprintf(text, CParamDisplay::kStringConvertSize, "Gain %.2f", value);
    });
    frame.addView(page.display);
    return page;
}

} // namespace jrq::testing
