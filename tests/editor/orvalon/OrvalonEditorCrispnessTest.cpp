// Crispness measured: JRQ Orvalon2's editor at 100 % and at 200 %, with the pictures drawn
// at each scale by the artwork's own code. At 200 % the text strokes are twice as wide and
// twice as long (four times the ink), and the picture is not a resampled 100 % picture: it
// differs from the 100 % screenshot enlarged twice, pixel for pixel or smoothly, exactly
// where the 100 % picture has its edges. Both screenshots are kept.
#include "OrvalonEditorFixture.h"

#include "../CatalogPictures.h"
#include "editor/EditorScale.h"
#include "gui/core/CFrame.h"
#include "gui/core/CPixelScale.h"
#include "presets/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace jrq::testing {
namespace {

using Image = CairoSurfaceHandle;

double luminance(uint32_t argb)
{
    return 0.299 * ((argb >> 16) & 0xff) + 0.587 * ((argb >> 8) & 0xff) + 0.114 * (argb & 0xff);
}

uint32_t at(const Image& image, int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
}

// The 100 % image enlarged twice, pixel for pixel (nearest) or smoothly (bilinear).
Image enlarged(const Image& image, cairo_filter_t filter)
{
    const int width = cairo_image_surface_get_width(image.get());
    const int height = cairo_image_surface_get_height(image.get());
    Image result(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * width, 2 * height));
    CairoHandle cr(cairo_create(result.get()));
    cairo_scale(cr.get(), 2.0, 2.0);
    cairo_set_source_surface(cr.get(), image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), filter);
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cr.get());
    cairo_surface_flush(result.get());
    return result;
}

class OrvalonEditorCrispness : public ::testing::Test, public OrvalonEditorFixture {
protected:
    OrvalonEditorCrispness() : OrvalonEditorFixture(orvalon2Edition())
    {
        CResourceProvider::install(&catalog);
    }

    // The main page at a scale (a user's choice), as the window shows it.
    Image shoot(int choice, const char* name)
    {
        EXPECT_TRUE(EditorScale::writeChoice(*SettingsStore::forCurrentUser(), choice));
        EXPECT_TRUE(open());
        screenshot(name);
        cairo_surface_t* window = ImageWindow::last->surface();
        Image copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                              cairo_image_surface_get_width(window),
                                              cairo_image_surface_get_height(window)));
        CairoHandle cr(cairo_create(copy.get()));
        cairo_set_source_surface(cr.get(), window, 0, 0);
        cairo_paint(cr.get());
        cairo_surface_flush(copy.get());
        nameField = findNameField();
        close();
        return copy;
    }
    // The preset bar's program name field: dark text on a light ground, drawn by the
    // editor (not a picture).
    CRect findNameField() const
    {
        for (size_t i = 0; i < frame()->getNbViews(); ++i)
            if (CView* view = frame()->getView(i); view->isTypeOf("CTextEdit"))
                return view->getViewSize();
        return {};
    }
    // The darkness of the text inside a field of the window (its border left out): how far
    // each pixel is below the field's light ground, summed.
    static double ink(const Image& image, const CRect& field, double border)
    {
        const int left = int(std::ceil(field.left + border));
        const int right = int(std::floor(field.right - border));
        const int top = int(std::ceil(field.top + border));
        const int bottom = int(std::floor(field.bottom - border));
        double ground = 0.0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                ground = std::max(ground, luminance(at(image, x, y)));
        double sum = 0.0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                sum += ground - luminance(at(image, x, y));
        return sum;
    }

    CatalogPictures catalog{artwork::Deliverable::Orvalon2};
    CRect nameField;
};

TEST_F(OrvalonEditorCrispness, At200PercentStrokesAreTwiceAsWideAndEdgesAreNotResampled)
{
    const Image normal = shoot(1, "Orvalon2-crispness-100");
    const CRect field100 = nameField;
    const Image large = shoot(5, "Orvalon2-crispness-200");
    ASSERT_EQ(cairo_image_surface_get_width(large.get()), 900);
    ASSERT_FALSE(field100.isEmpty());

    // Text strokes: twice as wide and twice as long is four times the ink. Strokes that
    // stayed one pixel wide would give about twice; a blur spreads ink but keeps its sum.
    const double inkRatio =
        ink(large, CPixelScale(2.0).toPixels(field100), 4.0) / ink(normal, field100, 2.0);
    RecordProperty("text_ink_ratio", std::to_string(inkRatio));
    EXPECT_GT(inkRatio, 3.2);
    EXPECT_LT(inkRatio, 4.8);

    // Edges: where the 100 % picture changes sharply between neighbours, the 200 % picture
    // is drawn anew, so it differs from either enlargement of the 100 % one there.
    for (const cairo_filter_t filter : {CAIRO_FILTER_NEAREST, CAIRO_FILTER_BILINEAR}) {
        const Image resampled = enlarged(normal, filter);
        int edges = 0, differing = 0;
        double edgeDifference = 0.0;
        for (int y = 2; y < 2 * 460 - 2; ++y) {
            for (int x = 2; x < 2 * 450 - 2; ++x) {
                const double here = luminance(at(normal, x / 2, y / 2));
                const double right = luminance(at(normal, (x + 2) / 2, y / 2));
                if (std::abs(here - right) < 48.0)
                    continue; // not an edge of the 100 % picture
                ++edges;
                const double difference =
                    std::abs(luminance(at(large, x, y)) - luminance(at(resampled, x, y)));
                edgeDifference += difference;
                if (difference > 24.0)
                    ++differing;
            }
        }
        ASSERT_GT(edges, 1000);
        const double share = double(differing) / edges;
        RecordProperty(filter == CAIRO_FILTER_NEAREST ? "edges_differing_nearest"
                                                      : "edges_differing_bilinear",
                       std::to_string(share));
        EXPECT_GT(share, 0.2) << "mean difference at edges " << edgeDifference / edges;
    }
}

} // namespace
} // namespace jrq::testing
