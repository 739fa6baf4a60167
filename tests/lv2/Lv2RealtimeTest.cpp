// The plug-ins' run, as the audio thread calls it, allocates nothing, however the ports
// change between runs: every allocation of this process goes through the counting functions
// below, which count while a run is watched.
#include "Lv2Instance.h"
#include "../support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

std::atomic<bool> watching{false};
std::atomic<long> allocations{0};

void count()
{
    if (watching.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(size_t size)
{
    count();
    return __libc_malloc(size);
}

void* calloc(size_t n, size_t size)
{
    count();
    return __libc_calloc(n, size);
}

void* realloc(void* pointer, size_t size)
{
    count();
    return __libc_realloc(pointer, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** pointer, size_t alignment, size_t size)
{
    count();
    *pointer = __libc_memalign(alignment, size);
    return *pointer ? 0 : ENOMEM;
}

} // extern "C"

namespace jrq::lv2::test {
namespace {

constexpr const char* kUris[] = {"https://www.quvox-audio.com/plugins/jrq/orvalon2",
                                 "https://www.quvox-audio.com/plugins/jrq/orvalon",
                                 "https://www.quvox-audio.com/plugins/jrq/pimlet"};

// Where in its range each port goes at each step: the ends, between, and not a number.
constexpr float kSteps[] = {1.0f, 0.0f, 0.37f, 1.0f, 0.5f, NAN, 0.0f, 0.9f, 1.0f, 0.25f};

TEST(Lv2Realtime, RunAllocatesNothingWhileEveryPortChanges)
{
    // The counter must see what it is meant to see.
    watching = true;
    void* probe = std::malloc(16);
    watching = false;
    std::free(probe);
    ASSERT_EQ(allocations.exchange(0), 1);

    testing::SettingsSandbox sandbox;
    Lv2World world(JRQ_LV2_DIR);
    for (const char* uri : kUris) {
        SCOPED_TRACE(uri);
        const LilvPlugin* plugin = world.plugin(uri);
        ASSERT_NE(plugin, nullptr);
        Lv2Instance lv2(world, plugin, 48000.0);
        ASSERT_TRUE(lv2.ok());
        struct Port {
            float* buffer;
            float minimum;
            float maximum;
        };
        std::vector<Port> ports;
        const uint32_t count = lilv_plugin_get_num_ports(plugin);
        std::vector<float> minimum(count), maximum(count);
        lilv_plugin_get_port_ranges_float(plugin, minimum.data(), maximum.data(), nullptr);
        for (uint32_t p = 5; p < count; ++p) {
            const LilvPort* port = lilv_plugin_get_port_by_index(plugin, p);
            ports.push_back({lv2.control(lilv_node_as_string(lilv_port_get_symbol(plugin, port))),
                             minimum[p], maximum[p]});
        }
        lv2.restart();
        for (float step : kSteps) {
            for (const Port& port : ports)
                *port.buffer = port.minimum + step * (port.maximum - port.minimum);
            watching = true;
            lv2.run(256);
            watching = false;
            EXPECT_EQ(allocations.exchange(0), 0) << "at step " << step;
        }
    }
}

} // namespace
} // namespace jrq::lv2::test
