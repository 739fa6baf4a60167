#include "gui/win32/CWin32Frame.h"

#include "gui/core/CFrame.h"
#include "gui/core/VSTGUIEditorInterface.h"
#include "gui/win32/CGdiplusDrawContext.h"
#include "gui/win32/Win32DpiAwarenessScope.h"
#include "gui/win32/Win32Input.h"
#include "shell/PluginFactory.h"

#include <windowsx.h>

#include <cmath>

namespace jrq {

namespace {
constexpr wchar_t kWindowClassName[] = L"JrqEditorFrame";
constexpr UINT_PTR kIdleTimerId = 1;

HINSTANCE moduleInstance()
{
    if (void* plugin = pluginModuleHandle())
        return static_cast<HINSTANCE>(plugin);
    return GetModuleHandleW(nullptr);
}

// The class is registered while at least one editor window exists: Windows does not
// unregister a DLL's classes when the DLL is unloaded, and a class left behind would
// point at code that is gone when the host loads the plug-in again.
int windowClassUsers = 0;

bool acquireWindowClass(WNDPROC procedure)
{
    if (windowClassUsers == 0) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = moduleInstance();
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.lpszClassName = kWindowClassName;
        if (!RegisterClassExW(&windowClass))
            return false;
    }
    ++windowClassUsers;
    return true;
}

void releaseWindowClass()
{
    if (--windowClassUsers == 0)
        UnregisterClassW(kWindowClassName, moduleInstance());
}

bool isAltDown()
{
    return GetKeyState(VK_MENU) < 0;
}

// A pointer position of a mouse message, in window pixels.
CPoint pointOf(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}
} // namespace

std::unique_ptr<IPlatformFrame> CWin32Frame::create(CFrame& frame, void* parentWindow)
{
    const HWND parent = static_cast<HWND>(parentWindow);
    if (!parent || !IsWindow(parent))
        return nullptr;
    std::unique_ptr<CWin32Frame> platformFrame(new CWin32Frame(frame));
    if (!platformFrame->gdiplus.isRunning() || !platformFrame->open(parent))
        return nullptr;
    return platformFrame;
}

CWin32Frame::CWin32Frame(CFrame& owner) : frame(owner) {}

SIZE CWin32Frame::pixelSize() const
{
    const CRect pixels = frame.getPixelScale().toPixels(frame.getViewSize());
    return {static_cast<LONG>(std::lround(pixels.getWidth())),
            static_cast<LONG>(std::lround(pixels.getHeight()))};
}

CPoint CWin32Frame::toFrame(const CPoint& pixels) const
{
    return frame.getPixelScale().toLayout(pixels);
}

bool CWin32Frame::open(HWND parent)
{
    if (!acquireWindowClass(&CWin32Frame::windowProc))
        return false;
    const SIZE size = pixelSize();
    {
        // The window's DPI awareness is fixed when it is made; the thread's goes back at once.
        const Win32DpiAwarenessScope perMonitor;
        window = CreateWindowExW(0, kWindowClassName, L"",
                                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                 size.cx, size.cy, parent, nullptr, moduleInstance(), this);
    }
    if (!window) {
        releaseWindowClass();
        return false;
    }
    SetTimer(window, kIdleTimerId, kIdleIntervalMs, nullptr);
    return true;
}

CWin32Frame::~CWin32Frame()
{
    if (!window)
        return;
    KillTimer(window, kIdleTimerId);
    if (GetCapture() == window)
        ReleaseCapture();
    // No message may reach this object once it is gone.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    releaseWindowClass();
}

void CWin32Frame::invalidRect(const CRect& layoutRect)
{
    const CRect rect = frame.getPixelScale().toPixels(layoutRect);
    const RECT area{
        static_cast<LONG>(std::floor(rect.left)), static_cast<LONG>(std::floor(rect.top)),
        static_cast<LONG>(std::ceil(rect.right)), static_cast<LONG>(std::ceil(rect.bottom))};
    InvalidateRect(window, &area, FALSE);
}

void CWin32Frame::onScaleChanged()
{
    if (!window)
        return;
    const SIZE size = pixelSize();
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    // The buffer takes the new size now rather than at the next paint, so the old one's
    // memory goes at once (a paint makes it again if this fails).
    if (const HDC screen = GetDC(window)) {
        buffer.prepare(screen, size.cx, size.cy);
        ReleaseDC(window, screen);
    }
    InvalidateRect(window, nullptr, FALSE);
}

void CWin32Frame::setKeyboardFocus(bool wanted)
{
    if (wanted) {
        const HWND previous = SetFocus(window);
        if (previous != window)
            focusBeforeEditing = previous;
        return;
    }
    // Hand the focus back only if we still hold it: when the user moved it elsewhere
    // (which ended the editing), it stays where the user put it.
    if (!losingFocus && GetFocus() == window) {
        const HWND previous = focusBeforeEditing;
        SetFocus(previous && IsWindow(previous) ? previous : GetParent(window));
    }
    focusBeforeEditing = nullptr;
}

LRESULT CALLBACK CWin32Frame::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<CWin32Frame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || self->window != window)
        return DefWindowProcW(window, message, wParam, lParam);
    // The host's message loop is on the other side: nothing may be thrown into it.
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CWin32Frame::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers everything
    case WM_TIMER:
        if (wParam != kIdleTimerId)
            break;
        onTimer();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        onButtonDown(message, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        onButtonUp(message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(wParam, lParam);
        return 0;
    case WM_MOUSELEAVE:
        onMouseLeave();
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window)
            endPressIfCaptureLost();
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (onWheel(message, wParam, lParam))
            return 0;
        break; // the default procedure passes it on to the parent
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        if (onKey(message, wParam))
            return 0;
        break;
    case WM_GETDLGCODE:
        // Arrows, Return and Escape belong to the text being edited, not to a dialog.
        return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_KILLFOCUS:
        onFocusLost();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CWin32Frame::paint()
{
    PAINTSTRUCT paintStruct;
    const HDC target = BeginPaint(window, &paintStruct);
    const CRect& size = frame.getViewSize();
    const SIZE pixels = pixelSize();
    const RECT& area = paintStruct.rcPaint;
    if (target && buffer.prepare(target, pixels.cx, pixels.cy)) {
        {
            // The context (and its GDI+ graphics) ends before GDI copies the buffer. The
            // layout area covers every pixel of the damaged one.
            CGdiplusDrawContext context(buffer.getBitmap(),
                                        CRect(0, 0, size.getWidth(), size.getHeight()),
                                        frame.getScale());
            frame.drawRect(&context, frame.getPixelScale().toLayout(
                                         CRect(area.left, area.top, area.right, area.bottom)));
        }
        buffer.copyTo(target, area);
    }
    EndPaint(window, &paintStruct);
}

void CWin32Frame::onTimer()
{
    if (VSTGUIEditorInterface* editor = frame.getEditor())
        editor->idle();
    else
        frame.idle();
}

void CWin32Frame::onButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    int32_t buttons = buttonStateFromMouseFlags(static_cast<uint32_t>(wParam), isAltDown());
    if (message == WM_LBUTTONDBLCLK || message == WM_MBUTTONDBLCLK || message == WM_RBUTTONDBLCLK)
        buttons |= kDoubleClick;
    // The moves and the release of a drag reach us even outside the window.
    if (GetCapture() != window)
        SetCapture(window);
    pressedButtons |= buttonOfMessage(message);
    lastMousePosition = toFrame(pointOf(lParam));
    CPoint where = lastMousePosition;
    frame.onMouseDown(where, buttons);
}

void CWin32Frame::onButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int32_t released = buttonOfMessage(message);
    // The release names the button let go of, with the modifiers held.
    const int32_t buttons =
        released | (buttonStateFromMouseFlags(static_cast<uint32_t>(wParam), isAltDown()) &
                    (kShift | kControl | kAlt));
    pressedButtons &= ~released;
    lastMousePosition = toFrame(pointOf(lParam));
    CPoint where = lastMousePosition;
    frame.onMouseUp(where, buttons);
    if (pressedButtons == 0 && GetCapture() == window)
        ReleaseCapture();
}

void CWin32Frame::onMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (!trackingMouseLeave) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = window;
        trackingMouseLeave = TrackMouseEvent(&track) != FALSE;
    }
    lastMousePosition = toFrame(pointOf(lParam));
    CPoint where = lastMousePosition;
    frame.onMouseMoved(where,
                       buttonStateFromMouseFlags(static_cast<uint32_t>(wParam), isAltDown()));
}

void CWin32Frame::onMouseLeave()
{
    trackingMouseLeave = false;
    CPoint where = lastMousePosition;
    frame.onMouseExited(where, 0);
}

// Another window took the capture in the middle of a drag (a host dialog, Alt-Tab): the
// press ends here, so the control closes its edit and the host is not left waiting.
void CWin32Frame::endPressIfCaptureLost()
{
    for (const int32_t button : {kLButton, kMButton, kRButton}) {
        if (!(pressedButtons & button))
            continue;
        pressedButtons &= ~button;
        CPoint where = lastMousePosition;
        frame.onMouseUp(where, button);
    }
}

bool CWin32Frame::onWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &screen);
    const float distance =
        static_cast<float>(GET_WHEEL_DELTA_WPARAM(wParam)) / static_cast<float>(WHEEL_DELTA);
    const CMouseWheelAxis axis = message == WM_MOUSEHWHEEL ? kMouseWheelAxisX : kMouseWheelAxisY;
    const int32_t buttons = buttonStateFromMouseFlags(GET_KEYSTATE_WPARAM(wParam), isAltDown());
    return frame.onWheel(toFrame(CPoint(screen.x, screen.y)), axis, distance, buttons);
}

bool CWin32Frame::onKey(UINT message, WPARAM wParam)
{
    VstKeyCode key;
    key.modifier =
        vstKeyModifiers(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, isAltDown());
    if (message == WM_CHAR) {
        // Control characters came as virtual keys already (Backspace, Return, Escape).
        if (wParam < 0x20 || wParam == 0x7f)
            return false;
        key.character = static_cast<int32_t>(wParam);
        return frame.onKeyDown(key);
    }
    key.virt = vstVirtualKey(static_cast<uint32_t>(wParam));
    if (key.virt == 0)
        return false;
    return message == WM_KEYDOWN ? frame.onKeyDown(key) : frame.onKeyUp(key);
}

// The user moved the keyboard focus away: the text being edited is final.
void CWin32Frame::onFocusLost()
{
    if (!frame.getFocusView())
        return;
    losingFocus = true;
    frame.setFocusView(nullptr);
    losingFocus = false;
}

} // namespace jrq
