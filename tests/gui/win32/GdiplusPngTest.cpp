// PNG decoding with GDI+ from memory and from the module's RCDATA resources.
#include "TestPicture.h"
#include "gui/core/CBitmap.h"
#include "gui/win32/CGdiplusPngDecoder.h"
#include "gui/win32/CWin32ResourceProvider.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace jrq {
namespace {

using testing::kTestPicturePixels;
using testing::kTestPicturePng;

// Checks the 3 x 2 size, then compares every pixel with the expected table.
void expectTestPicture(const CPixelImage& image)
{
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels,
              std::vector<uint32_t>(std::begin(kTestPicturePixels), std::end(kTestPicturePixels)));
}

TEST(GdiplusPngDecoder, DecodesToPremultipliedPixels)
{
    CPixelImage image;
    ASSERT_TRUE(CGdiplusPngDecoder::decode(kTestPicturePng, sizeof(kTestPicturePng), image));
    expectTestPicture(image);
}

TEST(GdiplusPngDecoder, RejectsWhatIsNotAWholePng)
{
    // A GIF signature padded to twelve bytes: the decoder must reject it by its content.
    const uint8_t notPng[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
    const struct {
        const uint8_t* data;
        size_t size;
    } cases[] = {
        {nullptr, 10},
        {notPng, sizeof(notPng)},
        {kTestPicturePng, 8},  // the signature alone
        {kTestPicturePng, 40}, // cut inside the image data
    };
    for (const auto& c : cases) {
        CPixelImage image;
        // Width is preset to 7 to show that a failed decode writes nothing into the image.
        image.width = 7;
        EXPECT_FALSE(CGdiplusPngDecoder::decode(c.data, c.size, image)) << c.size;
        EXPECT_EQ(image.width, 7) << "left untouched";
    }
}

TEST(Win32ResourceProvider, FindsPngsByNumberAndByNameInTheModule)
{
    CWin32ResourceProvider provider;
    CPixelImage byId;
    EXPECT_TRUE(provider.loadImage(testing::kTestPictureId, byId));
    expectTestPicture(byId);
    CPixelImage byName;
    EXPECT_TRUE(provider.loadImage(testing::kTestPictureName, byName));
    expectTestPicture(byName);

    CPixelImage missing;
    // Unknown ids, negative ids and ids above 16 bits must fail; adding 0x10000 to a valid id must
    // not reach it through its low 16 bits.
    EXPECT_FALSE(provider.loadImage(19001, missing));
    EXPECT_FALSE(provider.loadImage(-1, missing));
    EXPECT_FALSE(provider.loadImage(0x10000 + testing::kTestPictureId, missing))
        << "beyond 16 bits an id must not wrap onto another resource";
    // Unknown names and null names fail too.
    EXPECT_FALSE(provider.loadImage("other.png", missing));
    EXPECT_FALSE(provider.loadImage(static_cast<const char*>(nullptr), missing));
}

TEST(Win32ResourceProvider, BitmapsLoadThroughTheInstalledProvider)
{
    CWin32ResourceProvider provider;
    // The provider is removed before the sizes are read, so the bitmaps must take their pixels
    // while they are being constructed.
    CResourceProvider::install(&provider);
    CBitmap* bitmap = new CBitmap(testing::kTestPictureId);
    CBitmap* missing = new CBitmap(19999);
    CResourceProvider::install(nullptr);
    EXPECT_EQ(bitmap->getWidth(), 3);
    EXPECT_EQ(bitmap->getHeight(), 2);
    // An id with no resource still yields a bitmap, but one that reports itself not loaded.
    EXPECT_FALSE(missing->isLoaded());
    bitmap->forget();
    missing->forget();
}

} // namespace
} // namespace jrq
