// The off-screen picture a window paints through: a top-down 32-bit DIB section that GDI+
// draws into and GDI copies to the screen, so the window never shows a half-drawn frame.
#pragma once

#include <windows.h>

#include <memory>

namespace Gdiplus {
class Bitmap;
} // namespace Gdiplus

namespace jrq {

class CWin32BackBuffer {
public:
    CWin32BackBuffer();
    ~CWin32BackBuffer();
    CWin32BackBuffer(const CWin32BackBuffer&) = delete;
    CWin32BackBuffer& operator=(const CWin32BackBuffer&) = delete;

    // Makes the buffer width x height (keeping it when the size is unchanged); false when
    // the system has no memory for it. GDI+ must be running.
    bool prepare(HDC compatibleWith, int width, int height);
    Gdiplus::Bitmap& getBitmap() const { return *bitmap; }
    // Copies rect (window coordinates) of the buffer onto target.
    void copyTo(HDC target, const RECT& rect) const;

private:
    void release();

    HDC memoryDC = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> bitmap;
    int width = 0;
    int height = 0;
};

} // namespace jrq
