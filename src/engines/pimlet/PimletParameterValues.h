// The normalised value of every Pimlet parameter the engine keeps, shared between the
// threads that set parameters and the thread that processes audio.
//
// A change is published at once (getParameter, display texts, the bank and the editor see
// it immediately) and marked pending; the processing thread takes the marks at the start
// of its next chunk, or at suspend and resume, and derives its internal values from them.
// Nothing here blocks: each value and the set of marks is one atomic word.
#pragma once

#include "engines/pimlet/PimletParam.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace jrq {

class PimletParameterValues {
public:
    using ChangeSet = uint32_t;
    static_assert(pimlet::kNumSlots <= 32, "one pending bit per index");

    static constexpr ChangeSet bit(int32_t index) { return ChangeSet{1} << index; }
    static constexpr ChangeSet kEverything = (ChangeSet{1} << pimlet::kNumSlots) - 1;

    static constexpr bool contains(int32_t index)
    {
        return index >= 0 && index < pimlet::kNumSlots;
    }

    // 0 for an index outside 0..28.
    float get(int32_t index) const
    {
        return contains(index)
                   ? values[static_cast<std::size_t>(index)].load(std::memory_order_relaxed)
                   : 0.0f;
    }

    // Stores the value and marks it for the processing thread.
    void set(int32_t index, float value)
    {
        if (!contains(index))
            return;
        values[static_cast<std::size_t>(index)].store(value, std::memory_order_relaxed);
        markChanged(bit(index));
    }

    void markChanged(ChangeSet changes) { pending.fetch_or(changes, std::memory_order_release); }

    // The marks set since the last call, cleared in the same step.
    ChangeSet takeChanges() { return pending.exchange(0, std::memory_order_acquire); }

private:
    std::array<std::atomic<float>, pimlet::kNumSlots> values{};
    std::atomic<ChangeSet> pending{0};
};

} // namespace jrq
