/*
 * Reads Xft.dpi from the default display's resource string and divides it by 96. query opens its
 * own display connection, hands XResourceManagerString to fromResources and closes the connection
 * again. fromResources parses the text into a temporary Xrm database and copies the value out
 * before destroying the database. Any missing, non-string, unparsable, infinite or out-of-range
 * value gives 1.
 */
#include "gui/x11/X11DesktopScale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace jrq {

namespace {

constexpr double kNormalDpi = 96.0;
// Resolutions outside this range are a broken setting, not a screen.
constexpr double kLowestDpi = 24.0;
constexpr double kHighestDpi = 960.0;

} // namespace

double X11DesktopScale::fromResources(const char* resources)
{
    if (!resources || !*resources)
        return 1.0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database)
        return 1.0;
    char* type = nullptr;
    XrmValue value{};
    std::string text;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr &&
        type && std::strcmp(type, "String") == 0)
        text.assign(value.addr, strnlen(value.addr, value.size));
    XrmDestroyDatabase(database);
    char* end = nullptr;
    const double dpi = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || !std::isfinite(dpi) || dpi < kLowestDpi ||
        dpi > kHighestDpi)
        return 1.0;
    // Xft.dpi 144 gives 144 / 96 = 1.5, and 192 gives 2.
    return dpi / kNormalDpi;
}

double X11DesktopScale::query(void* /*parentWindow*/)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1.0;
    const double scale = fromResources(XResourceManagerString(display));
    XCloseDisplay(display);
    return scale;
}

} // namespace jrq
