// The normalised value of every Orvalon parameter, shared between the threads that set
// parameters and the thread that processes audio.
//
// A change is published at once (so getParameter, display texts, the bank and the editor
// see it immediately) and marked pending; the processing thread takes the pending marks at
// the start of its next chunk and derives its internal values from them. Nothing here
// blocks: each value and the set of marks is one atomic word.
#pragma once

#include "engines/orvalon/OrvalonParam.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace jrq {

class OrvalonParameterValues {
public:
    using ChangeSet = uint64_t;
    static_assert(kOrvalonParamCount <= 64, "one pending bit per parameter");

    static constexpr ChangeSet bit(OrvalonParam param) { return ChangeSet{1} << slotOf(param); }
    static constexpr ChangeSet kEverything = (ChangeSet{1} << kOrvalonParamCount) - 1;

    float get(OrvalonParam param) const
    {
        return values[slotOf(param)].load(std::memory_order_relaxed);
    }

    // Stores the value and marks it for the processing thread.
    void set(OrvalonParam param, float value)
    {
        values[slotOf(param)].store(value, std::memory_order_relaxed);
        markChanged(bit(param));
    }

    // Stores the value without asking for any recomputation.
    void store(OrvalonParam param, float value)
    {
        values[slotOf(param)].store(value, std::memory_order_relaxed);
    }

    void markChanged(ChangeSet changes) { pending.fetch_or(changes, std::memory_order_release); }

    // The marks set since the last call, cleared in the same step.
    ChangeSet takeChanges() { return pending.exchange(0, std::memory_order_acquire); }

private:
    std::array<std::atomic<float>, kOrvalonParamCount> values{};
    std::atomic<ChangeSet> pending{0};
};

} // namespace jrq
