// Fixed-size slots handed from one thread to another without locks or waiting: the
// pushing thread fills the slot that reserve() gives it, in place, and commits it; the
// popping thread reads the oldest committed slot and releases it. One thread pushes and
// one thread pops at a time (the pushing thread may change while nothing is pushed, as
// when a host suspends an effect on its user-interface thread). When every slot is taken,
// reserve() gives none and what would have gone there is dropped. Nothing allocates after
// construction.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <vector>

namespace jrq {

template <typename Slot> class SlotQueue {
public:
    // The capacity is rounded up to a power of two.
    explicit SlotQueue(std::size_t capacity) : slots(std::bit_ceil(std::max<std::size_t>(capacity, 1))) {}

    // The slot to fill next, the same one until it is committed; null when every slot is
    // taken.
    Slot* reserve()
    {
        const std::size_t w = written.load(std::memory_order_relaxed);
        if (w - read.load(std::memory_order_acquire) >= slots.size())
            return nullptr;
        return &slots[w & (slots.size() - 1)];
    }
    // Hands the reserved slot over.
    void commit() { written.store(written.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    // The oldest committed slot, or null; it stays valid until release().
    const Slot* oldest() const
    {
        const std::size_t r = read.load(std::memory_order_relaxed);
        if (r == written.load(std::memory_order_acquire))
            return nullptr;
        return &slots[r & (slots.size() - 1)];
    }
    void release() { read.store(read.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

private:
    std::vector<Slot> slots;
    // Running counts of the slots committed and released; positions are these modulo the size.
    std::atomic<std::size_t> written{0};
    std::atomic<std::size_t> read{0};
};

} // namespace jrq
