// One thread processes audio while two others automate every parameter (Process and
// Speed included) and a third reads what an editor and a host read: meters, over flags,
// display texts, parameter values and the state chunk. Built with ThreadSanitizer, the run
// must produce no report; in any build the output must stay finite.
#include "../support/ConcurrentRun.h"
#include "../support/EngineChecks.h"
#include "../support/SettingsSandbox.h"
#include "engines/pimlet/Pimlet.h"

#include <gtest/gtest.h>

namespace jrq::testing {
namespace {

TEST(PimletConcurrency, AutomationMeteringAndProcessingRunTogether)
{
    SettingsSandbox sandbox;
    Pimlet effect(&quietHost);
    effect.setSampleRate(44100.0f);
    effect.resume();
    effect.setMeteringActive(true);

    constexpr int32_t lastIndex = 30; // past the preferences, up to indices that mean nothing
    const ConcurrentRun run = runConcurrently(
        effect, lastIndex, 1.2f,
        [&] {
            readAsAnEditorDoes(effect, lastIndex);
            vst2::VstSpeakerArrangement stereo{};
            stereo.numChannels = 2;
            effect.setSpeakerArrangement(&stereo, &stereo);
        },
        std::chrono::seconds(2));

    EXPECT_TRUE(run.outputFinite);
    EXPECT_GT(run.blocksProcessed, 10);
}

} // namespace
} // namespace jrq::testing
