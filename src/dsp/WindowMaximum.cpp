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

void WindowMaximum::closeBlock()
{
    const auto n = static_cast<std::size_t>(length);
    suffix[n] = 0.0;
    for (std::size_t j = n; j-- > 0;)
        suffix[j] = std::max(block[j], suffix[j + 1]);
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
