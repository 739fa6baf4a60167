#include "dsp/WindowMaximum.h"

#include <algorithm>

namespace jrq {

void WindowMaximum::clear()
{
    block.fill(0.0);
    suffix.fill(0.0);
    history.fill(0.0);
    historyPos = 0;
    position = 0;
    prefix = 0.0;
}

// suffix[j] = max(block[j], suffix[j + 1]), from the end of the block. One comparison
// after another would make a chain as long as the block; in groups of four, each group
// forms its own suffix maxima first, which do not wait on the group after it, and one
// comparison each joins them to the maximum after the group, so the chain from group to
// group is one comparison long. Levels are finite, and std::max keeps its first argument
// on a tie, so every suffix maximum is the same value, zero's sign included.
void WindowMaximum::closeBlock()
{
    const auto n = static_cast<std::size_t>(length);
    suffix[n] = 0.0;
    std::size_t j = n;
    for (; j % 4 != 0; --j)
        suffix[j - 1] = std::max(block[j - 1], suffix[j]);
    for (; j > 0; j -= 4) {
        const double after = suffix[j];
        const double own3 = block[j - 1];
        const double own2 = std::max(block[j - 2], own3);
        const double own1 = std::max(block[j - 3], own2);
        const double own0 = std::max(block[j - 4], own1);
        suffix[j - 1] = std::max(own3, after);
        suffix[j - 2] = std::max(own2, after);
        suffix[j - 3] = std::max(own1, after);
        suffix[j - 4] = std::max(own0, after);
    }
    position = 0;
}

void WindowMaximum::setLength(int newLength)
{
    newLength = std::clamp(newLength, 1, kMaxLength);
    if (newLength == length)
        return;
    length = newLength;
    // The last `length` values become the previous block; a new block starts.
    for (int j = 0; j < length; ++j)
        block[static_cast<std::size_t>(j)] =
            history[(historyPos - static_cast<unsigned>(length) + static_cast<unsigned>(j)) &
                    kHistoryMask];
    closeBlock();
}

} // namespace jrq
