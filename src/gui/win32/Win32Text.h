// Texts between the widget layer (UTF-8) and the Win32 and GDI+ calls (UTF-16).
#pragma once

#include <string>

namespace jrq {

// UTF-8 to UTF-16; bytes that are not UTF-8 (Latin-1 typed into a text field, an old
// path) are read as Latin-1 rather than dropped.
std::wstring widenText(const std::string& text);
std::string narrowToUtf8(const std::wstring& text);

} // namespace jrq
