// What the window tests share: a host window, a message loop run until a condition holds,
// the editor's timer let run, a click sent to a window, and a screenshot of a window read
// back from its device context.
#pragma once

#include "GdiplusTestImage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace jrq::testing {

// The host's window the editor opens in. wine waits up to two seconds for a window
// manager (there is none under Xvfb) when a shown window goes away, so the tests share one.
class HostWindow {
public:
    HostWindow()
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"JrqTestHostWindow";
        RegisterClassExW(&windowClass);
        window =
            CreateWindowExW(0, L"JrqTestHostWindow", L"test host", WS_POPUP | WS_VISIBLE, 20, 20,
                            400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~HostWindow() { DestroyWindow(window); }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND window;
};

// Runs the message loop until done() or five seconds (a bound for a stuck test, not a
// measurement).
template <typename Condition> bool pumpUntil(Condition done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > 5000)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    return true;
}

// Lets the editor's own timer run for a few ticks, then paints what is pending.
inline void runTicks(HWND editor, int ticks)
{
    int seen = 0;
    pumpUntil([&] {
        MSG message;
        if (PeekMessageW(&message, editor, WM_TIMER, WM_TIMER, PM_NOREMOVE))
            ++seen;
        return seen >= ticks;
    });
    UpdateWindow(editor);
}

// A left click at a point of the window, as its window procedure receives one.
inline void clickAt(HWND window, POINT where)
{
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(where.x, where.y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(where.x, where.y));
}

// What the window shows, read back from its device context (0x00RRGGBB), and saved as a
// PNG artefact.
inline std::vector<uint32_t> capture(HWND window, int width, int height, const wchar_t* fileName)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    HDC windowDC = GetDC(window);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memoryDC, dib);
    BitBlt(memoryDC, 0, 0, width, height, windowDC, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* source = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = source[i] & 0x00ffffffu;
    {
        const CGdiplusSession session;
        Gdiplus::Bitmap picture(width, height, width * 4, PixelFormat32bppRGB,
                                static_cast<BYTE*>(bits));
        EXPECT_TRUE(GdiplusTestImage::saveAsPng(picture, fileName));
    }
    SelectObject(memoryDC, previous);
    DeleteObject(dib);
    DeleteDC(memoryDC);
    ReleaseDC(window, windowDC);
    return pixels;
}

} // namespace jrq::testing
