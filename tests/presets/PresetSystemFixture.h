// An in-process test engine with an empty settings store and a recording host.
#pragma once

#include "../plugin/TestGainEffect.h"
#include "../support/RecordingHost.h"
#include "../support/SettingsSandbox.h"
#include "presets/PresetView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace jrq::testing {

// Records every call from the preset system. Names are kept as a history so tests read the latest
// with back(), and selected stays -1 until a menu entry is selected.
struct RecordingView : PresetView {
    void showProgramName(const char* name) override { shownNames.emplace_back(name); }
    void setProgramMenuEntry(int32_t index, const char* name) override
    {
        menuEntries.emplace_back(index, name);
    }
    void selectProgramMenuEntry(int32_t index) override { selected = index; }

    std::vector<std::string> shownNames;
    std::vector<std::pair<int32_t, std::string>> menuEntries;
    int32_t selected = -1;
};

class PresetSystemFixture : public ::testing::Test {
protected:
    // Each test starts with a new engine on the recording host, with this view attached.
    void SetUp() override { effect = makeEffect(); }

    std::unique_ptr<TestGainEffect> makeEffect()
    {
        auto created = std::make_unique<TestGainEffect>(RecordingHost::callback);
        // From here on the engine reports program names and menu changes to view.
        created->setPresetView(&view);
        return created;
    }

    // Reopens the plug-in as a new instance would (the old one is destroyed first).
    void reopen()
    {
        // The old engine's destructor stores its meter preferences before the new constructor
        // applies them, so the reset must come first.
        effect.reset();
        effect = makeEffect();
    }

    // programValues reads the bank and engineValues reads the engine. Comparing the two shows
    // whether a load reached the engine without changing the bank.
    std::vector<float> programValues(int32_t program)
    {
        std::vector<float> values;
        for (int32_t param = 0; param < TestGainEffect::kNumParams; ++param)
            values.push_back(effect->programBank().value(program, param));
        return values;
    }

    std::vector<float> engineValues()
    {
        std::vector<float> values;
        for (int32_t param = 0; param < TestGainEffect::kNumParams; ++param)
            values.push_back(effect->getParameter(param));
        return values;
    }

    // Reads the name as a C string, up to its first zero byte.
    std::string programName(int32_t program) { return effect->programBank().name(program).data(); }

    PresetOperations& operations() { return effect->presetOperations(); }

    // effect is declared last and destroyed first, while the view it points to, the host and the
    // sandbox still exist.
    SettingsSandbox sandbox;
    RecordingHost host;
    RecordingView view;
    std::unique_ptr<TestGainEffect> effect;
};

} // namespace jrq::testing
