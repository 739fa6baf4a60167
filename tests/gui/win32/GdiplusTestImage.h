// A premultiplied ARGB GDI+ bitmap with a draw context on it, and helpers to read its
// pixels and save it as a PNG artefact.
#pragma once

#include "gui/win32/CGdiplusDrawContext.h"
#include "gui/win32/CGdiplusSession.h"
#include "gui/win32/GdiplusHeaders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jrq::testing {

// wine's GDI+ smooths neither shapes nor lines and always smooths text; what depends on
// the renderer's anti-aliasing is checked on Windows only.
inline bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

struct GdiplusTestImage {
    CGdiplusSession session;
    std::unique_ptr<Gdiplus::Bitmap> bitmap;
    std::unique_ptr<CGdiplusDrawContext> context;
    int width;
    int height;

    // An image of imageWidth x imageHeight pixels, drawn on at a scale.
    GdiplusTestImage(int imageWidth, int imageHeight, double scale = 1.0)
        : bitmap(std::make_unique<Gdiplus::Bitmap>(imageWidth, imageHeight, PixelFormat32bppPARGB)),
          width(imageWidth), height(imageHeight)
    {
        // A new GDI+ bitmap is transparent black, as a new cairo image is.
        const CPixelScale pixels(scale);
        context = std::make_unique<CGdiplusDrawContext>(
            *bitmap, CRect(0, 0, pixels.toLayout(width), pixels.toLayout(height)), scale);
    }
    ~GdiplusTestImage()
    {
        context.reset();
        bitmap.reset();
    }
    GdiplusTestImage(const GdiplusTestImage&) = delete;
    GdiplusTestImage& operator=(const GdiplusTestImage&) = delete;

    // Premultiplied ARGB of every pixel, row by row.
    std::vector<uint32_t> pixels() const
    {
        std::vector<uint32_t> result(static_cast<size_t>(width) * static_cast<size_t>(height));
        Gdiplus::BitmapData lock{};
        lock.Width = static_cast<UINT>(width);
        lock.Height = static_cast<UINT>(height);
        lock.Stride = width * 4;
        lock.PixelFormat = PixelFormat32bppPARGB;
        lock.Scan0 = result.data();
        Gdiplus::Rect area(0, 0, width, height);
        bitmap->LockBits(&area, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                         PixelFormat32bppPARGB, &lock);
        bitmap->UnlockBits(&lock);
        return result;
    }
    uint32_t pixel(int x, int y) const { return pixels()[static_cast<size_t>(y * width + x)]; }

    static uint32_t alpha(uint32_t argb) { return argb >> 24; }

    void fill(const CColor& color)
    {
        context->setFillColor(color);
        context->drawRect(CRect(0, 0, width, height), kDrawFilled);
    }

    // Writes the picture as a PNG under the build's screenshot folder; true on success.
    bool savePng(const std::wstring& fileName) const { return saveAsPng(*bitmap, fileName); }

    // Writes any GDI+ bitmap as a PNG under the build's screenshot folder.
    static bool saveAsPng(Gdiplus::Bitmap& picture, const std::wstring& fileName)
    {
        UINT count = 0;
        UINT bytes = 0;
        Gdiplus::GetImageEncodersSize(&count, &bytes);
        std::vector<unsigned char> storage(bytes);
        auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(storage.data());
        if (bytes == 0 || Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
            return false;
        for (UINT i = 0; i < count; ++i) {
            if (std::wstring(encoders[i].MimeType) != L"image/png")
                continue;
            const std::wstring path = std::wstring(JRQ_SCREENSHOT_DIR) + L"/" + fileName;
            return picture.Save(path.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
        }
        return false;
    }
};

} // namespace jrq::testing
