/*
 * Builds the three shared legend styles from LegendStyle's defaults, overriding cap height,
 * spacing and colour while leaving bold at its default.
 */
#include "artwork/draw/LegendStyles.h"

#include "artwork/draw/Palette.h"

namespace jrq::artwork {

LegendStyle nameStyle()
{
    return {.capHeight = 6, .letterSpacing = 1, .colour = palette::kLegend};
}

LegendStyle titleStyle(Rgb accent)
{
    return {.capHeight = 6, .letterSpacing = 2, .colour = accent};
}

LegendStyle legendStyle()
{
    return {.capHeight = 5, .letterSpacing = 0, .colour = palette::kLegendDim};
}

} // namespace jrq::artwork
