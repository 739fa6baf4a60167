// The typed value entry's two conversions: the text a field opens with (the display value
// through the tag's printf format) and the normalised value a typed text becomes (the
// tag's inverse mapping of the display value, clamped to [0, 1]).
#pragma once

#include "layout/EditorLayout.h"

#include <string>

namespace jrq {

// The entry text for a display value; empty for a tag without an entry format.
std::string valueEntryText(const layout::EntryRule& rule, float displayValue);

// The normalised value of a typed text (read as the C library's atof does). A tag without
// an entry rule, or a number the mapping cannot take (a logarithm of zero or less, a
// result that is not a number), gives 0.
float valueFromEntry(const layout::EntryRule& rule, const char* text, float fineFactor);

} // namespace jrq
