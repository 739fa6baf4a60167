// An OrvalonEditor on a real Orvalon (version 2) with the test layout, open in a window that
// is only an image (HeadlessWindow.h), with pictures made at the layout's sizes. The host
// callback records what the effect tells the host, in order.
#pragma once

#include "../support/SettingsSandbox.h"
#include "HeadlessWindow.h"
#include "TestLayout.h"
#include "editor/EffectReadouts.h"
#include "editor/OrvalonEditor.h"
#include "engines/orvalon/Orvalon.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jrq::testing {

// What the effect told the host: "begin 2", "automate 2 0.67", "end 2", "display".
struct HostEvents {
    std::vector<std::string> events;
    static HostEvents*& current();
    static intptr_t VST_CALLBACK callback(vst2::AEffect*, int32_t opcode, int32_t index,
                                          intptr_t value, void* pointer, float opt);
    std::vector<std::string> automations() const;
};

// The engine's readouts, with the meter feeds and over flags scripted by the test when it
// sets them, and the metering switch recorded.
template <class Engine> class ScriptedReadouts : public EffectReadouts {
public:
    explicit ScriptedReadouts(Engine& effect) : engine(effect) {}
    float displayValue(int32_t index) override { return engine.displayValue(index); }
    float latencyMs() override { return engine.latencyMs(); }
    float latencySamples() override { return engine.latencySamples(); }
    float meterLeft() override { return levels ? levels->first : engine.meterLeft(); }
    float meterRight() override { return levels ? levels->second : engine.meterRight(); }
    bool takeOverLeft() override { return take(0); }
    bool takeOverRight() override { return take(1); }
    void setMeteringActive(bool active) override
    {
        metering = active;
        engine.setMeteringActive(active);
    }

    std::optional<std::pair<float, float>> levels;
    bool overs[2] = {false, false};
    int overTakes = 0;
    bool metering = false;

private:
    bool take(int side)
    {
        ++overTakes;
        const bool over = overs[side];
        overs[side] = false;
        return over;
    }
    Engine& engine;
};

class EditorFixture {
public:
    EditorFixture();
    ~EditorFixture();

    bool open();
    void close() { editor->close(); }
    void idle(int times = 1);

    // Mouse gestures in window coordinates.
    void press(double x, double y, int32_t buttons = kLButton);
    void release(double x, double y, int32_t buttons = kLButton);
    void click(double x, double y, int32_t buttons = kLButton);
    void moveTo(double x, double y, int32_t buttons = 0);
    void type(const char* text, bool clearFirst = true);

    float parameter(int32_t index) { return effect->getParameter(index); }
    CFrame* frame() const { return editor->getFrame(); }
    CControl* control(int32_t tag) const { return editor->controlWithTag(tag); }
    bool onMainPage() const { return editor->getCurrentPage() == editor->getMainPage(); }

    SettingsSandbox sandbox;
    HostEvents host;
    LayoutPictures pictures{test_layout::kLayout};
    Orvalon* effect = nullptr;
    ScriptedReadouts<Orvalon>* readouts = nullptr; // owned by the editor
    OrvalonEditor* editor = nullptr;               // owned by the effect
};

} // namespace jrq::testing
