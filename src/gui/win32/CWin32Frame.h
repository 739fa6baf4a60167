// The editor window on Windows: a child of the host's window, painted through an
// off-screen buffer with GDI+, a 50 ms window timer that runs the editor's idle, and the
// mouse and keys handed to the frame. All of it runs on the thread that opened the editor.
// The window is the frame's size at the frame's scale in pixels; pointer positions are
// mapped back to layout coordinates and repaints drawn with a context at that scale. It is
// created per-monitor DPI-aware where the host's window allows it, so Windows does not
// enlarge the pixels drawn for a high-density screen once more.
#pragma once

#include "gui/core/CButtonState.h"
#include "gui/core/IPlatformFrame.h"
#include "gui/win32/CGdiplusSession.h"
#include "gui/win32/CWin32BackBuffer.h"

#include <windows.h>

#include <memory>

namespace jrq {

class CFrame;

class CWin32Frame : public IPlatformFrame {
public:
    // The platform factory of CFrame: the window inside parentWindow (an HWND), or null
    // when it cannot be made.
    static std::unique_ptr<IPlatformFrame> create(CFrame& frame, void* parentWindow);
    ~CWin32Frame() override;
    CWin32Frame(const CWin32Frame&) = delete;
    CWin32Frame& operator=(const CWin32Frame&) = delete;

    void invalidRect(const CRect& rect) override;
    void setKeyboardFocus(bool wanted) override;
    void onScaleChanged() override;

    void* nativeWindow() const override { return window; }
    HWND getWindow() const { return window; }
    static constexpr UINT kIdleIntervalMs = 50;

private:
    explicit CWin32Frame(CFrame& frame);
    bool open(HWND parent);
    // The window's size in pixels: the frame's size at its scale.
    SIZE pixelSize() const;
    // A pointer position in window pixels, in layout coordinates.
    CPoint toFrame(const CPoint& pixels) const;

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void onTimer();
    void onButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    void onButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    void onMouseMove(WPARAM wParam, LPARAM lParam);
    void onMouseLeave();
    bool onWheel(UINT message, WPARAM wParam, LPARAM lParam);
    bool onKey(UINT message, WPARAM wParam);
    void onFocusLost();
    void endPressIfCaptureLost();

    CFrame& frame;
    CGdiplusSession gdiplus; // before the buffer: it outlives the buffer's GDI+ bitmap
    CWin32BackBuffer buffer;
    HWND window = nullptr;
    HWND focusBeforeEditing = nullptr;
    CPoint lastMousePosition;   // layout coordinates
    int32_t pressedButtons = 0; // buttons whose press went to the frame, not yet released
    bool trackingMouseLeave = false;
    bool losingFocus = false;
};

} // namespace jrq
