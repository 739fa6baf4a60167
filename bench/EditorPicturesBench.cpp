// What an editor's pictures cost when it opens: every bitmap of a deliverable's editor
// created at a scale and one frame of each drawn at that scale (the page pictures whole),
// as the first view does, from the pictures its modules carry (the banded pictures in the
// generator's folder, held in memory as the module holds them). At 100 % the same with the
// whole PNGs, as the modules carried them before, for comparison. The editor itself (its
// views, text and meters) is not drawn here: bench/OrvalonEditorBench.cpp has that.
#include "artwork/ArtworkCatalog.h"
#include "gui/cairo/CCairoDrawContext.h"
#include "gui/cairo/CPngResourceTable.h"
#include "gui/core/CBandedPicture.h"
#include "gui/core/CBitmap.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace jrq;
using jrq::artwork::ArtworkCatalog;
using jrq::artwork::ArtworkPiece;
using jrq::artwork::Deliverable;

constexpr Deliverable kDeliverables[] = {Deliverable::Orvalon2, Deliverable::Orvalon1,
                                         Deliverable::Pimlet};

std::vector<uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The files of one deliverable at one scale, and a table over them: the banded pictures, or
// (banded false) the 100 % PNGs.
struct Pictures {
    std::map<std::string, std::vector<uint8_t>> files;
    CPngResourceTable table;

    Pictures(const std::vector<ArtworkPiece>& pieces, Deliverable deliverable, int32_t percent,
             bool banded)
    {
        const std::filesystem::path folder =
            std::filesystem::path(JRQ_ARTWORK_DIR) / ArtworkCatalog::name(deliverable);
        for (const ArtworkPiece& piece : pieces) {
            const std::string name =
                banded ? piece.bandedFileName(percent / 100.0) : piece.fileName();
            const std::vector<uint8_t>& bytes = files[name] = readFile(folder / name);
            if (piece.name && banded)
                table.addPicture(piece.name, percent, bytes);
            else if (piece.name)
                table.addImage(piece.name, bytes);
            else if (banded)
                table.addPicture(piece.id, percent, bytes);
            else
                table.addImage(piece.id, bytes);
        }
    }
};

// Arguments: the deliverable's index, the scale in percent, and 1 for the banded pictures or
// 0 for the whole PNGs (100 % only).
void LoadAndDrawOneFrameOfEach(benchmark::State& state)
{
    const Deliverable deliverable = kDeliverables[state.range(0)];
    const int32_t percent = static_cast<int32_t>(state.range(1));
    const bool banded = state.range(2) != 0;
    const double scale = percent / 100.0;
    state.SetLabel(std::string(ArtworkCatalog::name(deliverable)) +
                   (banded ? " banded" : " whole PNG"));
    const std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(deliverable);
    Pictures pictures(pieces, deliverable, percent, banded);
    CResourceProvider::install(&pictures.table);
    CairoSurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * 460, 2 * 460));
    CCairoDrawContext context(surface.get(), CRect(0, 0, 460, 460), scale);
    int64_t bands = 0;
    for (auto _ : state) {
        std::vector<CBitmap*> bitmaps;
        for (const ArtworkPiece& piece : pieces) {
            bitmaps.push_back(piece.name ? new CBitmap(piece.name, scale)
                                         : new CBitmap(piece.id, scale));
            const int frame = piece.frames / 2;
            const CPoint offset((frame / piece.rows()) * piece.frameWidth(),
                                (frame % piece.rows()) * piece.frameHeight());
            bitmaps.back()->draw(&context, CRect(0, 0, piece.frameWidth(), piece.frameHeight()),
                                 offset);
        }
        for (CBitmap* bitmap : bitmaps) {
            if (!bitmap->isLoaded())
                state.SkipWithError("a picture is missing");
            if (const auto* picture = dynamic_cast<const CBandedPicture*>(bitmap->getPicture()))
                bands += picture->decodedBandCount();
            bitmap->forget();
        }
    }
    CResourceProvider::install(nullptr);
    state.counters["bands"] =
        benchmark::Counter(static_cast<double>(bands), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LoadAndDrawOneFrameOfEach)
    ->ArgNames({"deliverable", "percent", "banded"})
    ->ArgsProduct({{0, 1, 2}, {100, 200}, {1}})
    ->Args({0, 100, 0})
    ->Args({1, 100, 0})
    ->Args({2, 100, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
