// The sample rates the family works at: each range named once, with what a rate outside
// it is replaced by.
#pragma once

#include <algorithm>

namespace jrq {

struct RateRange {
    double lowest;
    double highest;

    // Written so that NaN is outside.
    template <typename Rate> bool contains(Rate rate) const
    {
        return rate >= lowest && rate <= highest;
    }
    // The rate, or 44.1 kHz when it is outside.
    template <typename Rate> Rate orFallback(Rate rate) const;
    // The rate held within the range (NaN goes to the lowest).
    float clamp(float rate) const
    {
        if (!(rate >= static_cast<float>(lowest)))
            return static_cast<float>(lowest);
        return std::min(rate, static_cast<float>(highest));
    }
};

inline constexpr double kFallbackRate = 44100.0;

template <typename Rate> Rate RateRange::orFallback(Rate rate) const
{
    return contains(rate) ? rate : static_cast<Rate>(kFallbackRate);
}

// The host rates the engines process at. Orvalon and the shell's start-up value hold a
// rate outside at the nearer end; Pimlet processes at 44.1 kHz instead.
inline constexpr RateRange kHostRates{22050.0, 192000.0};

// The rates the filter designs (band filters, DC blockers, tone corners) trust; outside,
// they are designed for 44.1 kHz.
inline constexpr RateRange kFilterDesignRates{22000.0, 200000.0};

// The rates a host may plausibly report: outside, latencies are shown in milliseconds of
// 44.1 kHz and CBiquad limits its cutoff as if the rate were 44.1 kHz.
inline constexpr RateRange kPlausibleRates{20000.0, 200000.0};

// Rings and latencies double per rate class: below 50 kHz (0), below 100 kHz (1), above (2).
inline int rateClassOf(float rate)
{
    if (rate < 50000.0f)
        return 0;
    return rate < 100000.0f ? 1 : 2;
}

// Running the kernels at twice the host rate stops above 100 kHz.
inline bool allowsRateDoubling(float rate)
{
    return rate <= 100000.0f;
}

} // namespace jrq
