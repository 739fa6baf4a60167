// An Orvalon of either version with the editor its module makes (the version's layout table,
// the engine's readouts), opened and driven through the effect's dispatcher the way a host
// does, in a window that is a cairo image. The pictures are the ones the module embeds,
// read from the generator's output folder. The host callback records begin, automate and
// end in order.
#pragma once

#include "../DispatchedEditor.h"
#include "../EditorFixture.h"
#include "../HeadlessWindow.h"
#include "layout/orvalon/OrvalonLayouts.h"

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

class OrvalonEditorFixture : public FrameGestures<OrvalonEditorFixture>,
                             public DispatchedEditor<OrvalonEditorFixture> {
public:
    explicit OrvalonEditorFixture(const OrvalonEdition& edition);
    ~OrvalonEditorFixture();
    OrvalonEditorFixture(const OrvalonEditorFixture&) = delete;
    OrvalonEditorFixture& operator=(const OrvalonEditorFixture&) = delete;

    // Opened, idled and closed through the dispatcher (DispatchedEditor); mouse and keys from
    // FrameGestures.

    float parameter(int32_t index) const { return effect->getParameter(index); }
    OrvalonEditor& editor() const { return *editorObject; }
    CFrame* frame() const { return editorObject->getFrame(); }
    CControl* control(int32_t tag) const { return editorObject->controlWithTag(tag); }
    bool onMainPage() const
    {
        return editorObject->getCurrentPage() == editorObject->getMainPage();
    }
    // A control of the edition's table.
    const layout::ControlSpec& layoutEntry(int32_t tag,
                                           layout::Page page = layout::Page::Main) const
    {
        return controlSpec(edition.layout, tag, page);
    }

    const OrvalonEdition& edition;
    SettingsSandbox sandbox;
    HostEvents host;
    ModulePictures pictures;
    Orvalon* effect = nullptr;
    ScriptedReadouts<Orvalon>* readouts = nullptr; // owned by the editor

private:
    OrvalonEditor* editorObject = nullptr; // owned by the effect
};

} // namespace jrq::testing
