// Second-order low-pass used to smooth detector levels and to give the VU needle its
// ballistics: the section of BiquadStep.h with a low-pass design (recompute).
#pragma once

#include "dsp/BiquadStep.h"
#include "dsp/SampleRates.h"

#include <cmath>

namespace jrq {

class CBiquad {
public:
    CBiquad(double sampleRate, double frequency, double q);

    // Keeps the filter state. The cutoff is limited to 0.499 of the rate; a rate outside
    // 20 kHz..200 kHz limits it as if it were 44.1 kHz.
    void setSampleRate(double rate);
    // Keeps the filter state and q.
    void setFrequency(double hz);
    void recompute();
    void clear();

    double tick(double x)
    {
        // A sample that is not finite would stay in the state for good; it counts as silence.
        if (!std::isfinite(x))
            x = 0.0;
        return biquadStep(coefficients, history, x);
    }

    // For loops that run several filters side by side (BiquadLanes): the coefficients, and
    // the history to take out and give back.
    const BiquadCoefficients<double>& coefficientsOf() const { return coefficients; }
    const BiquadHistory<double>& historyOf() const { return history; }
    void restore(const BiquadHistory<double>& h) { history = h; }

    double sampleRate() const { return rate; }
    double frequency() const { return cutoff; }
    double q() const { return quality; }

    // Arguments that would leave no usable filter are replaced: a rate that is not a
    // positive finite number by kFallbackRate, a cutoff below kMinimumFrequency (or NaN)
    // by kMinimumFrequency, a q outside kMinimumQ..kMaximumQ (or NaN) by the nearer end.
    static constexpr double kFallbackRate = jrq::kFallbackRate;
    static constexpr double kMinimumFrequency = 0.01;
    static constexpr double kMinimumQ = 0.01;
    static constexpr double kMaximumQ = 100.0;

    // The offset that rides on the history (BiquadStep.h); recompute sets it afresh.
    static constexpr double kDenormalOffset = 1e-13;

private:
    double rate;
    double cutoff;
    double quality;
    BiquadCoefficients<double> coefficients{1.0, 1.0, 1.0, 1.0, 1.0};
    BiquadHistory<double> history{0.0, 0.0, 0.0, 0.0, kDenormalOffset};
};

} // namespace jrq
