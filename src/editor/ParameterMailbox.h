// Parameter changes reported to the editor from threads other than its own: each index is
// only marked (with the value it came with), and the editor's next idle takes the marks and
// updates the controls. Lock-free: one atomic flag and one atomic value per index.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace jrq {

class ParameterMailbox {
public:
    static constexpr int32_t kCapacity = 128;

    // False for an index the mailbox cannot hold.
    bool post(int32_t index, float value);

    // Calls take(index, value) for every marked index, lowest first, clearing each mark.
    template <typename Take> void collect(Take&& take)
    {
        for (int32_t index = 0; index < kCapacity; ++index) {
            Slot& slot = slots[static_cast<size_t>(index)];
            if (slot.marked.exchange(false, std::memory_order_acquire))
                take(index, slot.value.load(std::memory_order_relaxed));
        }
    }

    void clear();

private:
    struct Slot {
        std::atomic<bool> marked{false};
        std::atomic<float> value{0.0f};
    };
    std::array<Slot, kCapacity> slots;
};

} // namespace jrq
