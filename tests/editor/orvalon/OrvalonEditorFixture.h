// An Orvalon of either version with the editor its module makes (the version's layout table,
// the engine's readouts), opened and driven through the effect's dispatcher the way a host
// does, in a window that is a cairo image. The pictures are the ones the module embeds,
// read from the generator's output folder. The host callback records begin, automate and
// end in order.
#pragma once

#include "../EditorFixture.h"
#include "../HeadlessWindow.h"
#include "editor/orvalon/OrvalonLayouts.h"
#include "gui/cairo/CPngResourceTable.h"

#include <string>
#include <vector>

namespace jrq::testing {

struct OrvalonEdition {
    const char* name; // names the test case and the screenshots
    const char* artworkFolder;
    const OrvalonVersion& engine;
    const layout::EditorLayout& layout;
    const layout::OrvalonNumbering& tags;
};

const OrvalonEdition& orvalon2Edition();
const OrvalonEdition& orvalon1Edition();

// The module's pictures, read from their PNG files.
class DrawnPictures {
public:
    explicit DrawnPictures(const std::string& folder);
    ~DrawnPictures();
    DrawnPictures(const DrawnPictures&) = delete;
    DrawnPictures& operator=(const DrawnPictures&) = delete;
    int count() const { return static_cast<int>(files.size()); }

private:
    std::vector<std::vector<uint8_t>> files;
    CPngResourceTable table;
};

class OrvalonEditorFixture {
public:
    explicit OrvalonEditorFixture(const OrvalonEdition& edition);
    ~OrvalonEditorFixture();
    OrvalonEditorFixture(const OrvalonEditorFixture&) = delete;
    OrvalonEditorFixture& operator=(const OrvalonEditorFixture&) = delete;

    // Through the dispatcher, as a host does.
    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0,
                      void* pointer = nullptr, float opt = 0.0f);
    bool open();
    void close();
    void idle(int times = 1);

    // Mouse gestures in window coordinates.
    void press(double x, double y, int32_t buttons = kLButton);
    void release(double x, double y, int32_t buttons = kLButton);
    void click(double x, double y, int32_t buttons = kLButton);
    void moveTo(double x, double y, int32_t buttons = 0);
    void doubleClick(double x, double y);
    void type(const char* text);
    // Writes the window's image to the screenshot folder.
    void screenshot(const std::string& name);

    float parameter(int32_t index) const { return effect->getParameter(index); }
    OrvalonEditor& editor() const { return *editorObject; }
    CFrame* frame() const { return editorObject->getFrame(); }
    CControl* control(int32_t tag) const { return editorObject->controlWithTag(tag); }
    bool onMainPage() const
    {
        return editorObject->getCurrentPage() == editorObject->getMainPage();
    }
    // The centre of a control of the edition's table.
    static CPoint centreOf(const layout::ControlSpec& spec);
    const layout::ControlSpec& spec(int32_t tag, layout::Page page = layout::Page::Main) const;

    const OrvalonEdition& edition;
    SettingsSandbox sandbox;
    HostEvents host;
    DrawnPictures pictures;
    Orvalon* effect = nullptr;
    ScriptedReadouts<Orvalon>* readouts = nullptr; // owned by the editor

private:
    OrvalonEditor* editorObject = nullptr; // owned by the effect
};

} // namespace jrq::testing
