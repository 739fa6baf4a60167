#include "artwork/draw/LegendStyles.h"

#include "artwork/draw/Palette.h"

namespace jrq::artwork {

LegendStyle nameStyle()
{
    LegendStyle style;
    style.capHeight = 6;
    style.letterSpacing = 1;
    style.colour = palette::kLegend;
    return style;
}

LegendStyle titleStyle(Rgb accent)
{
    LegendStyle style = nameStyle();
    style.capHeight = 6;
    style.letterSpacing = 2;
    style.colour = accent;
    return style;
}

LegendStyle legendStyle()
{
    LegendStyle style;
    style.capHeight = 5;
    style.letterSpacing = 0;
    style.colour = palette::kLegendDim;
    return style;
}

} // namespace jrq::artwork
