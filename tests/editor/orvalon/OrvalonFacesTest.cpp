// The Orvalon page pictures of both versions, drawn from their layout tables: every knob has
// its scale (ticks at both ends of its sweep) and, on the main page, its name above it; the
// displays sit on grounds their text reads on; version 1 is plain where version 2 has FAT.
#include "../../artwork/PixelProbe.h"

#include "artwork/pages/orvalon/OrvalonMainFace.h"
#include "artwork/pages/orvalon/OrvalonSettingsFace.h"
#include "artwork/pieces/KnobCap.h"
#include "layout/orvalon/OrvalonLayouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace jrq::artwork {
namespace {

using layout::ControlKind;
using layout::ControlSpec;

struct Version {
    const char* name;
    const layout::EditorLayout& layout;
    const layout::OrvalonNumbering& tags;
};

const Version kVersions[] = {
    {"Orvalon2", layout::kOrvalon2Layout, layout::kOrvalon2Numbering},
    {"Orvalon", layout::kOrvalon1Layout, layout::kOrvalon1Numbering},
};

struct Pages {
    Canvas main{450, 460};
    Canvas settings{450, 445};
    explicit Pages(const Version& version)
    {
        OrvalonMainFace::draw(main, version.layout, version.tags);
        OrvalonSettingsFace::draw(settings, version.layout, version.tags);
    }
    const Canvas& of(layout::Page page) const
    {
        return page == layout::Page::Main ? main : settings;
    }
};

bool isKnob(ControlKind kind)
{
    return kind == ControlKind::CAnimKnob || kind == ControlKind::CAnimKnob2 ||
           kind == ControlKind::CAnimKnob3;
}

// Light pixels (printed legends and marks) in a rectangle of a page.
int lightPixels(const Canvas& page, double left, double top, double right, double bottom)
{
    int count = 0;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
            count += test::luminance(page.pixel(x, y)) > 0.3;
    return count;
}

// The brightest pixel near a point a few pixels beyond a knob's cap at a sweep angle.
double tickLuminance(const Canvas& page, const ControlSpec& knob, double sweepDegrees)
{
    const double width = knob.rect.width(), height = knob.rect.height();
    const double reach = KnobCap::radiusForCell(width, height) + 3.5;
    const double angle = sweepDegrees * std::numbers::pi / 180;
    const double x = knob.rect.left + width / 2 + std::sin(angle) * reach;
    const double y = knob.rect.top + height / 2 - std::cos(angle) * reach;
    double brightest = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            brightest = std::max(brightest, test::luminance(page.pixel(static_cast<int>(x) + dx,
                                                                       static_cast<int>(y) + dy)));
    return brightest;
}

class OrvalonFaces : public ::testing::TestWithParam<Version> {};

TEST_P(OrvalonFaces, EveryKnobHasTicksAtBothEndsAndItsNameAboveOnTheMainPage)
{
    const Pages pages(GetParam());
    for (const ControlSpec& knob : GetParam().layout.controls) {
        if (!isKnob(knob.kind))
            continue;
        SCOPED_TRACE(::testing::Message() << "knob " << knob.tag);
        const Canvas& page = pages.of(knob.page);
        const double floor = test::luminance(page.pixel(static_cast<int>(knob.rect.left) - 1, 2));
        EXPECT_GT(tickLuminance(page, knob, -135), floor + 0.2) << "no tick at the minimum";
        EXPECT_GT(tickLuminance(page, knob, 135), floor + 0.2) << "no tick at the maximum";
        // Between the ends, at the bottom, the scale leaves a gap.
        EXPECT_LT(tickLuminance(page, knob, 180), 0.3);
        if (knob.page == layout::Page::Main) {
            const double centre = (knob.rect.left + knob.rect.right) / 2;
            EXPECT_GT(
                lightPixels(page, centre - 12, knob.rect.top - 22, centre + 12, knob.rect.top - 4),
                10)
                << "no name above";
        }
    }
}

TEST_P(OrvalonFaces, DisplaysSitOnGroundsTheirTextReadsOn)
{
    const Pages pages(GetParam());
    const layout::EditorLayout& editor = GetParam().layout;
    for (const ControlSpec& c : editor.controls) {
        if (c.kind != ControlKind::CBackDisplay && c.kind != ControlKind::CLabel2)
            continue;
        SCOPED_TRACE(::testing::Message() << "display at " << c.rect.left << "," << c.rect.top);
        const Canvas& page = pages.of(c.page);
        const Pixel ground = page.pixel(static_cast<int>((c.rect.left + c.rect.right) / 2),
                                        static_cast<int>((c.rect.top + c.rect.bottom) / 2));
        const layout::Rgba text = c.kind == ControlKind::CLabel2 ? layout::Rgba{0, 0, 0, 255}
                                  : c.page == layout::Page::Main ? editor.mainDisplayText
                                                                 : editor.settingsDisplayText;
        EXPECT_GE(test::contrastRatio(test::luminance(ground),
                                      test::luminance({text.red, text.green, text.blue, 255})),
                  4.5);
    }
}

TEST_P(OrvalonFaces, TheFatSwitchIsNamedOnlyWhereItExists)
{
    const Pages pages(GetParam());
    // Above the FAT switch's place: its name in version 2, the bare plate in version 1.
    const int named = lightPixels(pages.main, 250, 384, 284, 396);
    if (GetParam().tags.hasFat)
        EXPECT_GT(named, 10);
    else
        EXPECT_EQ(named, 0);
}

INSTANTIATE_TEST_SUITE_P(BothVersions, OrvalonFaces, ::testing::ValuesIn(kVersions),
                         [](const auto& version) { return std::string(version.param.name); });

} // namespace
} // namespace jrq::artwork
