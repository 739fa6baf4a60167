// The detector's look-ahead window. The engine takes the maximum of the last
// attackSamples + 2 detector values from WindowMaximum; the plain model here keeps them
// the classic way, in a ring of L + 1 positions read attackSamples + 1 positions behind
// the write position, where each new value walks backwards over the smaller values before
// it. Both must give the same maximum for every sample.
#include "dsp/WindowMaximum.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace jrq {
namespace {

class BackwardWalkRing {
public:
    BackwardWalkRing(unsigned ringSize, unsigned attackSamples)
        : ring(ringSize, 0.0), size(ringSize), write(attackSamples + 1), read(0)
    {
    }

    double push(double p)
    {
        ring[write] = p;
        for (unsigned pos = before(write); pos != read && p > ring[pos]; pos = before(pos))
            ring[pos] = p;
        if (p > ring[read])
            ring[read] = p;
        const double maximum = ring[read];
        ring[read] = 0.0;
        write = (write + 1) % size;
        read = (read + 1) % size;
        return maximum;
    }

private:
    unsigned before(unsigned pos) const { return (pos + size - 1) % size; }

    std::vector<double> ring;
    unsigned size, write, read;
};

TEST(PimletLookAhead, WindowMaximumMatchesTheBackwardWalkRing)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> level(0.0, 1.0);
    std::bernoulli_distribution burst(0.02);
    const std::pair<unsigned, unsigned> shapes[] = {{64, 1},   {64, 3},  {64, 52},  {64, 62},
                                                    {128, 60}, {256, 9}, {256, 230}};
    for (const auto& [ringSize, attack] : shapes) {
        BackwardWalkRing model(ringSize, attack);
        WindowMaximum window;
        window.setLength(static_cast<int>(attack) + 2);
        for (int i = 0; i < 20000; ++i) {
            // Mostly quiet with rare peaks, so windows both with and without a peak occur.
            const double p = burst(random) ? 1.0 + level(random) : 0.01 * level(random);
            ASSERT_EQ(window.push(p), model.push(p))
                << "ring " << ringSize << ", attack " << attack << ", sample " << i;
        }
    }
}

} // namespace
} // namespace jrq
