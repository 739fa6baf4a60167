#include "editor/ValueEntryRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jrq {

std::string valueEntryText(const layout::EntryRule& rule, float displayValue)
{
    if (!rule.format)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, rule.format, static_cast<double>(displayValue));
    return text;
}

float valueFromEntry(const layout::EntryRule& rule, const char* text, float fineFactor)
{
    if (!text)
        return 0.0f;
    const double x = static_cast<float>(std::atof(text));
    double value = 0.0;
    switch (rule.curve) {
    case layout::EntryCurve::None:
        return 0.0f;
    case layout::EntryCurve::Linear: {
        const double fine = std::pow(static_cast<double>(fineFactor), rule.fineExponent);
        value = (x + rule.offset * fine) / (rule.scale * fine);
        break;
    }
    case layout::EntryCurve::Log16:
        value = std::log(x * rule.scale) / std::log(16.0);
        break;
    }
    // A logarithm of zero gives -inf, which clamps to 0; a NaN (negative argument, or a
    // fine factor of zero) would slip through the clamp, so it becomes 0 as well.
    if (std::isnan(value))
        return 0.0f;
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace jrq
