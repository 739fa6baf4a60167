// Two halves of one test that the per-user settings outlive the process that wrote them and
// reach a later instance in another process, which may be another build of the plug-ins
// (the 32-bit and the 64-bit Windows builds share one registry key).
//
//   shared_settings_tool write <file>   clears JRQ Orvalon2's stored settings, sets random
//                                       meter preferences, stores memory A and the default
//                                       preset from random programs through the preset
//                                       operations, closes the effect (which stores the
//                                       meter preferences) and writes what a later instance
//                                       must see into <file>
//   shared_settings_tool check <file>   a new effect must start with the default preset and
//                                       the meter preferences, and recall memory A, as
//                                       <file> lists them; clears the stored settings
//
// Exit status 0 when the step succeeded, 1 with the differences on standard error.
#include "../support/RecordingHost.h"
#include "../support/SettingsSandbox.h"
#include "engines/orvalon/Orvalon.h"
#include "presets/MeterPreferences.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using jrq::MeterPreferences;
using jrq::Orvalon;
using jrq::testing::RecordingHost;
using jrq::testing::SettingsSandbox;

const jrq::OrvalonVersion& kVersion = jrq::kOrvalonVersion2;
const char* const kKeyPath = "SOFTWARE\\Quvox\\Orvalon20";

// One parameter value a later instance must show, and in which situation.
struct Expectation {
    std::string when; // "start" (a new instance) or "memoA" (after recalling memory A)
    int32_t index = 0;
    float value = 0.0f;
};

// Sets every program parameter to a random value and lists what the effect then holds.
void randomiseProgram(Orvalon& effect, std::mt19937& random, const char* when,
                      std::vector<Expectation>& expected)
{
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (int32_t index = 0; index < kVersion.numParams; ++index) {
        if (effect.isBankWideParameter(index))
            continue;
        effect.setParameter(index, value(random));
        expected.push_back({when, index, effect.getParameter(index)});
    }
}

int write(const char* path)
{
    SettingsSandbox::clearKeys({kKeyPath});
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    std::vector<Expectation> expected;
    {
        RecordingHost host;
        Orvalon effect(&RecordingHost::callback, kVersion);
        // The meter preferences first, so that every stored record carries them too.
        for (int slot = 0; slot < MeterPreferences::kCount; ++slot) {
            const int32_t index = MeterPreferences::parameterIndex(slot, kVersion.numParams);
            effect.setParameter(index, value(random));
            expected.push_back({"start", index, effect.getParameter(index)});
        }
        randomiseProgram(effect, random, "memoA", expected);
        effect.presetOperations().storeMemoA();
        randomiseProgram(effect, random, "start", expected);
        effect.presetOperations().storeDefaultPreset();
    }
    std::ofstream file(path);
    for (const Expectation& e : expected) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %d %.9g\n", e.when.c_str(), e.index, e.value);
        file << line;
    }
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

std::vector<Expectation> readExpectations(const char* path)
{
    std::vector<Expectation> expected;
    std::ifstream file(path);
    Expectation e;
    while (file >> e.when >> e.index >> e.value)
        expected.push_back(e);
    return expected;
}

// Compares the effect's parameters with the expectations for one situation; returns the
// number of differences, each reported.
int compare(Orvalon& effect, const std::vector<Expectation>& expected, const std::string& when)
{
    int differences = 0;
    for (const Expectation& e : expected) {
        if (e.when != when)
            continue;
        const float actual = effect.getParameter(e.index);
        if (actual != e.value) {
            std::fprintf(stderr, "%s: parameter %d is %.9g, stored %.9g\n", when.c_str(), e.index,
                         actual, e.value);
            ++differences;
        }
    }
    return differences;
}

int check(const char* path)
{
    const std::vector<Expectation> expected = readExpectations(path);
    const int programParams =
        kVersion.numParams - static_cast<int>(kVersion.bankWideParameters.size());
    if (expected.size() != static_cast<std::size_t>(MeterPreferences::kCount + 2 * programParams)) {
        std::fprintf(stderr, "%s lists %zu values, expected %d\n", path, expected.size(),
                     MeterPreferences::kCount + 2 * programParams);
        return 1;
    }
    int differences = 0;
    {
        RecordingHost host;
        Orvalon effect(&RecordingHost::callback, kVersion);
        differences += compare(effect, expected, "start");
        effect.presetOperations().recallMemoA();
        differences += compare(effect, expected, "memoA");
    }
    SettingsSandbox::clearKeys({kKeyPath});
    if (differences == 0)
        std::printf("memory A, the default preset and %d meter preferences read back\n",
                    MeterPreferences::kCount);
    return differences == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0)) {
        std::fprintf(stderr, "usage: shared_settings_tool write|check <file>\n");
        return 2;
    }
    return std::strcmp(argv[1], "write") == 0 ? write(argv[2]) : check(argv[2]);
}
