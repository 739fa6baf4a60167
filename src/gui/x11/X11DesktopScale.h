// The scale a Linux desktop asks of windows: the font resolution it publishes as Xft.dpi
// in the X resource database (the one every desktop's settings for high-density screens
// set), over the 96 dots per inch of a normal screen.
#pragma once

namespace jrq {

class X11DesktopScale {
public:
    // Xft.dpi / 96 of the default display; 1 when there is no display, no such resource
    // or no usable number in it. The parent window is not needed: the resource belongs
    // to the whole screen.
    static double query(void* parentWindow);
    // The same from the text of a resource database (as the server keeps it); 1 without a
    // usable Xft.dpi.
    static double fromResources(const char* resources);
};

} // namespace jrq
