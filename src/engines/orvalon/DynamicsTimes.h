// Look-ahead windows and envelope coefficients, derived from Speed, Release, Long and the
// band release factors for the rate the kernels run at.
#pragma once

#include "engines/orvalon/OrvalonSettings.h"

#include <array>

namespace jrq {

struct DynamicsTimes {
    int window = 1;      // g: look-ahead of the single-band and band detectors, in samples
    int finalWindow = 1; // h: look-ahead of the final limiter of the three-band kernels
    double attackCoef = 1.0;
    double finalAttackCoef = 1.0;
    double releaseCoef = 1.0;
    std::array<double, 3> bandReleaseCoef{1.0, 1.0, 1.0};
    double finalReleaseCoef = 1.0;
    double autoScale = 1.0; // extra Auto factor of the stereo linked single-band detector

    // kernelRate is the host rate, doubled while FAT is on. Both windows are held within
    // maxWindow so that they fit the detector rings whatever the parameter values.
    static DynamicsTimes compute(const OrvalonSettings& settings, double kernelRate, int maxWindow);
};

} // namespace jrq
