/*
 * The LV2 UI side of the plug-in: create opens the effect's editor on the instance the host hands
 * over and gives the host its X window. Host port events go to the instance unless the user is
 * dragging that parameter, while the editor's edits and gestures become port writes and touch
 * calls. Each idle lets the effect's editor run, then writes every parameter whose value the
 * host's port does not show yet.
 */
#include "lv2/Lv2Editor.h"

#include <lv2/instance-access/instance-access.h>

#include <cstring>

namespace jrq::lv2 {
namespace {

// Gives the data of the first feature with this URI, or null when the list is null or has no such
// feature.
const void* featureData(const LV2_Feature* const* features, const char* uri)
{
    if (!features)
        return nullptr;
    for (const LV2_Feature* const* f = features; *f; ++f)
        if ((*f)->URI && std::strcmp((*f)->URI, uri) == 0)
            return (*f)->data;
    return nullptr;
}

// The protocol number of a control port's plain float value in write and port_event.
constexpr uint32_t kFloatProtocol = 0;

} // namespace

std::unique_ptr<Lv2Editor> Lv2Editor::create(LV2UI_Write_Function write,
                                             LV2UI_Controller controller,
                                             const LV2_Feature* const* features,
                                             LV2UI_Widget* widget) noexcept
{
    void* parent = const_cast<void*>(featureData(features, LV2_UI__parent));
    auto* plugin =
        static_cast<Lv2Plugin*>(const_cast<void*>(featureData(features, LV2_INSTANCE_ACCESS_URI)));
    // A parent window and instance access are required; write and widget must be given too.
    if (!parent || !plugin || !write || !widget)
        return nullptr;
    const auto* touch = static_cast<const LV2UI_Touch*>(featureData(features, LV2_UI__touch));
    std::unique_ptr<Lv2Editor> editor;
    try {
        // Building the vector of gesture flags may throw, and create is noexcept.
        editor.reset(new Lv2Editor(*plugin, write, controller, touch));
    } catch (...) {
        return nullptr;
    }
    editor->open = editor->plugin.openEditor(parent, *editor);
    // Returning here destroys the editor with open still false, so an editor another UI holds
    // stays open.
    if (!editor->open)
        return nullptr;
    *widget = editor->plugin.editorWindow();
    // Until this is set, resize answers false, including any size request made while the effect's
    // editor opens.
    editor->hostResize = static_cast<const LV2UI_Resize*>(featureData(features, LV2_UI__resize));
    if (const auto [width, height] = editor->plugin.editorSize(); width > 0 && height > 0)
        editor->resize(width, height);
    return editor;
}

Lv2Editor::Lv2Editor(Lv2Plugin& instance, LV2UI_Write_Function writeFunction,
                     LV2UI_Controller hostController, const LV2UI_Touch* hostTouch)
    : plugin(instance), write(writeFunction), controller(hostController), touch(hostTouch),
      inGesture(instance.parameterCount(), false)
{
}

Lv2Editor::~Lv2Editor()
{
    // An editor refused because another UI has the instance's editor leaves that one open.
    if (open)
        plugin.closeEditor();
}

void Lv2Editor::portEvent(uint32_t port, uint32_t size, uint32_t format, const void* buffer)
{
    if (format != kFloatProtocol || size != sizeof(float) || !buffer ||
        port < Lv2Plugin::kFirstControl)
        return;
    const std::size_t n = port - Lv2Plugin::kFirstControl;
    // While the parameter is in a gesture, the host's echoes of earlier writes are dropped.
    if (n >= inGesture.size() || inGesture[n])
        return;
    float value;
    std::memcpy(&value, buffer, sizeof value);
    plugin.takeFromHost(n, value);
}

bool Lv2Editor::resize(int32_t width, int32_t height)
{
    if (!hostResize || !hostResize->ui_resize || width <= 0 || height <= 0)
        return false;
    return hostResize->ui_resize(hostResize->handle, width, height) == 0;
}

int Lv2Editor::idle()
{
    plugin.idleEditor();
    writeUnpublishedChanges();
    return 0;
}

void Lv2Editor::edited(int32_t parameter, float value)
{
    // A negative parameter becomes a huge index and is refused by the bound check in writePort.
    writePort(static_cast<std::size_t>(parameter), value);
}

void Lv2Editor::gesture(int32_t parameter, bool begins)
{
    const auto n = static_cast<std::size_t>(parameter);
    if (n >= inGesture.size())
        return;
    inGesture[n] = begins;
    if (touch && touch->touch)
        touch->touch(touch->handle, Lv2Plugin::kFirstControl + parameter, begins);
}

void Lv2Editor::writePort(std::size_t n, float value)
{
    if (n >= inGesture.size())
        return;
    // Recorded before the write so the next idle does not see this value as unpublished and write
    // it again.
    plugin.setHostValue(n, value);
    // The host's port takes the value in the port's unit, mapped from the normalised one by the
    // parameter's rule.
    const float portValue =
        static_cast<float>(portValueOf(plugin.getDescription().rules[n], value));
    write(controller, Lv2Plugin::kFirstControl + static_cast<uint32_t>(n), sizeof portValue,
          kFloatProtocol, &portValue);
}

// A program, a memory or the defaults change many parameters at once without the edit
// brackets: every parameter whose value the host's port does not show yet is written.
void Lv2Editor::writeUnpublishedChanges()
{
    for (std::size_t n = 0; n < inGesture.size(); ++n)
        if (const float value = plugin.parameter(n); value != plugin.hostValue(n))
            writePort(n, value);
}

} // namespace jrq::lv2
