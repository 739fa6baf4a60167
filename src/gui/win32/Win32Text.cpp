/*
 * Converts text between UTF-8 and UTF-16 with the Windows conversion calls, each in two passes:
 * the first sizes the result, the second fills it.
 */
#include "gui/win32/Win32Text.h"

#include <windows.h>

namespace jrq {

namespace {
constexpr UINT kLatin1CodePage = 28591; // ISO 8859-1
} // namespace

// Strict UTF-8 comes first. With MB_ERR_INVALID_CHARS, one invalid byte makes the sizing call
// return 0, and then the whole text is read as Latin-1, where each byte is one character. A string
// is never part one encoding and part the other.
std::wstring widenText(const std::string& text)
{
    // Empty input returns early because a zero length makes the conversion call fail.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    UINT codePage = CP_UTF8;
    int wideLength =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (wideLength <= 0) {
        codePage = kLatin1CodePage;
        wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    }
    if (wideLength <= 0)
        return {};
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), wideLength);
    return wide;
}

std::string narrowToUtf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0)
        return {};
    std::string utf8(static_cast<size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}

} // namespace jrq
