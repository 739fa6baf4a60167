// A file type a file selector offers: a description for the user and the extension
// without the dot ("Preset file", "jrq").
#pragma once

#include <string>

namespace jrq {

class CFileExtension {
public:
    CFileExtension(const char* fileDescription, const char* fileExtension)
        : description(fileDescription ? fileDescription : ""),
          extension(fileExtension ? fileExtension : "")
    {
    }

    const char* getDescription() const { return description.c_str(); }
    const char* getExtension() const { return extension.c_str(); }
    bool operator==(const CFileExtension&) const = default;

private:
    std::string description;
    std::string extension;
};

} // namespace jrq
