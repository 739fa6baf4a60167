/*
 * Builds one channel's three fixed filter sections from the kernel rate and the two crossover
 * frequencies.
 */
#include "engines/orvalon/BandSplitter.h"

namespace jrq {

BandFilterCoefficients BandFilterCoefficients::design(double kernelRate, double lowFreqHz,
                                                      double highFreqHz)
{
    // Brace order follows the member order: DC blocker, then high-pass at lowFreqHz, then low-pass
    // at highFreqHz.
    return {DirectFormICoefficients::dcBlocker(kernelRate),
            DirectFormIICoefficients::highPass(kernelRate, lowFreqHz),
            DirectFormIICoefficients::lowPass(kernelRate, highFreqHz)};
}

} // namespace jrq
