// Pimlet's main page picture, drawn from its layout table: the legends of the meter switches'
// positions sit level with each position, in the gap beside the switch, tall enough to read,
// and nothing is printed over the switches themselves.
#include "PixelProbe.h"

#include "artwork/pages/pimlet/PimletMainFace.h"
#include "engines/pimlet/PimletParam.h"
#include "layout/pimlet/PimletLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace jrq::artwork {
namespace {

bool isLight(const Canvas& page, int x, int y)
{
    return test::luminance(page.pixel(x, y)) > 0.12;
}

int lightPixels(const Canvas& page, const layout::Box& box)
{
    int count = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x)
            count += isLight(page, x, y);
    return count;
}

// How many columns of a rectangle hold a light pixel: the height of a legend that runs
// upwards.
int litColumns(const Canvas& page, const layout::Box& box)
{
    int columns = 0;
    for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
        bool lit = false;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom) && !lit; ++y)
            lit = isLight(page, x, y);
        columns += lit;
    }
    return columns;
}

const layout::ControlSpec& control(int32_t tag)
{
    const auto& controls = layout::kPimletLayout.controls;
    return *std::find_if(controls.begin(), controls.end(), [tag](const layout::ControlSpec& c) {
        return c.page == layout::Page::Main && c.tag == tag;
    });
}

TEST(PimletMainFace, MeterSwitchLegendsReadBesideEachPositionAndLeaveTheSwitchesClear)
{
    Canvas page{450, 377};
    PimletMainFace::draw(page, layout::kPimletLayout);
    struct Switch {
        int32_t tag;
        int positions;
    };
    for (const Switch& sw : {Switch{jrq::pimlet::Meters, 3}, Switch{jrq::pimlet::MeterScale, 2}}) {
        const layout::Box rect = control(sw.tag).rect;
        SCOPED_TRACE(sw.tag);
        EXPECT_EQ(lightPixels(page, rect), 0) << "a legend printed over the switch";
        const double slice = rect.height() / sw.positions;
        for (int k = 0; k < sw.positions; ++k) {
            // The gap between the left meter's window and the switch, level with position k.
            const layout::Box gap{rect.left - 9, rect.top + k * slice, rect.left,
                                  rect.top + (k + 1) * slice};
            EXPECT_GT(lightPixels(page, gap), 10) << "position " << k;
            EXPECT_GE(litColumns(page, gap), 5) << "position " << k;
        }
    }
}

} // namespace
} // namespace jrq::artwork
