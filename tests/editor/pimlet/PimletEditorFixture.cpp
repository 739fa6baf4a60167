/*
 * Builds a Pimlet whose editor factory keeps a pointer to the scripted readouts it makes, so the
 * fixture can script meter feeds later. The constructor installs the host recorder and the
 * image-window frame factory before making the effect. The destructor closes through the
 * dispatcher before clearing both.
 */
#include "PimletEditorFixture.h"

#include "gui/core/CFrame.h"

namespace jrq::testing {

namespace {

// Written by makeEditor and copied into the fixture once the effect is built; the editor owns the
// object.
ScriptedReadouts<Pimlet>* madeReadouts = nullptr;

// The module's editor, with readouts the test can script: the factory the engine calls.
AEffEditor* makeEditor(Pimlet& effect)
{
    auto readouts = std::make_unique<ScriptedReadouts<Pimlet>>(effect);
    madeReadouts = readouts.get();
    return new OrvalonEditor(&effect, layout::kPimletLayout, std::move(readouts));
}

} // namespace

PimletEditorFixture::PimletEditorFixture() : pictures(JRQ_ARTWORK_DIR "/pimlet")
{
    HostEvents::current() = &host;
    CFrame::setPlatformFrameFactory(&ImageWindow::make);
    effect = new Pimlet(&HostEvents::callback, &makeEditor);
    readouts = madeReadouts;
    editorObject = static_cast<OrvalonEditor*>(effect->getEditor());
}

PimletEditorFixture::~PimletEditorFixture()
{
    dispatch(vst2::effClose); // deletes the effect and its editor
    CFrame::setPlatformFrameFactory(nullptr);
    HostEvents::current() = nullptr;
}

bool PimletEditorFixture::open()
{
    if (!DispatchedEditor::open())
        return false;
    // Tests then see only the begin, automate and end events that their own gestures cause.
    host.events.clear();
    return true;
}

void PimletEditorFixture::clickOn(int32_t tag, layout::Page page, int32_t buttons)
{
    const CPoint where = centreOf(layoutEntry(tag, page));
    // Clicks at the centre of the layout-table box, so a control's table entry must exist on that
    // page.
    click(where.x, where.y, buttons);
}

void PimletEditorFixture::doubleClickOn(int32_t tag)
{
    const CPoint where = centreOf(layoutEntry(tag));
    doubleClick(where.x, where.y);
}

} // namespace jrq::testing
