// What the Pimlet editor costs on the user-interface thread, with the pictures its module
// embeds: opening it with its first full paint, and one idle while both needle meters move
// (levels swinging at every idle, an over on every other one, so needles and lamps repaint).
#include "PimletEditorFixture.h"

#include <benchmark/benchmark.h>

namespace {

using jrq::testing::PimletEditorFixture;

void PimletEditorOpenAndFirstDraw(benchmark::State& state)
{
    PimletEditorFixture fixture;
    for (auto _ : state) {
        if (!fixture.open())
            state.SkipWithError("the editor did not open");
        state.PauseTiming();
        fixture.close();
        state.ResumeTiming();
    }
}
BENCHMARK(PimletEditorOpenAndFirstDraw)->Unit(benchmark::kMillisecond);

void PimletEditorIdleWithMovingNeedles(benchmark::State& state)
{
    PimletEditorFixture fixture;
    if (!fixture.open())
        state.SkipWithError("the editor did not open");
    unsigned tick = 0;
    for (auto _ : state) {
        ++tick;
        fixture.readouts->levels = {{(tick & 1) ? 0.3f : 1.2f, (tick & 1) ? 1.1f : 0.4f}};
        fixture.readouts->overs[tick & 1] = (tick & 2) != 0;
        fixture.idle();
    }
}
BENCHMARK(PimletEditorIdleWithMovingNeedles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
