#include "PimletEditorFixture.h"

#include "gui/core/CFrame.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace jrq::testing {

namespace {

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

bool PimletEditorFixture::open()
{
    if (!DispatchedEditor::open())
        return false;
    host.events.clear();
    return true;
}

void PimletEditorFixture::clickOn(int32_t tag, layout::Page page, int32_t buttons)
{
    const CPoint where = centreOf(spec(tag, page));
    click(where.x, where.y, buttons);
}

void PimletEditorFixture::doubleClickOn(int32_t tag)
{
    const CPoint where = centreOf(spec(tag));
    doubleClick(where.x, where.y);
}

} // namespace jrq::testing
