#include "OrvalonEditorFixture.h"

#include "gui/core/CFrame.h"

namespace jrq::testing {

namespace {

// The module's editor with readouts the test can script: the factory the engine calls.
ScriptedReadouts<Orvalon>* madeReadouts = nullptr;

template <const layout::EditorLayout* editorLayout> AEffEditor* makeEditor(Orvalon& effect)
{
    auto readouts = std::make_unique<ScriptedReadouts<Orvalon>>(effect);
    madeReadouts = readouts.get();
    return new OrvalonEditor(&effect, *editorLayout, std::move(readouts));
}

constexpr const layout::EditorLayout* kLayout2 = &layout::kOrvalon2Layout;
constexpr const layout::EditorLayout* kLayout1 = &layout::kOrvalon1Layout;

Orvalon::EditorFactory factoryFor(const layout::EditorLayout& editorLayout)
{
    return &editorLayout == kLayout1 ? &makeEditor<kLayout1> : &makeEditor<kLayout2>;
}

} // namespace

const OrvalonEdition& orvalon2Edition()
{
    static const OrvalonEdition edition{"Orvalon2", JRQ_ARTWORK_DIR "/orvalon2", kOrvalonVersion2,
                                        layout::kOrvalon2Layout, layout::kOrvalon2Numbering};
    return edition;
}

const OrvalonEdition& orvalon1Edition()
{
    static const OrvalonEdition edition{"Orvalon", JRQ_ARTWORK_DIR "/orvalon", kOrvalonVersion1,
                                        layout::kOrvalon1Layout, layout::kOrvalon1Numbering};
    return edition;
}

OrvalonEditorFixture::OrvalonEditorFixture(const OrvalonEdition& which)
    : edition(which), pictures(which.artworkFolder)
{
    HostEvents::current() = &host;
    CFrame::setPlatformFrameFactory(&ImageWindow::make);
    effect = new Orvalon(&HostEvents::callback, edition.engine, factoryFor(edition.layout));
    readouts = madeReadouts;
    editorObject = static_cast<OrvalonEditor*>(effect->getEditor());
}

OrvalonEditorFixture::~OrvalonEditorFixture()
{
    dispatch(vst2::effClose); // deletes the effect and its editor
    CFrame::setPlatformFrameFactory(nullptr);
    HostEvents::current() = nullptr;
}

} // namespace jrq::testing
