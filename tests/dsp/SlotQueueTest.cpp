// The slot queue between the processing thread and the editor's: order, a full queue, and
// slots reused round the ring.
#include "dsp/SlotQueue.h"

#include <gtest/gtest.h>

namespace jrq {
namespace {

TEST(SlotQueue, SlotsComeOutInOrderAndAFullQueueReservesNone)
{
    SlotQueue<int> queue(3); // rounded up to 4
    for (int value = 0; value < 4; ++value) {
        int* slot = queue.reserve();
        ASSERT_NE(slot, nullptr) << value;
        EXPECT_EQ(queue.reserve(), slot) << "the same slot until it is committed";
        *slot = value;
        queue.commit();
    }
    EXPECT_EQ(queue.reserve(), nullptr);
    for (int value = 0; value < 4; ++value) {
        const int* slot = queue.oldest();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(*slot, value);
        queue.release();
    }
    EXPECT_EQ(queue.oldest(), nullptr);
}

TEST(SlotQueue, SlotsAreReusedRoundTheRing)
{
    SlotQueue<int> queue(4);
    int next = 0;
    int expected = 0;
    // Pushing three and taking two at a time walks the positions round the ring many times.
    for (int round = 0; round < 100; ++round) {
        for (int k = 0; k < 3; ++k) {
            if (int* slot = queue.reserve()) {
                *slot = next++;
                queue.commit();
            }
        }
        for (int k = 0; k < 2; ++k) {
            const int* slot = queue.oldest();
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(*slot, expected++);
            queue.release();
        }
    }
    // Every value pushed came out in order; the pushes that found the queue full are missing
    // from the end only.
    while (const int* slot = queue.oldest()) {
        EXPECT_EQ(*slot, expected++);
        queue.release();
    }
    EXPECT_EQ(expected, next);
}

} // namespace
} // namespace jrq
