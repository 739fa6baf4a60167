#include "EditorFixture.h"

#include "gui/core/CFrame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace jrq::testing {

namespace {
int parentWindow; // any address serves as the host's window
}

HostEvents*& HostEvents::current()
{
    static HostEvents* events = nullptr;
    return events;
}

intptr_t VST_CALLBACK HostEvents::callback(vst2::AEffect*, int32_t opcode, int32_t index,
                                           intptr_t value, void*, float opt)
{
    HostEvents* host = current();
    if (opcode == vst2::audioMasterVersion)
        return 2400;
    if (!host)
        return 0;
    switch (opcode) {
    case vst2::audioMasterAutomate: {
        char text[64];
        std::snprintf(text, sizeof text, "automate %d %.4g", index, static_cast<double>(opt));
        host->events.emplace_back(text);
        return 1;
    }
    case vst2::audioMasterBeginEdit:
        host->events.push_back("begin " + std::to_string(index));
        return 1;
    case vst2::audioMasterEndEdit:
        host->events.push_back("end " + std::to_string(index));
        return 1;
    case vst2::audioMasterUpdateDisplay:
        host->events.emplace_back("display");
        return 1;
    case vst2::audioMasterSizeWindow:
        host->events.push_back("size " + std::to_string(index) + " " + std::to_string(value));
        return host->resizes ? 1 : 0;
    default:
        return 0;
    }
}

std::vector<std::string> HostEvents::automations() const
{
    std::vector<std::string> found;
    for (const std::string& event : events) {
        if (event.rfind("automate", 0) == 0)
            found.push_back(event);
    }
    return found;
}

EditorFixture::EditorFixture()
{
    HostEvents::current() = &host;
    CFrame::setPlatformFrameFactory(&ImageWindow::make);
    effect = new Orvalon(&HostEvents::callback, kOrvalonVersion2);
    auto scripted = std::make_unique<ScriptedReadouts<Orvalon>>(*effect);
    readouts = scripted.get();
    editor = new OrvalonEditor(effect, test_layout::kLayout, std::move(scripted));
}

EditorFixture::~EditorFixture()
{
    delete effect; // closes and deletes the editor too
    CFrame::setPlatformFrameFactory(nullptr);
    HostEvents::current() = nullptr;
}

bool EditorFixture::open()
{
    const bool opened = editor->open(&parentWindow);
    host.events.clear(); // what the effect told the host while it was made
    return opened;
}

void EditorFixture::idle(int times)
{
    for (int i = 0; i < times; ++i)
        editor->idle();
}

const layout::ControlSpec& controlSpec(const layout::EditorLayout& editorLayout, int32_t tag,
                                       layout::Page page)
{
    for (const layout::ControlSpec& candidate : editorLayout.controls)
        if (candidate.tag == tag && candidate.page == page &&
            candidate.kind != layout::ControlKind::CBackDisplay)
            return candidate;
    throw std::out_of_range("no control with tag " + std::to_string(tag));
}

void saveWindowImage(const std::string& name)
{
    std::filesystem::create_directories(JRQ_SCREENSHOT_DIR);
    if (ImageWindow::last)
        ImageWindow::last->save(std::string(JRQ_SCREENSHOT_DIR) + "/" + name + ".png");
}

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

} // namespace jrq::testing
