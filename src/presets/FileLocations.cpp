/*
 * Splits a chosen path at its last separator (backslash or slash on Windows, slash elsewhere) into
 * a directory and a file name.
 */
#include "presets/FileLocations.h"

namespace jrq {
namespace {
#if defined(_WIN32)
constexpr std::string_view kSeparators = "\\/";
#else
constexpr std::string_view kSeparators = "/";
#endif
} // namespace

bool splitChosenPath(std::string_view path, SplitPath& out)
{
    const std::size_t last = path.find_last_of(kSeparators);
    // A bare file name leaves out untouched.
    if (last == std::string_view::npos)
        return false;
    out.directory.assign(path.substr(0, last + 1));
    out.fileName.assign(path.substr(last + 1));
    return true;
}

} // namespace jrq
