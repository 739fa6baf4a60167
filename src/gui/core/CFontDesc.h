// A font as the views ask for it: a family name and a size in pixels. The draw context
// maps the family to what the platform has (Arial, or a metric-compatible sans face).
#pragma once

namespace jrq {

enum CFontStyle : int {
    kNormalFace = 0,
    kBoldFace = 1,
    kItalicFace = 2,
};

struct CFontDesc {
    const char* name = "Arial";
    double size = 12.0;
    int style = kNormalFace;
};

using CFontRef = const CFontDesc*;

inline constexpr CFontDesc kNormalFontDesc{"Arial", 12.0, kNormalFace};
inline constexpr CFontDesc kNormalFontSmallDesc{"Arial", 11.0, kNormalFace};
inline constexpr CFontDesc kNormalFontVerySmallDesc{"Arial", 9.0, kNormalFace};

inline constexpr CFontRef kNormalFont = &kNormalFontDesc;
inline constexpr CFontRef kNormalFontSmall = &kNormalFontSmallDesc;
inline constexpr CFontRef kNormalFontVerySmall = &kNormalFontVerySmallDesc;

} // namespace jrq
