/*
 * Supports the editor tests. A host callback appends what the effect tells the host to whichever
 * HostEvents is current. The fixture wires that callback, a headless window factory and an Orvalon
 * with its editor and scripted readouts together. ModulePictures reads picture files from a folder
 * into a PNG resource table installed as the process-wide resource provider. current(), the window
 * factory and the provider are shared statics, so one fixture at a time owns them.
 */
#include "EditorFixture.h"

#include "gui/core/CFrame.h"

#include <cstdio>
#include <cstdlib>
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
    // The callback gets no pointer back to a fixture, so it finds the recorder here; null means
    // nothing records.
    static HostEvents* events = nullptr;
    return events;
}

intptr_t VST_CALLBACK HostEvents::callback(vst2::AEffect*, int32_t opcode, int32_t index,
                                           intptr_t value, void*, float opt)
{
    HostEvents* host = current();
    // The version is answered even with no recorder, so an effect built outside a fixture still
    // gets it.
    if (opcode == vst2::audioMasterVersion)
        return 2400;
    if (!host)
        return 0;
    switch (opcode) {
    case vst2::audioMasterAutomate: {
        char text[64];
        // %.4g trims trailing zeros: parameter 5 at 0.6 gives "automate 5 0.6".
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
        // The request is recorded either way; only the return value tells the effect whether the
        // resize happened.
        return host->resizes ? 1 : 0;
    default:
        return 0;
    }
}

std::vector<std::string> HostEvents::automations() const
{
    std::vector<std::string> found;
    for (const std::string& event : events) {
        // rfind from position 0 is a prefix test.
        if (event.rfind("automate", 0) == 0)
            found.push_back(event);
    }
    return found;
}

EditorFixture::EditorFixture()
{
    // This is set before the effect is built, so reports made during construction already have a
    // recorder.
    HostEvents::current() = &host;
    CFrame::setPlatformFrameFactory(&ImageWindow::make);
    effect = new Orvalon(&HostEvents::callback, kOrvalonVersion2);
    auto scripted = std::make_unique<ScriptedReadouts<Orvalon>>(*effect);
    // The pointer is taken before the move hands ownership to the editor.
    readouts = scripted.get();
    editor = new OrvalonEditor(effect, test_layout::kLayout, std::move(scripted));
}

EditorFixture::~EditorFixture()
{
    delete effect; // closes and deletes the editor too
    // Both statics are reset only after the effect, and with it the editor, is deleted, so that
    // teardown still reaches this fixture's recorder.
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
    // The first match wins; value displays are skipped because they share the control's tag.
    for (const layout::ControlSpec& candidate : editorLayout.controls)
        if (candidate.tag == tag && candidate.page == page &&
            candidate.kind != layout::ControlKind::CBackDisplay)
            return candidate;
    throw std::out_of_range("no control with tag " + std::to_string(tag));
}

void saveWindowImage(const std::string& name)
{
    std::filesystem::create_directories(JRQ_SCREENSHOT_DIR);
    // With no headless window yet, nothing is written.
    if (ImageWindow::last)
        ImageWindow::last->save(std::string(JRQ_SCREENSHOT_DIR) + "/" + name + ".png");
}

ModulePictures::ModulePictures(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Only PNGs and banded pictures are kept, in the directory's iteration order.
        if (entry.path().extension() != ".png" && entry.path().extension() != ".jrqpic")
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
    // This runs before the table member is destroyed, so the provider never points at a freed
    // table.
    CResourceProvider::install(nullptr);
}

namespace {

// The resource a file of the generator's folder stands for: "19009.png" and
// "19009@150.jrqpic" are the id 19009, "bmp19029.png" and "bmp19029@150.jrqpic" the name
// "bmp19029.png"; the percentage of a banded picture, 0 for a PNG.
struct PictureFile {
    std::string stem;
    int32_t percent = 0;

    explicit PictureFile(const std::string& fileName)
    {
        const size_t at = fileName.rfind('@');
        if (at != std::string::npos && fileName.ends_with(".jrqpic")) {
            stem = fileName.substr(0, at);
            percent = std::atoi(fileName.c_str() + at + 1);
        } else {
            // Any other name loses its last four characters: "bmp19029.png" gives "bmp19029".
            stem = fileName.substr(0, fileName.size() - 4);
        }
    }
    bool isNumbered() const
    {
        // Only an all-digit stem counts as an id, so "bmp19029" goes by its name.
        return !stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos;
    }
    std::string resourceName() const { return stem + ".png"; }
};

} // namespace

// A PNG and its banded pictures go together.
void ModulePictures::drop(const std::string& fileName)
{
    const std::string stem = PictureFile(fileName).stem;
    std::erase_if(files, [&](const auto& file) { return PictureFile(file.first).stem == stem; });
    install();
}

// Numbered pictures under their id, the bezel under its name; PNGs whole at 100 %, banded
// pictures at their scales, as the module carries them.
void ModulePictures::install()
{
    // The provider is cleared before the assignment below frees the old table, so it never points
    // at freed memory.
    CResourceProvider::install(nullptr);
    table = std::make_unique<CPngResourceTable>();
    for (const auto& [name, bytes] : files) {
        const PictureFile file(name);
        // The order is banded numbered, then banded named, then plain PNGs by id or by file name.
        if (file.percent > 0 && file.isNumbered())
            table->addPicture(std::stoi(file.stem), file.percent, bytes);
        else if (file.percent > 0)
            table->addPicture(file.resourceName().c_str(), file.percent, bytes);
        else if (file.isNumbered())
            table->addImage(std::stoi(file.stem), bytes);
        else
            table->addImage(name.c_str(), bytes);
    }
    CResourceProvider::install(table.get());
}

} // namespace jrq::testing
