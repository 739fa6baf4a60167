// What the band height of a banded picture (gui/core/BandedPictureFormat.h) costs and saves:
// for the largest pictures of Orvalon2's editor at 100 % and 200 %, the time to show one
// frame (the picture opened and the frame in the middle of the strip or grid drawn, which
// decodes the bands under it), the time to decode the whole picture, and the blob's size,
// for bands of 16 to 256 rows and for one band (the whole PNG). The pictures are drawn and
// encoded once, outside the timing.
#include "artwork/ArtworkCatalog.h"
#include "artwork/BandedPictureWriter.h"
#include "gui/cairo/CCairoDrawContext.h"
#include "gui/cairo/CPngDecoder.h"
#include "gui/cairo/CPngResourceTable.h"
#include "gui/core/CBandedPicture.h"
#include "gui/core/CBitmap.h"

#include <benchmark/benchmark.h>

#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace jrq;
using jrq::artwork::ArtworkCatalog;
using jrq::artwork::ArtworkPiece;
using jrq::artwork::BandedPictureWriter;
using jrq::artwork::Deliverable;

// The knob grid, a needle meter strip, a knob strip, the main page.
constexpr int32_t kPictures[] = {19009, 19003, 19010, 19000};

const ArtworkPiece& piece(int32_t id)
{
    static const std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(Deliverable::Orvalon2);
    for (const ArtworkPiece& candidate : pieces)
        if (candidate.id == id)
            return candidate;
    return pieces.front();
}

// Band height 0: one band, the whole picture.
const std::vector<uint8_t>& blob(int32_t id, int64_t percent, int64_t bandHeight)
{
    static std::map<std::tuple<int32_t, int64_t, int64_t>, std::vector<uint8_t>> blobs;
    auto& found = blobs[{id, percent, bandHeight}];
    if (found.empty()) {
        const double scale = static_cast<double>(percent) / 100;
        const artwork::Canvas canvas = ArtworkCatalog::render(piece(id), scale);
        const int rows = bandHeight > 0 ? static_cast<int>(bandHeight) : canvas.pixelHeight();
        found = BandedPictureWriter::encode(canvas, piece(id).geometry(scale), rows);
    }
    return found;
}

void label(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    state.counters["kB"] = static_cast<double>(bytes.size()) / 1000;
}

// Arguments: picture, percent, band height (0: whole).
void ShowOneFrame(benchmark::State& state)
{
    const int32_t id = kPictures[state.range(0)];
    const int32_t percent = static_cast<int32_t>(state.range(1));
    const std::vector<uint8_t>& bytes = blob(id, percent, state.range(2));
    const double scale = static_cast<double>(percent) / 100;
    const ArtworkPiece& shown = piece(id);
    const int frame = shown.frames / 2;
    const CPoint offset((frame / shown.rows()) * shown.frameWidth(),
                        (frame % shown.rows()) * shown.frameHeight());
    const CRect destination(0, 0, shown.frameWidth(), shown.frameHeight());

    CPngResourceTable table;
    table.addPicture(id, percent, bytes);
    CResourceProvider::install(&table);
    CairoSurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                          shown.scaledFrameWidth(scale) + 1,
                                                          shown.scaledFrameHeight(scale) + 1));
    CCairoDrawContext context(surface.get(), destination, scale);
    int64_t bands = 0;
    for (auto _ : state) {
        auto* bitmap = new CBitmap(id, scale);
        bitmap->draw(&context, destination, offset);
        if (const auto* picture = dynamic_cast<const CBandedPicture*>(bitmap->getPicture()))
            bands += picture->decodedBandCount();
        else
            state.SkipWithError("the blob does not open");
        bitmap->forget();
    }
    CResourceProvider::install(nullptr);
    label(state, bytes);
    state.counters["bands"] =
        benchmark::Counter(static_cast<double>(bands), benchmark::Counter::kAvgIterations);
}

void DecodeWholePicture(benchmark::State& state)
{
    const std::vector<uint8_t>& bytes =
        blob(kPictures[state.range(0)], state.range(1), state.range(2));
    for (auto _ : state) {
        const auto picture = CBandedPicture::open(bytes, &CPngDecoder::decode);
        CPixelImage image;
        if (!picture || !picture->decodeWhole(image)) {
            state.SkipWithError("the blob does not decode");
            break;
        }
        benchmark::DoNotOptimize(image.pixels.data());
    }
    label(state, bytes);
}

void bandHeights(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"picture", "percent", "rows"})
        ->ArgsProduct({{0, 1, 2, 3}, {100, 200}, {16, 32, 64, 128, 256, 0}})
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(ShowOneFrame)->Apply(bandHeights);
BENCHMARK(DecodeWholePicture)->Apply(bandHeights);

} // namespace

BENCHMARK_MAIN();
