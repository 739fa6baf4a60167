// A Pimlet with the editor its module makes (the Pimlet layout table, the engine's readouts,
// scripted meter feeds), opened and driven through the effect's dispatcher as a host does,
// in a window that is a cairo image. The pictures are the ones the module embeds, read from
// the generator's output folder. The host callback records begin, automate and end.
#pragma once

#include "../DispatchedEditor.h"
#include "../EditorFixture.h"
#include "../HeadlessWindow.h"
#include "layout/pimlet/PimletLayout.h"
#include "engines/pimlet/Pimlet.h"

#include <string>
#include <vector>

namespace jrq::testing {

class PimletEditorFixture : public FrameGestures<PimletEditorFixture>,
                            public DispatchedEditor<PimletEditorFixture> {
public:
    PimletEditorFixture();
    ~PimletEditorFixture();
    PimletEditorFixture(const PimletEditorFixture&) = delete;
    PimletEditorFixture& operator=(const PimletEditorFixture&) = delete;

    // Driven through the dispatcher (DispatchedEditor); what the effect told the host while
    // the editor opened is forgotten.
    bool open();

    // Mouse and keys from FrameGestures, and on a control of the layout table.
    void clickOn(int32_t tag, layout::Page page = layout::Page::Main, int32_t buttons = kLButton);
    void doubleClickOn(int32_t tag);

    float parameter(int32_t index) const { return effect->getParameter(index); }
    OrvalonEditor& editor() const { return *editorObject; }
    CFrame* frame() const { return editorObject->getFrame(); }
    CControl* control(int32_t tag) const { return editorObject->controlWithTag(tag); }
    static const layout::ControlSpec& layoutEntry(int32_t tag,
                                                  layout::Page page = layout::Page::Main)
    {
        return controlSpec(layout::kPimletLayout, tag, page);
    }

    SettingsSandbox sandbox;
    HostEvents host;
    ModulePictures pictures;
    Pimlet* effect = nullptr;
    ScriptedReadouts<Pimlet>* readouts = nullptr; // owned by the editor

private:
    OrvalonEditor* editorObject = nullptr; // owned by the effect
};

} // namespace jrq::testing
