/*
 * Keeps a window's off-screen image as a top-down 32-bit DIB section selected into a memory DC,
 * plus a GDI+ bitmap over the same memory. GDI+ drawing therefore lands in the bits that BitBlt
 * later copies to the window. prepare rebuilds all three only when the size changes. release frees
 * them in dependency order, and copyTo flushes GDI before copying.
 */
#include "gui/win32/CWin32BackBuffer.h"
#include "gui/win32/GdiplusHeaders.h"

namespace jrq {

CWin32BackBuffer::CWin32BackBuffer() = default;

CWin32BackBuffer::~CWin32BackBuffer()
{
    release();
}

void CWin32BackBuffer::release()
{
    // The GDI+ bitmap points into the section's memory, so it must go before the section is
    // deleted.
    bitmap.reset();
    if (memoryDC) {
        // The section is selected out first, since GDI does not delete a bitmap still selected
        // into a DC.
        SelectObject(memoryDC, previousBitmap);
        DeleteDC(memoryDC);
    }
    if (dib)
        DeleteObject(dib);
    memoryDC = nullptr;
    dib = nullptr;
    previousBitmap = nullptr;
    width = height = 0;
}

bool CWin32BackBuffer::prepare(HDC compatibleWith, int newWidth, int newHeight)
{
    // Same size with a live bitmap keeps the buffer and its pixels.
    if (bitmap && newWidth == width && newHeight == height)
        return true;
    // Released before the size check, so a failed prepare leaves no bitmap and getBitmap must not
    // be called.
    release();
    if (newWidth <= 0 || newHeight <= 0)
        return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = newWidth;
    info.bmiHeader.biHeight = -newHeight; // top-down rows, as GDI+ expects
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib = CreateDIBSection(compatibleWith, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    memoryDC = dib ? CreateCompatibleDC(compatibleWith) : nullptr;
    if (!dib || !bits || !memoryDC) {
        release();
        return false;
    }
    previousBitmap = SelectObject(memoryDC, dib);
    // GDI+ draws straight into the section's memory.
    bitmap = std::make_unique<Gdiplus::Bitmap>(newWidth, newHeight, newWidth * 4,
                                               PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
    if (bitmap->GetLastStatus() != Gdiplus::Ok) {
        release();
        return false;
    }
    // Recorded only on success, so a later prepare retries after a failure.
    width = newWidth;
    height = newHeight;
    return true;
}

void CWin32BackBuffer::copyTo(HDC target, const RECT& rect) const
{
    if (!memoryDC)
        return;
    // GDI batches calls; the section's memory must be complete before it is copied.
    GdiFlush();
    BitBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memoryDC,
           rect.left, rect.top, SRCCOPY);
}

} // namespace jrq
