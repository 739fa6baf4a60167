#include "PimletEditorFixture.h"

#include "gui/core/CFrame.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace jrq::testing {

namespace {

int parentWindow; // any address serves as the host's window

ScriptedReadouts<Pimlet>* madeReadouts = nullptr;

// The module's editor, with readouts the test can script: the factory the engine calls.
AEffEditor* makeEditor(Pimlet& effect)
{
    auto readouts = std::make_unique<ScriptedReadouts<Pimlet>>(effect);
    madeReadouts = readouts.get();
    return new OrvalonEditor(&effect, layout::kPimletLayout, std::move(readouts));
}

} // namespace

ModulePictures::ModulePictures(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".png")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files.emplace_back(entry.path().filename().string(),
                           std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                                                std::istreambuf_iterator<char>()));
    }
    install();
}

ModulePictures::~ModulePictures()
{
    CResourceProvider::install(nullptr);
}

void ModulePictures::drop(const std::string& fileName)
{
    std::erase_if(files, [&](const auto& file) { return file.first == fileName; });
    install();
}

// Numbered pictures under their id, the bezel under its name.
void ModulePictures::install()
{
    CResourceProvider::install(nullptr);
    table = std::make_unique<CPngResourceTable>();
    for (const auto& [name, bytes] : files) {
        const std::string stem = name.substr(0, name.size() - 4);
        if (!stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos)
            table->addImage(std::stoi(stem), bytes);
        else
            table->addImage(name.c_str(), bytes);
    }
    CResourceProvider::install(table.get());
}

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

intptr_t PimletEditorFixture::dispatch(int32_t opcode, int32_t index, intptr_t value, void* pointer,
                                       float opt)
{
    vst2::AEffect* aeffect = effect->getAeffect();
    return aeffect->dispatcher(aeffect, opcode, index, value, pointer, opt);
}

bool PimletEditorFixture::open()
{
    if (dispatch(vst2::effEditOpen, 0, 0, &parentWindow) == 0)
        return false;
    frame()->invalid(); // the host's first expose
    idle();
    host.events.clear();
    return true;
}

void PimletEditorFixture::close()
{
    dispatch(vst2::effEditClose);
}

void PimletEditorFixture::idle(int times)
{
    for (int i = 0; i < times; ++i)
        dispatch(vst2::effEditIdle);
}

void PimletEditorFixture::click(double x, double y, int32_t buttons)
{
    CPoint where(x, y);
    frame()->onMouseDown(where, buttons);
    where = CPoint(x, y);
    frame()->onMouseUp(where, buttons);
}

void PimletEditorFixture::clickOn(int32_t tag, layout::Page page, int32_t buttons)
{
    const layout::Box& r = spec(tag, page).rect;
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2, buttons);
}

void PimletEditorFixture::doubleClickOn(int32_t tag)
{
    // The second press of a double-click (the first one is an ordinary click).
    clickOn(tag, layout::Page::Main, kLButton | kDoubleClick);
}

void PimletEditorFixture::moveTo(double x, double y)
{
    CPoint where(x, y);
    frame()->onMouseMoved(where, 0);
}

void PimletEditorFixture::type(const char* text)
{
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

void PimletEditorFixture::screenshot(const std::string& name)
{
    frame()->invalid();
    idle();
    std::filesystem::create_directories(JRQ_SCREENSHOT_DIR);
    if (ImageWindow::last)
        ImageWindow::last->save(std::string(JRQ_SCREENSHOT_DIR) + "/" + name + ".png");
}

const layout::ControlSpec& PimletEditorFixture::spec(int32_t tag, layout::Page page)
{
    for (const layout::ControlSpec& candidate : layout::kPimletLayout.controls)
        if (candidate.tag == tag && candidate.page == page &&
            candidate.kind != layout::ControlKind::CBackDisplay)
            return candidate;
    throw std::out_of_range("no control with tag " + std::to_string(tag));
}

} // namespace jrq::testing
