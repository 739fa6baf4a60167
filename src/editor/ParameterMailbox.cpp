/*
 * Marks posted indices for collect() to take, storing the value before the mark; clear drops every
 * pending mark and leaves the stored values as they are.
 */
#include "editor/ParameterMailbox.h"

namespace jrq {

bool ParameterMailbox::post(int32_t index, float value)
{
    if (index < 0 || index >= kCapacity)
        return false;
    Slot& slot = slots[static_cast<size_t>(index)];
    slot.value.store(value, std::memory_order_relaxed);
    // Release after the value store pairs with collect's acquire exchange, so a mark it sees comes
    // with this value visible.
    slot.marked.store(true, std::memory_order_release);
    return true;
}

void ParameterMailbox::clear()
{
    for (Slot& slot : slots)
        slot.marked.store(false, std::memory_order_relaxed);
}

} // namespace jrq
