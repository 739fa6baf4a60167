// One thread processes audio while two others automate every parameter (the structural
// ones included) and a third reads what an editor and a host read: meters, over flags,
// display texts, parameter values and the state chunk. Built with ThreadSanitizer, the
// run must produce no report; in any build the output must stay finite.
#include "../support/ConcurrentRun.h"
#include "../support/EngineChecks.h"
#include "../support/SettingsSandbox.h"
#include "engines/orvalon/Orvalon.h"

#include <gtest/gtest.h>

#include <string>

namespace jrq::testing {
namespace {

class OrvalonConcurrency : public ::testing::TestWithParam<const OrvalonVersion*> {};

TEST_P(OrvalonConcurrency, AutomationMeteringAndProcessingRunTogether)
{
    SettingsSandbox sandbox;
    const OrvalonVersion& version = *GetParam();
    // Every index either version gives a meaning, the editor's selector the furthest out.
    const int32_t lastIndex = version.indexOf(OrvalonParam::ChannelSelector);
    Orvalon effect(&quietHost, version);
    effect.setSampleRate(44100.0f);
    effect.resume();
    effect.setMeteringActive(true);

    const ConcurrentRun run = runConcurrently(
        effect, lastIndex, 1.0f, [&] { readAsAnEditorDoes(effect, lastIndex); },
        std::chrono::seconds(2));

    EXPECT_TRUE(run.outputFinite);
    EXPECT_GT(run.blocksProcessed, 10);
}

std::string versionName(const ::testing::TestParamInfo<const OrvalonVersion*>& param)
{
    return param.param == &kOrvalonVersion1 ? "Version1" : "Version2";
}

INSTANTIATE_TEST_SUITE_P(BothVersions, OrvalonConcurrency,
                         ::testing::Values(&kOrvalonVersion2, &kOrvalonVersion1), versionName);

} // namespace
} // namespace jrq::testing
