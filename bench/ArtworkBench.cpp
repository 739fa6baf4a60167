// What drawing every picture of a deliverable's editor costs at 100 % and at 200 %: the
// figure that decides between drawing the scaled pictures at build time (and carrying them
// in the module) and drawing them when the editor opens at a larger scale. Drawing only;
// PNG encoding is a build-time cost that an editor drawing its own pictures would not pay.
#include "artwork/ArtworkCatalog.h"

#include <benchmark/benchmark.h>

namespace {

using jrq::artwork::ArtworkCatalog;
using jrq::artwork::ArtworkPiece;
using jrq::artwork::Deliverable;

constexpr Deliverable kDeliverables[] = {Deliverable::Orvalon2, Deliverable::Orvalon1,
                                         Deliverable::Pimlet};

// Arguments: the deliverable's index and the scale in percent.
void DrawEveryPicture(benchmark::State& state)
{
    const Deliverable deliverable = kDeliverables[state.range(0)];
    const double scale = static_cast<double>(state.range(1)) / 100;
    state.SetLabel(ArtworkCatalog::name(deliverable));
    const std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(deliverable);
    int64_t pixels = 0;
    for (auto _ : state)
        for (const ArtworkPiece& piece : pieces) {
            const auto canvas = ArtworkCatalog::render(piece, scale);
            pixels += int64_t{canvas.pixelWidth()} * canvas.pixelHeight();
            benchmark::DoNotOptimize(canvas.surface());
        }
    state.counters["pixels/s"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(DrawEveryPicture)
    ->ArgNames({"deliverable", "percent"})
    ->ArgsProduct({{0, 1, 2}, {100, 200}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
