// Copying texts into fixed buffers that belong to someone else (host buffers, names).
#pragma once

#include <cstddef>
#include <cstring>

namespace jrq {

// Copies at most maxChars characters of source into dest and terminates it, so dest
// needs maxChars + 1 bytes. A null source gives an empty text.
inline void copyText(char* dest, const char* source, std::size_t maxChars)
{
    if (!dest)
        return;
    std::size_t length = 0;
    if (source) {
        while (length < maxChars && source[length] != '\0')
            ++length;
        std::memcpy(dest, source, length);
    }
    dest[length] = '\0';
}

} // namespace jrq
