// The host's side of the X11 window tests: its own display connection, top-level windows
// of the editor's size, clicks, drags and keys through XTest, and screenshots read back
// with XGetImage and kept as PNG files.
#pragma once

#include "gui/cairo/CairoHandles.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jrq::testing {

// Deleter for the display handle. unique_ptr calls it only for a non-null connection.
struct DisplayClose {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The host's side: its own connection and a top-level window per editor.
class X11Host {
public:
    // XOpenDisplay(nullptr) connects to the display named by the DISPLAY environment variable. On
    // failure the handle is null, and ready() reports that.
    X11Host(int editorWidth, int editorHeight)
        : display(XOpenDisplay(nullptr)), width(editorWidth), height(editorHeight)
    {
    }
    // The host's windows are destroyed first. The connection closes afterwards, when the display
    // member is destroyed.
    ~X11Host()
    {
        if (display) {
            for (Window window : windows)
                XDestroyWindow(display.get(), window);
        }
    }
    // Copies are forbidden because the object owns one connection and its windows.
    X11Host(const X11Host&) = delete;
    X11Host& operator=(const X11Host&) = delete;

    bool ready() const { return display != nullptr; }
    Display* get() const { return display.get(); }

    // A top-level window of the editor's size, mapped and synced so it exists on the server before
    // a plug-in is opened into it. It is recorded so the destructor removes it.
    Window makeWindow(int x, int y)
    {
        Display* d = display.get();
        const Window window =
            XCreateSimpleWindow(d, DefaultRootWindow(d), x, y, width, height, 0, 0, 0);
        XMapWindow(d, window);
        XSync(d, False);
        windows.push_back(window);
        return window;
    }

    // The desktop's font resolution as desktops publish it (Xft.dpi in the resource
    // database on the root window); 0 removes it. Connections opened afterwards see it.
    void setDesktopDpi(int dpi)
    {
        Display* d = display.get();
        // The whole RESOURCE_MANAGER property is replaced, so any other resources on the root
        // window are dropped. With dpi 144 the text becomes "Xft.dpi:\t144\n".
        const Atom resources = XInternAtom(d, "RESOURCE_MANAGER", False);
        if (dpi > 0) {
            const std::string text = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
            XChangeProperty(d, DefaultRootWindow(d), resources, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
        } else {
            XDeleteProperty(d, DefaultRootWindow(d), resources);
        }
        XSync(d, False);
    }

    // The size of the first child of a window (the editor inside the host's window).
    std::pair<int, int> childSize(Window window) const
    {
        // XQueryTree lists children in stacking order, bottom-most first. When the window has no
        // children, the result stays (0, 0).
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display.get(), window, &root, &parent, &children, &count);
        std::pair<int, int> size{0, 0};
        if (count > 0) {
            int x = 0, y = 0;
            unsigned int childWidth = 0, childHeight = 0, border = 0, depth = 0;
            XGetGeometry(display.get(), children[0], &root, &x, &y, &childWidth, &childHeight,
                         &border, &depth);
            size = {static_cast<int>(childWidth), static_cast<int>(childHeight)};
        }
        if (children)
            XFree(children);
        return size;
    }

    // Counts only direct children. The tests read 1 while an editor is open in the window and 0
    // after it closes.
    int childCount(Window window) const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display.get(), window, &root, &parent, &children, &count);
        if (children)
            XFree(children);
        return static_cast<int>(count);
    }

    // XTest motion with screen -1 takes root coordinates, so the window-relative point is
    // translated first. Button 1 is pressed and released. XSync only makes sure the server has
    // received the events; the editor still has to handle them.
    void clickAt(Window window, int x, int y)
    {
        Display* d = display.get();
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XSync(d, False);
    }

    // Presses at (x0, y0), moves to (x1, y1) in a few steps with the button held, releases.
    void dragFrom(Window window, int x0, int y0, int x1, int y1)
    {
        Display* d = display.get();
        const auto toRoot = [&](int x, int y) {
            int rootX = 0, rootY = 0;
            Window child = 0;
            XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &rootX, &rootY, &child);
            return std::pair<int, int>{rootX, rootY};
        };
        const auto [startX, startY] = toRoot(x0, y0);
        XTestFakeMotionEvent(d, -1, startX, startY, CurrentTime);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        // Integer steps always end exactly at (x1, y1). From x 0 to 12 they go 2, 4, 7, 9, 12.
        constexpr int kSteps = 5;
        for (int step = 1; step <= kSteps; ++step) {
            const auto [x, y] =
                toRoot(x0 + (x1 - x0) * step / kSteps, y0 + (y1 - y0) * step / kSteps);
            XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
        }
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XSync(d, False);
    }

    // Each key is pressed and released before the next one, and all of them are flushed with a
    // single sync at the end.
    void typeKeys(std::initializer_list<KeySym> keys)
    {
        Display* d = display.get();
        for (KeySym sym : keys) {
            const ::KeyCode code = XKeysymToKeycode(d, sym);
            XTestFakeKeyEvent(d, code, True, CurrentTime);
            XTestFakeKeyEvent(d, code, False, CurrentTime);
        }
        XSync(d, False);
    }

    // The window's pixels as a cairo image, also written to the screenshot folder.
    CairoSurfaceHandle screenshot(Window window, const std::string& name)
    {
        // Reads the top-left editor-sized area of the window. If XGetImage fails, the new surface
        // is returned without copying pixels or writing a file.
        XImage* image = XGetImage(display.get(), window, 0, 0, width, height, AllPlanes, ZPixmap);
        CairoSurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
        if (!image)
            return surface;
        auto* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < width; ++x)
                row[x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xffffffu;
        }
        XDestroyImage(image);
        cairo_surface_mark_dirty(surface.get());
        // The file is written as name plus ".png" in the screenshot folder, which is created first
        // if needed.
        std::filesystem::create_directories(JRQ_SCREENSHOT_DIR);
        cairo_surface_write_to_png(surface.get(),
                                   (std::string(JRQ_SCREENSHOT_DIR "/") + name + ".png").c_str());
        return surface;
    }

private:
    std::unique_ptr<Display, DisplayClose> display;
    int width;
    int height;
    std::vector<Window> windows;
};

// Returns the pixel as 0xRRGGBB with the top byte dropped. For example, 0x59a0ff gives red 0x59 =
// 89, the value the editor tests compare against.
inline uint32_t pixel(const CairoSurfaceHandle& surface, int x, int y)
{
    const auto* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffffu;
}
inline uint32_t red(uint32_t rgb)
{
    return (rgb >> 16) & 0xff;
}
inline uint32_t green(uint32_t rgb)
{
    return (rgb >> 8) & 0xff;
}

} // namespace jrq::testing
