// The maximum of the last `length` values of a stream, in constant time per value and
// without data-dependent branches (van Herk / Gil-Werman): the stream is cut into blocks
// of `length` values; the window ending at position p of the current block is the tail of
// the previous block (from p + 1 on) and the head of the current one (up to p), so its
// maximum is max(suffix maximum of the previous block at p + 1, prefix maximum so far).
// The suffix maxima are formed once per block, one comparison per value.
//
// Values are levels (>= 0); the history before the first value, or after clear, is 0.
#pragma once

#include <array>
#include <cstddef>

namespace jrq {

class WindowMaximum {
public:
    static constexpr int kMaxLength = 1024;

    WindowMaximum() { clear(); }

    // A new window length (1..kMaxLength, clamped); the window then covers the last
    // `length` values already seen, so the maximum stays exact across the change.
    void setLength(int newLength);
    void clear();

    double push(double level)
    {
        const unsigned slot = historyPos;
        history[slot] = level;
        historyPos = (slot + 1) & kHistoryMask;
        block[static_cast<std::size_t>(position)] = level;
        prefix = position == 0 ? level : (prefix < level ? level : prefix);
        const double tail = suffix[static_cast<std::size_t>(position) + 1];
        const double maximum = tail < prefix ? prefix : tail;
        if (++position == length)
            closeBlock();
        return maximum;
    }

    int windowLength() const { return length; }

private:
    static constexpr unsigned kHistoryMask = kMaxLength - 1;

    void closeBlock();

    std::array<double, kMaxLength> block{};
    std::array<double, kMaxLength + 1> suffix{}; // suffix[length] is 0
    std::array<double, kMaxLength> history{};    // the last kMaxLength values, for setLength
    unsigned historyPos = 0;
    int length = 1;
    int position = 0;
    double prefix = 0.0;
};

} // namespace jrq
