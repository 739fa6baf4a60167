/*
 * Turns the settings and kernel rate into the per-sample ballistics factors the inline feed paths
 * use, copies each side's meter into the atomics the editor reads, and latches over flags. The
 * reset and rate calls reinitialise the VU filters.
 */
#include "engines/orvalon/MeterFeeds.h"

#include <cmath>

namespace jrq {

MeterFeeds::MeterFeeds() = default;

void MeterFeeds::prepare(const OrvalonSettings& s, double kernelRate)
{
    meterMode = s.meterMode;
    ppm = s.ppmMeters;
    // Sine RMS to peak (sqrt 2) and the VU's +0.8 dB, relative to the reference level.
    vuScale = 1.4142136 * 1.096 * s.vuReciprocal;
    const double perMs = kernelRate * 0.001;
    // After ppmIntegrationMs × perMs samples, 1% of a step is left; for example, 5 ms at 48 kHz
    // gives 240 samples. An integration of 0.05 ms or less makes the attack instant.
    ppmAttack =
        s.ppmIntegrationMs > 0.05 ? 1.0 - std::pow(0.01, 1.0 / (s.ppmIntegrationMs * perMs)) : 1.0;
    ppmRelease = 1.0 - std::pow(0.01, 1.0 / (s.ppmReturnMs * perMs));
    // Longer integration lowers the reading of short peaks; the scale makes up for it.
    ppmScale = std::pow(10.0, 0.19 * std::pow(static_cast<double>(s.ppmRatio), 0.6));
    ceilingGain = s.ceilingGain;
    smallSignalGain = s.smallSignalGain;
    overThreshold = s.overThreshold;
}

void MeterFeeds::publish()
{
    for (int side = 0; side < 2; ++side)
        published[side].store(sides[side].meter, std::memory_order_relaxed);
}

void MeterFeeds::latchOvers(double threshold)
{
    for (int side = 0; side < 2; ++side) {
        if (sides[side].overCount >= threshold) {
            overFlags[side].store(1, std::memory_order_relaxed);
            // Clearing the count after latching makes the next over run count from zero.
            sides[side].overCount = 0;
        }
    }
}

void MeterFeeds::reset()
{
    for (Side& s : sides) {
        s.meter = 0.0f;
        s.overCount = 0;
        s.vu.clear();
        s.vu.recompute();
    }
    publish();
}

void MeterFeeds::setVuIntegration(double vuIntegrationMs, double kernelRate)
{
    for (Side& s : sides) {
        s.vu.setSampleRate(kernelRate);
        // The cutoff falls as integration grows: 300 ms gives 2.33 Hz.
        s.vu.setFrequency(700.0 / vuIntegrationMs);
        s.vu.clear();
        s.vu.recompute();
    }
}

void MeterFeeds::setKernelRate(double kernelRate)
{
    for (Side& s : sides) {
        s.vu.setSampleRate(kernelRate);
        s.vu.clear();
        s.vu.recompute();
    }
}

void MeterFeeds::clearOverFlags()
{
    for (auto& flag : overFlags)
        flag.store(0, std::memory_order_relaxed);
}

} // namespace jrq
