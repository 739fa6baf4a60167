// An open editor on a busy effect: one thread processes audio, two automate every
// parameter (the editor's own tags included), and a fourth is the user-interface thread,
// idling the open editor with its meters, lamps and read-out. Built with ThreadSanitizer,
// the run must produce no report; in any build the output stays finite and the controls
// end up showing the effect's values.
#include "../support/ConcurrentRun.h"
#include "../support/SettingsSandbox.h"
#include "TestLayout.h"
#include "editor/EffectReadouts.h"
#include "editor/OrvalonEditor.h"
#include "engines/orvalon/Orvalon.h"
#include "gui/core/CControl.h"
#include "gui/core/CFrame.h"
#include "gui/core/IPlatformFrame.h"

#include <gtest/gtest.h>

namespace jrq::testing {
namespace {

// A window that only counts the repaints the frame asks for.
struct CountingWindow : IPlatformFrame {
    void invalidRect(const CRect&) override { ++invalidations; }
    long invalidations = 0;
    static std::unique_ptr<IPlatformFrame> make(CFrame&, void*)
    {
        return std::make_unique<CountingWindow>();
    }
};

int parentWindow;

TEST(EditorConcurrency, AnOpenEditorIdlesWhileTheEffectIsAutomatedAndProcessing)
{
    SettingsSandbox sandbox;
    CFrame::setPlatformFrameFactory(&CountingWindow::make);
    Orvalon effect(&quietHost, kOrvalonVersion2);
    auto* editor = new OrvalonEditor(&effect, test_layout::kLayout,
                                     std::make_unique<EngineReadouts<Orvalon>>(effect));
    effect.setSampleRate(44100.0f);
    effect.resume();

    // The user-interface thread opens, idles and closes the editor.
    std::atomic<bool> opened{false};
    std::atomic<long> idles{0};
    const ConcurrentRun run = runConcurrently(
        effect, test_layout::kSelectorTag, 1.0f,
        [&] {
            if (!opened.exchange(true)) {
                ASSERT_TRUE(editor->open(&parentWindow));
            }
            editor->idle();
            ++idles;
        },
        std::chrono::seconds(2));

    EXPECT_TRUE(run.outputFinite);
    EXPECT_GT(run.blocksProcessed, 10);
    EXPECT_GT(idles.load(), 10);
    // A report from a thread other than the editor's waits for the next idle, which brings
    // the knob to the effect's value.
    effect.setParameter(test_layout::kKnee, 0.375f);
    editor->idle();
    ASSERT_NE(editor->controlWithTag(test_layout::kKnee), nullptr);
    EXPECT_EQ(editor->controlWithTag(test_layout::kKnee)->getValue(), 0.375f);
    editor->close();
    CFrame::setPlatformFrameFactory(nullptr);
}

} // namespace
} // namespace jrq::testing
