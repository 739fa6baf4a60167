#include "gui/win32/CGdiplusPngDecoder.h"

#include "gui/win32/CGdiplusSession.h"
#include "gui/win32/GdiplusHeaders.h"

#include <shlwapi.h>

#include <climits>
#include <memory>

namespace jrq {

namespace {
// Pictures larger than this are not artwork; refusing them bounds the allocation.
constexpr UINT kMaxSide = 16384;

struct StreamRelease {
    void operator()(IStream* stream) const { stream->Release(); }
};

bool isPng(const uint8_t* data, size_t size)
{
    static constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < sizeof(signature))
        return false;
    for (size_t i = 0; i < sizeof(signature); ++i) {
        if (data[i] != signature[i])
            return false;
    }
    return true;
}

// Converts the decoded picture straight into our buffer: GDI+'s premultiplied ARGB is
// the layout of CPixelImage, so the lock writes the final pixels.
bool copyPixels(Gdiplus::Bitmap& bitmap, CPixelImage& image)
{
    const UINT width = bitmap.GetWidth();
    const UINT height = bitmap.GetHeight();
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return false;
    CPixelImage decoded;
    decoded.width = static_cast<int32_t>(width);
    decoded.height = static_cast<int32_t>(height);
    decoded.pixels.assign(static_cast<size_t>(width) * height, 0u);

    Gdiplus::BitmapData lock{};
    lock.Width = width;
    lock.Height = height;
    lock.Stride = static_cast<INT>(width * 4);
    lock.PixelFormat = PixelFormat32bppPARGB;
    lock.Scan0 = decoded.pixels.data();
    Gdiplus::Rect area(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    if (bitmap.LockBits(&area, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                        PixelFormat32bppPARGB, &lock) != Gdiplus::Ok)
        return false;
    bitmap.UnlockBits(&lock);
    image = std::move(decoded);
    return true;
}
} // namespace

bool CGdiplusPngDecoder::decode(const uint8_t* data, size_t size, CPixelImage& image)
{
    if (!data || !isPng(data, size) || size > UINT_MAX)
        return false;
    const CGdiplusSession session;
    if (!session.isRunning())
        return false;
    // The stream holds its own copy of the bytes.
    std::unique_ptr<IStream, StreamRelease> stream(
        SHCreateMemStream(data, static_cast<UINT>(size)));
    if (!stream)
        return false;
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream.get()));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return false;
    return copyPixels(*bitmap, image);
}

} // namespace jrq
