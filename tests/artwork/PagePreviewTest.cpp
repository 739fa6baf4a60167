// Page pictures drawn from a layout table put the grounds the controls need under them (a
// light plate under dark display text, a dark well under light text, the name field's own
// light blue, a light plate for the version label) and print the captions and scales where
// the controls are. The previews are kept in the build folder to look at.
#include "PixelProbe.h"
#include "SampleLayouts.h"

#include "artwork/ContactSheet.h"
#include "artwork/PagePreview.h"
#include "artwork/pages/LayoutBackground.h"
#include "layout/orvalon/OrvalonLayouts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace jrq::artwork {
namespace {

double contrastAt(const Canvas& canvas, double x, double y, Pixel text)
{
    return test::contrastRatio(
        test::luminance(canvas.pixel(static_cast<int>(x), static_cast<int>(y))),
        test::luminance(text));
}

Canvas page(layout::Page which, int height)
{
    Canvas canvas(450, height);
    LayoutBackground::draw(canvas, test::kOrvalonLayout, which, Family::Orvalon);
    return canvas;
}

TEST(LayoutBackground, DisplaysSitOnGroundsTheirTextReadsOn)
{
    const Canvas main = page(layout::Page::Main, 460);
    const Canvas settings = page(layout::Page::Settings, 445);
    for (const layout::ControlSpec& c : test::kOrvalonControls) {
        if (c.kind != layout::ControlKind::CBackDisplay && c.kind != layout::ControlKind::CLabel2)
            continue;
        const double x = (c.rect.left + c.rect.right) / 2;
        const double y = (c.rect.top + c.rect.bottom) / 2;
        SCOPED_TRACE(testing::Message() << "display at " << c.rect.left << "," << c.rect.top);
        if (c.kind == layout::ControlKind::CLabel2)
            EXPECT_GE(contrastAt(settings, x, y, {0, 0, 0, 255}), 4.5);
        else if (c.page == layout::Page::Main)
            EXPECT_GE(contrastAt(main, x, y, {40, 40, 40, 255}), 4.5);
        else
            EXPECT_GE(contrastAt(settings, x, y, {170, 170, 170, 255}), 4.5);
    }
}

TEST(LayoutBackground, TheNameFieldShowsItsOwnLightBlue)
{
    const Canvas main = page(layout::Page::Main, 460);
    const Pixel field = main.pixel(230, 444 + 7);
    EXPECT_EQ(field.r, 209);
    EXPECT_EQ(field.g, 227);
    EXPECT_EQ(field.b, 238);
    // The menu's arrow is painted at the field's right.
    const Pixel arrow = main.pixel(299, 444 + 7);
    EXPECT_GT(test::luminance(arrow), 0.4);
}

// Legend pixels (light on the dark plate) in a band of rows.
int legendPixels(const Canvas& canvas, int left, int right, int top, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += test::luminance(canvas.pixel(x, y)) > 0.35;
    return count;
}

TEST(LayoutBackground, CaptionsAndScalesAreWhereTheControlsAre)
{
    const Canvas main = page(layout::Page::Main, 460);
    // "Process" above its toggle at (42, 398, 78, 438).
    EXPECT_GT(legendPixels(main, 38, 82, 386, 396), 15);
    // The Knee knob (46, 167, 106, 217): ticks at the ends of its sweep, lower left and right.
    EXPECT_GT(legendPixels(main, 46, 60, 205, 222), 1);
    EXPECT_GT(legendPixels(main, 92, 106, 205, 222), 1);
    // Nothing printed over the middle of the knob itself (the cap covers it anyway, but the
    // scale must stand clear of the cap so nothing peeks out beside it).
    EXPECT_EQ(legendPixels(main, 66, 86, 182, 202), 0);
}

void writePreviews(const layout::EditorLayout& editor, Deliverable deliverable, Family family,
                   const std::vector<ArtworkPiece>& pieces, const std::string& name)
{
    const std::filesystem::path folder = JRQ_ARTWORK_PREVIEW_DIR;
    std::filesystem::create_directories(folder);
    for (const auto& [which, page] : {std::pair{layout::Page::Main, "-main"},
                                      std::pair{layout::Page::Settings, "-settings"}}) {
        SCOPED_TRACE(name + page);
        const Canvas preview = PagePreview::render(editor, which, family, pieces);
        EXPECT_EQ(preview.width(), editor.width);
        EXPECT_TRUE(preview.writePng((folder / (name + page + ".png")).string()));
        EXPECT_TRUE(ContactSheet::enlarged(preview, 2)
                        .writePng((folder / (name + page + "-200.png")).string()));
    }
    (void)deliverable;
}

// Pictures drawn from the table above by the generic page drawing.
TEST(PagePreview, TablePagesAreRenderedForLooking)
{
    std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(Deliverable::Orvalon2);
    std::erase_if(pieces, [](const ArtworkPiece& p) { return p.pageBackground; });
    writePreviews(test::kOrvalonLayout, Deliverable::Orvalon2, Family::Orvalon, pieces,
                  "table-orvalon2");
}

// The modules' own tables with the pictures they ship.
TEST(PagePreview, ShippedPagesAreRenderedForLooking)
{
    writePreviews(layout::kOrvalon2Layout, Deliverable::Orvalon2, Family::Orvalon,
                  ArtworkCatalog::pieces(Deliverable::Orvalon2), "orvalon2");
    writePreviews(layout::kOrvalon1Layout, Deliverable::Orvalon1, Family::Orvalon,
                  ArtworkCatalog::pieces(Deliverable::Orvalon1), "orvalon");
}

} // namespace
} // namespace jrq::artwork
