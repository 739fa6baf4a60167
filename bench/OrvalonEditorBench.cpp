// What the Orvalon editor costs on the user-interface thread, both versions, with the
// pictures its modules embed: opening it with its first full paint, and one idle while
// both level meters move and the over lamps light and fade. The editor runs on a real
// Orvalon through the dispatcher, in a window that is a cairo image.
#include "OrvalonEditorFixture.h"

#include <benchmark/benchmark.h>

namespace {

using namespace jrq::testing;

const OrvalonEdition& editionOf(const benchmark::State& state)
{
    return state.range(0) == 2 ? orvalon2Edition() : orvalon1Edition();
}

void OrvalonEditorOpenAndFirstDraw(benchmark::State& state)
{
    OrvalonEditorFixture editor(editionOf(state));
    for (auto _ : state) {
        if (!editor.open())
            state.SkipWithError("the editor did not open");
        state.PauseTiming();
        editor.close();
        state.ResumeTiming();
    }
}
BENCHMARK(OrvalonEditorOpenAndFirstDraw)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void OrvalonEditorIdleWithMovingMeters(benchmark::State& state)
{
    OrvalonEditorFixture editor(editionOf(state));
    if (!editor.open())
        state.SkipWithError("the editor did not open");
    unsigned tick = 0;
    for (auto _ : state) {
        // Levels swing across most of the scale at every idle; an over every fourth.
        ++tick;
        editor.readouts->levels = (tick & 1) ? std::pair{0.3f, 1.2f} : std::pair{1.1f, 0.4f};
        editor.readouts->overs[0] = editor.readouts->overs[1] = (tick & 3) == 0;
        editor.idle();
    }
    state.counters["paints"] = static_cast<double>(ImageWindow::last->paints);
}
BENCHMARK(OrvalonEditorIdleWithMovingMeters)->Arg(2)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
