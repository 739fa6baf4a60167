// Where the user last loaded or saved preset and bank files: a directory (ending in the
// platform's separator) and one file name per kind. Kept per user in the settings store.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jrq {

struct FileLocations {
    // Each string holds at most this many characters.
    static constexpr std::size_t kMaxLength = 256;

    std::string directory;
    std::string bankFile;
    std::string presetFile;
};

// Splits a chosen path at its last directory separator into the directory (with the
// separator) and the file name. Nothing when the path has no separator.
struct SplitPath {
    std::string directory;
    std::string fileName;
};
bool splitChosenPath(std::string_view path, SplitPath& out);

} // namespace jrq
