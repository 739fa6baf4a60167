// The fixed filters at the head of each processed channel: a 15 Hz DC blocker, then the
// two crossovers that shape the tone or split the signal into three bands.
//
//   DC blocker (direct form I):   y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2 + d
//   crossovers (direct form II):  w = x - a1 w1 - a2 w2 + d;  y = b0 (w + w2) + b1 w1
//
// with d the engine's alternating anti-denormal offset. With HP the lower crossover
// high-pass and LP the upper crossover low-pass, both fed with the DC-blocked y:
//   low = y - HP(y),  high = y - LP(y),  mid = HP(y) - high,  so low + mid + high = y.
#pragma once

namespace jrq {

struct DirectFormICoefficients {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// b2 equals b0 in both crossover designs.
struct DirectFormIICoefficients {
    double b0 = 1, b1 = 0, a1 = 0, a2 = 0;
};

struct BandFilterCoefficients {
    DirectFormICoefficients dcBlocker;
    DirectFormIICoefficients lowCrossover;  // high-pass at the lower crossover frequency
    DirectFormIICoefficients highCrossover; // low-pass at the upper crossover frequency

    // Designs all three for a kernel running at kernelRate. The upper crossover is held
    // below the kernel's Nyquist frequency: beyond it the low-pass formula turns unstable.
    static BandFilterCoefficients design(double kernelRate, double lowFreqHz, double highFreqHz);
};

struct Bands {
    double low, mid, high;
};

class BandSplitter {
public:
    double blockDc(const DirectFormICoefficients& c, double x, double d)
    {
        const double y = c.b0 * x + c.b1 * dcX1 + c.b2 * dcX2 - c.a1 * dcY1 - c.a2 * dcY2 + d;
        dcY2 = dcY1;
        dcY1 = y;
        dcX2 = dcX1;
        dcX1 = x;
        return y;
    }

    Bands split(const BandFilterCoefficients& c, double y, double d)
    {
        const double highPassed = directFormII(c.lowCrossover, lowW1, lowW2, y, d);
        const double lowPassed = directFormII(c.highCrossover, highW1, highW2, y, d);
        const double high = y - lowPassed;
        return {y - highPassed, highPassed - high, high};
    }

    void clear() { *this = BandSplitter{}; }

private:
    static double directFormII(const DirectFormIICoefficients& c, double& w1, double& w2, double x,
                               double d)
    {
        const double w0 = x - c.a1 * w1 - c.a2 * w2 + d;
        const double y = c.b0 * (w0 + w2) + c.b1 * w1;
        w2 = w1;
        w1 = w0;
        return y;
    }

    double dcX1 = 0, dcX2 = 0, dcY1 = 0, dcY2 = 0;
    double lowW1 = 0, lowW2 = 0;
    double highW1 = 0, highW2 = 0;
};

} // namespace jrq
