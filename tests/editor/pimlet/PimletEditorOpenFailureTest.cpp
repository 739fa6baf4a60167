// Open when an object cannot be created: a needle meter, the bitmap of a meter or a
// settings knob stops the open, which answers false and leaves nothing behind; any other
// control is only left out. Allocation failures are injected by size: this executable's
// operator new throws std::bad_alloc for the armed size while a test holds it armed.
#include "PimletEditorFixture.h"

#include "editor/controls/CAnimKnob2.h"
#include "editor/controls/CMyVerticalSwitch.h"
#include "editor/controls/COldVuMeter.h"
#include "gui/core/CBitmap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> failingSize{0};
std::atomic<int> failuresLeft{0};
std::atomic<int> failures{0};

} // namespace

void* operator new(std::size_t size)
{
    if (size != 0 && size == failingSize.load(std::memory_order_relaxed) &&
        failuresLeft.fetch_sub(1, std::memory_order_relaxed) > 0) {
        failures.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace jrq::testing {
namespace {

// Objects of one size cannot be made while this lives (at most `times` of them: other
// classes may share the size).
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t size, int times = 1 << 30)
    {
        failures = 0;
        failuresLeft = times;
        failingSize = size;
    }
    ~FailingAllocations() { failingSize = 0; }
    int count() const { return failures.load(); }
};

TEST(PimletEditorOpen, FailsWithoutANeedleMeterABitmapOrASettingsKnob)
{
    const struct {
        const char* what;
        std::size_t size;
    } rows[] = {
        {"needle meter", sizeof(COldVuMeter)},
        {"bitmaps (the meters' face, bezel and lamp among them)", sizeof(CBitmap)},
        {"settings knob", sizeof(CAnimKnob2)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PimletEditorFixture fixture;
        {
            FailingAllocations failing(row.size);
            EXPECT_FALSE(fixture.open());
            EXPECT_GT(failing.count(), 0);
        }
        EXPECT_EQ(fixture.editor().getFrame(), nullptr);
        // Once the objects can be made again, the editor opens as usual.
        EXPECT_TRUE(fixture.open());
        EXPECT_NE(fixture.editor().getControls().needleMeters[1], nullptr);
    }
}

TEST(PimletEditorOpen, LeavesOutASwitchThatCannotBeMade)
{
    PimletEditorFixture fixture;
    {
        // The first object of its size that open makes is the Meters switch.
        FailingAllocations failing(sizeof(CMyVerticalSwitch), 1);
        ASSERT_TRUE(fixture.open());
        EXPECT_EQ(failing.count(), 1);
    }
    EXPECT_EQ(fixture.control(pimlet::Meters), nullptr);
    ASSERT_NE(fixture.control(pimlet::Drive), nullptr);
    // A report for the missing switch reaches no control and harms nothing.
    fixture.effect->setParameter(pimlet::Meters, 1.0f);
    fixture.idle();
}

} // namespace
} // namespace jrq::testing
