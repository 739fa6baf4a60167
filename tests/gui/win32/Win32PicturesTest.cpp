// Pimlet's pictures as its DLL carries them (the test links the same resources), read back
// through the Windows provider and GDI+: every banded picture the generator wrote, at every
// scale, comes out of the module's resources with the file's geometry and the file's pixels
// (an alias as the picture it names), and at 100 % the picture decoded whole is the
// generator's PNG.
#include "gui/core/CBandedPicture.h"
#include "gui/win32/CGdiplusPngDecoder.h"
#include "gui/win32/CGdiplusSession.h"
#include "gui/win32/CWin32ResourceProvider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace jrq {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// "19009@150.jrqpic": the id 19009 (or the name "<stem>.png") at 150 %.
struct PictureFile {
    fs::path path;
    std::string stem;
    int32_t percent = 0;

    bool isNumbered() const { return stem.find_first_not_of("0123456789") == std::string::npos; }
    std::shared_ptr<const CPicture> load(CResourceProvider& provider) const
    {
        const double scale = percent / 100.0;
        return isNumbered() ? provider.loadPicture(std::atoi(stem.c_str()), scale)
                            : provider.loadPicture((stem + ".png").c_str(), scale);
    }
    bool loadImage(CResourceProvider& provider, CPixelImage& image) const
    {
        return isNumbered() ? provider.loadImage(std::atoi(stem.c_str()), image)
                            : provider.loadImage((stem + ".png").c_str(), image);
    }
};

std::vector<PictureFile> pictureFiles()
{
    std::vector<PictureFile> files;
    for (const auto& entry : fs::directory_iterator(JRQ_ARTWORK_DIR)) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.rfind('@');
        if (entry.path().extension() == ".jrqpic" && at != std::string::npos)
            files.push_back({entry.path(), name.substr(0, at), std::atoi(name.c_str() + at + 1)});
    }
    return files;
}

// The file's blob, an alias replaced by the file of the picture it names.
Bytes blobOf(const PictureFile& file)
{
    Bytes blob = readFile(file.path);
    if (int32_t original = 0; CBandedPicture::isAlias(blob, original))
        blob = readFile(file.path.parent_path() / (std::to_string(original) + "@" +
                                                   std::to_string(file.percent) + ".jrqpic"));
    return blob;
}

bool sameRow(const CPicture& carried, const CPicture& expected, int32_t row)
{
    int32_t carriedTop = -1;
    int32_t expectedTop = -1;
    const CPixelImage* a = carried.bandAt(row, carriedTop);
    const CPixelImage* b = expected.bandAt(row, expectedTop);
    if (!a || !b || a->width != b->width)
        return false;
    for (int32_t x = 0; x < a->width; ++x)
        if (a->at(x, row - carriedTop) != b->at(x, row - expectedTop))
            return false;
    return true;
}

class Win32Pictures : public ::testing::Test {
protected:
    CGdiplusSession session; // GDI+ once for all the decodes, as an open editor holds it
    CWin32ResourceProvider provider;
};

TEST_F(Win32Pictures, EveryBandedPictureIsTheGeneratorsFileAtItsScale)
{
    const std::vector<PictureFile> files = pictureFiles();
    // Every picture at the five scales; fewer means the folder is not the one built.
    ASSERT_GE(files.size(), 5u * 20u);
    for (const PictureFile& file : files) {
        SCOPED_TRACE(file.path.filename().string());
        const auto carried = file.load(provider);
        ASSERT_TRUE(carried);
        const Bytes blob = blobOf(file);
        const auto expected = CBandedPicture::open(blob, &CGdiplusPngDecoder::decode);
        ASSERT_TRUE(expected);
        const CPictureGeometry& a = carried->geometry();
        const CPictureGeometry& b = expected->geometry();
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.frameWidth, b.frameWidth);
        EXPECT_EQ(a.frameHeight, b.frameHeight);
        EXPECT_EQ(a.pixelFrameWidth, b.pixelFrameWidth);
        EXPECT_EQ(a.pixelFrameHeight, b.pixelFrameHeight);
        const int32_t height = b.pixelHeight();
        for (int32_t row : {0, height / 2, height - 1})
            EXPECT_TRUE(sameRow(*carried, *expected, row)) << "row " << row;
    }
}

TEST_F(Win32Pictures, At100PercentThePictureWholeIsTheGeneratorsPng)
{
    int checked = 0;
    for (const PictureFile& file : pictureFiles()) {
        if (file.percent != 100)
            continue;
        SCOPED_TRACE(file.stem);
        const Bytes png = readFile(file.path.parent_path() / (file.stem + ".png"));
        CPixelImage expected;
        ASSERT_TRUE(CGdiplusPngDecoder::decode(png.data(), png.size(), expected));
        CPixelImage whole;
        ASSERT_TRUE(file.loadImage(provider, whole));
        EXPECT_EQ(whole.width, expected.width);
        EXPECT_EQ(whole.height, expected.height);
        EXPECT_TRUE(whole.pixels == expected.pixels);
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

TEST_F(Win32Pictures, AScaleOrNameTheModuleDoesNotCarryIsNoPicture)
{
    EXPECT_FALSE(provider.loadPicture(19009, 1.3));
    EXPECT_FALSE(provider.loadPicture(19009, 3.0));
    EXPECT_FALSE(provider.loadPicture(19009 + 0x10000, 1.5)) << "ids are 16 bits";
    EXPECT_FALSE(provider.loadPicture("other.png", 1.5));
    EXPECT_TRUE(provider.loadPicture("bmp19029.png", 1.75));
}

} // namespace
} // namespace jrq
