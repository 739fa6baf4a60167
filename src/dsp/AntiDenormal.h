// A constant magnitude of 1e-16 with alternating sign, added to inputs and recursions.
// It keeps every recursive state far above the denormal range when the signal falls
// silent, without a flush-to-zero mode, and being far below any audible level and
// alternating it adds no DC.
#pragma once

namespace jrq {

class AntiDenormal {
public:
    // Flips the sign, then returns the offset: -1e-16 first, then +1e-16, and so on.
    double next()
    {
        value = -value;
        return value;
    }

    // The offset that the last next() returned (+1e-16 after a reset).
    double current() const { return value; }

    void reset() { value = kMagnitude; }

    static constexpr double kMagnitude = 1e-16;

private:
    double value = kMagnitude;
};

} // namespace jrq
