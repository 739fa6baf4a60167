// What the editor costs on the user-interface thread: opening it with its first full
// paint, and one idle while both level meters move (the meters read, set and repainted,
// the over lamps lit and fading). The editor runs on a real Orvalon (version 2) with the
// tests' small layout (argument 0) or the Orvalon2 layout (argument 1), in a window that is
// a cairo image, with solid pictures of each layout's sizes.
#include "HeadlessWindow.h"
#include "TestLayout.h"
#include "editor/EffectReadouts.h"
#include "layout/orvalon/OrvalonLayouts.h"
#include "editor/OrvalonEditor.h"
#include "engines/orvalon/Orvalon.h"
#include "gui/core/CFrame.h"
#include "host/QuietHost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace jrq;
using jrq::testing::ImageWindow;
using jrq::testing::LayoutPictures;
namespace test_layout = jrq::testing::test_layout;

int parentWindow;

// The engine's readouts with meters that swing between two levels at every read, and an
// over on every other idle.
class SwingingMeters : public EffectReadouts {
public:
    explicit SwingingMeters(Orvalon& effect) : engine(effect) {}
    float displayValue(int32_t index) override { return engine.displayValue(index); }
    float latencyMs() override { return engine.latencyMs(); }
    float latencySamples() override { return engine.latencySamples(); }
    void updateMeters() override { engine.updateMeters(); }
    float meterLeft() override { return (++reads & 1) ? 0.3f : 1.2f; }
    float meterRight() override { return (reads & 1) ? 1.1f : 0.4f; }
    bool takeOverLeft() override { return (reads & 2) != 0; }
    bool takeOverRight() override { return (reads & 2) == 0; }
    void setMeteringActive(bool active) override { engine.setMeteringActive(active); }

private:
    Orvalon& engine;
    unsigned reads = 0;
};

const layout::EditorLayout& layoutOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? test_layout::kLayout : layout::kOrvalon2Layout;
}

struct EditorBench {
    explicit EditorBench(const layout::EditorLayout& editorLayout) : pictures(editorLayout)
    {
        // Keep the benchmark's preferences out of the user's own settings.
        const auto settings = std::filesystem::temp_directory_path() / "jrq-bench-settings";
        setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
        CFrame::setPlatformFrameFactory(&ImageWindow::make);
        effect = std::make_unique<Orvalon>(&host::quietHost, kOrvalonVersion2);
        editor = new OrvalonEditor(effect.get(), editorLayout,
                                   std::make_unique<SwingingMeters>(*effect));
    }
    ~EditorBench()
    {
        effect.reset(); // deletes the editor
        CFrame::setPlatformFrameFactory(nullptr);
    }
    bool openAndPaint()
    {
        if (!editor->open(&parentWindow))
            return false;
        editor->getFrame()->invalid(); // the host's first expose
        editor->idle();
        return true;
    }

    LayoutPictures pictures;
    std::unique_ptr<Orvalon> effect;
    OrvalonEditor* editor;
};

void EditorOpenAndFirstDraw(benchmark::State& state)
{
    EditorBench bench(layoutOf(state));
    for (auto _ : state) {
        if (!bench.openAndPaint())
            state.SkipWithError("the editor did not open");
        state.PauseTiming();
        bench.editor->close();
        state.ResumeTiming();
    }
}
BENCHMARK(EditorOpenAndFirstDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void EditorIdleWithMovingMeters(benchmark::State& state)
{
    EditorBench bench(layoutOf(state));
    if (!bench.openAndPaint())
        state.SkipWithError("the editor did not open");
    long paints = 0;
    for (auto _ : state) {
        bench.editor->idle();
        ++paints;
    }
    state.counters["paints"] = static_cast<double>(ImageWindow::last->paints);
    benchmark::DoNotOptimize(paints);
}
BENCHMARK(EditorIdleWithMovingMeters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
