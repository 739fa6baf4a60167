#include "EditorFixture.h"

#include "gui/core/CFrame.h"

#include <cstdio>

namespace jrq::testing {

namespace {
int parentWindow; // any address serves as the host's window
}

HostEvents*& HostEvents::current()
{
    static HostEvents* events = nullptr;
    return events;
}

intptr_t VST_CALLBACK HostEvents::callback(vst2::AEffect*, int32_t opcode, int32_t index, intptr_t,
                                           void*, float opt)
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

void EditorFixture::press(double x, double y, int32_t buttons)
{
    CPoint where(x, y);
    frame()->onMouseDown(where, buttons);
}

void EditorFixture::release(double x, double y, int32_t buttons)
{
    CPoint where(x, y);
    frame()->onMouseUp(where, buttons);
}

void EditorFixture::click(double x, double y, int32_t buttons)
{
    press(x, y, buttons);
    release(x, y, buttons);
}

void EditorFixture::moveTo(double x, double y, int32_t buttons)
{
    CPoint where(x, y);
    frame()->onMouseMoved(where, buttons);
}

void EditorFixture::type(const char* text, bool clearFirst)
{
    if (clearFirst) {
        for (int i = 0; i < 40; ++i) {
            KeyCode backspace;
            backspace.virt = vst2::VKEY_BACK;
            frame()->onKeyDown(backspace);
        }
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

} // namespace jrq::testing
