// An OrvalonEditor on a real Orvalon (version 2) with the test layout, open in a window that
// is only an image (HeadlessWindow.h), with pictures made at the layout's sizes. The host
// callback records what the effect tells the host, in order.
#pragma once

#include "../support/SettingsSandbox.h"
#include "FrameGestures.h"
#include "HeadlessWindow.h"
#include "TestLayout.h"
#include "editor/EffectReadouts.h"
#include "editor/OrvalonEditor.h"
#include "engines/orvalon/Orvalon.h"
#include "gui/cairo/CPngResourceTable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jrq::testing {

// What the effect told the host: "begin 2", "automate 2 0.67", "end 2", "display".
struct HostEvents {
    std::vector<std::string> events;
    // Whether the host resizes the editor's window when asked.
    bool resizes = true;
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
    void updateMeters() override { engine.updateMeters(); }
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

// The control of a layout table with this tag on this page (the knob or switch, not the
// value display that shares its tag); throws std::out_of_range when there is none.
const layout::ControlSpec& controlSpec(const layout::EditorLayout& editorLayout, int32_t tag,
                                       layout::Page page);

// Writes the last headless window's image to the screenshot folder as <name>.png.
void saveWindowImage(const std::string& name);

// The pictures of one deliverable, read from the files the generator drew, as the module
// carries them: the numbered ones under their ids, the others under their file names, the
// banded pictures ("<id>@<percent>.jrqpic") at their scales and the PNGs at 100 %.
class ModulePictures {
public:
    explicit ModulePictures(const std::string& folder);
    ~ModulePictures();
    ModulePictures(const ModulePictures&) = delete;
    ModulePictures& operator=(const ModulePictures&) = delete;
    // Leaves a picture out, as a module missing it would.
    void drop(const std::string& fileName);

private:
    void install();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    std::unique_ptr<CPngResourceTable> table;
};

class EditorFixture : public FrameGestures<EditorFixture> {
public:
    EditorFixture();
    ~EditorFixture();

    bool open();
    void close() { editor->close(); }
    void idle(int times = 1);

    // Mouse gestures from FrameGestures; typing clears a longer field first.
    void type(const char* text, bool clearFirst = true)
    {
        FrameGestures::type(text, clearFirst ? 40 : 0);
    }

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
