/*
 * Builds an Orvalon effect whose editor factory stores the scripted readouts it creates, so the
 * test can reach them. The factory is one function per layout. The constructor installs the host
 * event recorder and the image-window frame factory before it creates the effect, and it reads the
 * readouts right after, so the editor must be made while the effect is built. DrawnPictures serves
 * the numbered PNGs of a folder as the resource provider for its lifetime. Opening, idling,
 * closing and teardown all go through the effect's dispatcher, and mouse and key gestures go
 * straight to the editor's frame.
 */
#include "OrvalonEditorFixture.h"

#include "gui/core/CFrame.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace jrq::testing {

namespace {

// Only this variable's address is passed, as the parent window. Its value is never read.
int parentWindow; // any address serves as the host's window

// The module's editor with readouts the test can script: the factory the engine calls.
ScriptedReadouts<Orvalon>* madeReadouts = nullptr;

// The layout is a template argument so that each layout gets its own plain function matching
// EditorFactory, which cannot carry the layout as state.
template <const layout::EditorLayout* editorLayout> AEffEditor* makeEditor(Orvalon& effect)
{
    // The editor takes ownership of the readouts. The raw pointer is kept only so the fixture can
    // script them.
    auto readouts = std::make_unique<ScriptedReadouts<Orvalon>>(effect);
    madeReadouts = readouts.get();
    return new OrvalonEditor(&effect, *editorLayout, std::move(readouts));
}

constexpr const layout::EditorLayout* kLayout2 = &layout::kOrvalon2Layout;
constexpr const layout::EditorLayout* kLayout1 = &layout::kOrvalon1Layout;

// Chosen by address: only the Orvalon1 table gets the Orvalon1 instance, and any other layout gets
// the Orvalon2 one.
Orvalon::EditorFactory factoryFor(const layout::EditorLayout& editorLayout)
{
    return &editorLayout == kLayout1 ? &makeEditor<kLayout1> : &makeEditor<kLayout2>;
}

} // namespace

// A function-local static, built on first call. Every call returns the same object, so fixtures
// can keep a reference to it.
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

// Only files whose stem is all digits and whose extension is .png are loaded, under that number as
// the image id. For example 105.png becomes image 105, while knob.png, 1a.png or a bare .png are
// skipped.
DrawnPictures::DrawnPictures(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".png" || stem.empty() ||
            stem.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // The bytes are kept in files for as long as this object lives.
        auto& bytes = files.emplace_back(std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>());
        table.addImage(std::stoi(stem), bytes);
    }
    // The provider is installed only after every picture is in the table.
    CResourceProvider::install(&table);
}

DrawnPictures::~DrawnPictures()
{
    // Uninstalls the provider so no lookup reaches the table after it is destroyed.
    CResourceProvider::install(nullptr);
}

OrvalonEditorFixture::OrvalonEditorFixture(const OrvalonEdition& which)
    : edition(which), pictures(which.artworkFolder)
{
    // The host recorder and the frame factory must be in place before the effect and its editor
    // are built.
    HostEvents::current() = &host;
    CFrame::setPlatformFrameFactory(&ImageWindow::make);
    effect = new Orvalon(&HostEvents::callback, edition.engine, factoryFor(edition.layout));
    readouts = madeReadouts;
    editorObject = static_cast<OrvalonEditor*>(effect->getEditor());
}

OrvalonEditorFixture::~OrvalonEditorFixture()
{
    // The dispatcher is still reachable here. The frame factory and host recorder are cleared only
    // after the effect is gone.
    dispatch(vst2::effClose); // deletes the effect and its editor
    CFrame::setPlatformFrameFactory(nullptr);
    HostEvents::current() = nullptr;
}

intptr_t OrvalonEditorFixture::dispatch(int32_t opcode, int32_t index, intptr_t value,
                                        void* pointer, float opt)
{
    vst2::AEffect* aeffect = effect->getAeffect();
    return aeffect->dispatcher(aeffect, opcode, index, value, pointer, opt);
}

bool OrvalonEditorFixture::open()
{
    // A zero answer means the editor did not open, and no expose or idle follows.
    if (dispatch(vst2::effEditOpen, 0, 0, &parentWindow) == 0)
        return false;
    // Invalidating the whole frame and idling once paints the window before the test looks at it.
    frame()->invalid(); // the host's first expose
    idle();
    return true;
}

void OrvalonEditorFixture::close()
{
    dispatch(vst2::effEditClose);
}

void OrvalonEditorFixture::idle(int times)
{
    for (int i = 0; i < times; ++i)
        dispatch(vst2::effEditIdle);
}

void OrvalonEditorFixture::press(double x, double y, int32_t buttons)
{
    CPoint where(x, y);
    frame()->onMouseDown(where, buttons);
}

void OrvalonEditorFixture::release(double x, double y, int32_t buttons)
{
    CPoint where(x, y);
    frame()->onMouseUp(where, buttons);
}

void OrvalonEditorFixture::click(double x, double y, int32_t buttons)
{
    press(x, y, buttons);
    release(x, y, buttons);
}

void OrvalonEditorFixture::moveTo(double x, double y, int32_t buttons)
{
    CPoint where(x, y);
    frame()->onMouseMoved(where, buttons);
}

void OrvalonEditorFixture::doubleClick(double x, double y)
{
    // The second press of a double-click (the first one is an ordinary click).
    click(x, y, kLButton | kDoubleClick);
}

void OrvalonEditorFixture::type(const char* text)
{
    // Up to twenty backspaces clear the focused field's existing text before typing, and Return
    // then commits the entry.
    for (int i = 0; i < 20; ++i) {
        KeyCode backspace;
        backspace.virt = vst2::VKEY_BACK;
        frame()->onKeyDown(backspace);
    }
    for (const char* c = text; *c; ++c) {
        KeyCode key;
        key.character = *c;
        frame()->onKeyDown(key);
    }
    KeyCode enter;
    enter.virt = vst2::VKEY_RETURN;
    frame()->onKeyDown(enter);
}

void OrvalonEditorFixture::screenshot(const std::string& name)
{
    // The whole frame is redrawn before saving, so the image shows the current state. Nothing is
    // saved when no window was made.
    frame()->invalid();
    idle();
    std::filesystem::create_directories(JRQ_SCREENSHOT_DIR);
    if (ImageWindow::last)
        ImageWindow::last->save(std::string(JRQ_SCREENSHOT_DIR) + "/" + name + ".png");
}

CPoint OrvalonEditorFixture::centreOf(const layout::ControlSpec& spec)
{
    // The control's centre is the midpoint of its layout rectangle.
    return CPoint((spec.rect.left + spec.rect.right) / 2, (spec.rect.top + spec.rect.bottom) / 2);
}

// Entries of kind CBackDisplay that share the tag are skipped, so the control itself is returned
// rather than its value display. When nothing matches, out_of_range is thrown.
const layout::ControlSpec& OrvalonEditorFixture::spec(int32_t tag, layout::Page page) const
{
    for (const layout::ControlSpec& candidate : edition.layout.controls) {
        if (candidate.tag == tag && candidate.page == page &&
            candidate.kind != layout::ControlKind::CBackDisplay)
            return candidate;
    }
    throw std::out_of_range("no control with tag " + std::to_string(tag));
}

} // namespace jrq::testing
