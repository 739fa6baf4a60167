// A Pimlet with the editor its module makes (the Pimlet layout table, the engine's readouts,
// scripted meter feeds), opened and driven through the effect's dispatcher as a host does,
// in a window that is a cairo image. The pictures are the ones the module embeds, read from
// the generator's output folder. The host callback records begin, automate and end.
#pragma once

#include "../EditorFixture.h"
#include "../HeadlessWindow.h"
#include "editor/pimlet/PimletLayout.h"
#include "engines/pimlet/Pimlet.h"
#include "gui/cairo/CPngResourceTable.h"

#include <string>
#include <vector>

namespace jrq::testing {

// The pictures of one deliverable, read from the PNG files the generator drew.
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

class PimletEditorFixture {
public:
    PimletEditorFixture();
    ~PimletEditorFixture();
    PimletEditorFixture(const PimletEditorFixture&) = delete;
    PimletEditorFixture& operator=(const PimletEditorFixture&) = delete;

    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0,
                      void* pointer = nullptr, float opt = 0.0f);
    bool open();
    void close();
    void idle(int times = 1);

    // Mouse and keys in window coordinates.
    void click(double x, double y, int32_t buttons = kLButton);
    void clickOn(int32_t tag, layout::Page page = layout::Page::Main, int32_t buttons = kLButton);
    void doubleClickOn(int32_t tag);
    void moveTo(double x, double y);
    void type(const char* text);
    void screenshot(const std::string& name);

    float parameter(int32_t index) const { return effect->getParameter(index); }
    OrvalonEditor& editor() const { return *editorObject; }
    CFrame* frame() const { return editorObject->getFrame(); }
    CControl* control(int32_t tag) const { return editorObject->controlWithTag(tag); }
    static const layout::ControlSpec& spec(int32_t tag, layout::Page page = layout::Page::Main);

    SettingsSandbox sandbox;
    HostEvents host;
    ModulePictures pictures;
    Pimlet* effect = nullptr;
    ScriptedReadouts<Pimlet>* readouts = nullptr; // owned by the editor

private:
    OrvalonEditor* editorObject = nullptr; // owned by the effect
};

} // namespace jrq::testing
