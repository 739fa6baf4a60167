// The exported entry point of a plug-in module's editor, lv2ui_descriptor, and the C
// functions of its UI descriptor and idle interface, each handing over to the editor.
// Compiled into every LV2 module beside the plug-in's own entry point.
#include "lv2/Lv2Editor.h"

#include <cstring>

namespace {

using jrq::lv2::Lv2Editor;

Lv2Editor* editorOf(LV2UI_Handle handle)
{
    return static_cast<Lv2Editor*>(handle);
}

LV2UI_Handle instantiate(const LV2UI_Descriptor*, const char* pluginUri, const char*,
                         LV2UI_Write_Function write, LV2UI_Controller controller,
                         LV2UI_Widget* widget, const LV2_Feature* const* features)
{
    // The editor works only on an instance of this module's own plug-in.
    if (!pluginUri || std::strcmp(pluginUri, jrq::lv2::kDescription.uri) != 0)
        return nullptr;
    return Lv2Editor::create(write, controller, features, widget).release();
}

void cleanup(LV2UI_Handle handle)
{
    delete editorOf(handle);
}

void portEvent(LV2UI_Handle handle, uint32_t port, uint32_t size, uint32_t format,
               const void* buffer)
{
    if (Lv2Editor* editor = editorOf(handle))
        editor->portEvent(port, size, format, buffer);
}

int idle(LV2UI_Handle handle)
{
    Lv2Editor* editor = editorOf(handle);
    return editor ? editor->idle() : 1;
}

const LV2UI_Idle_Interface kIdleInterface{&idle};

const void* extensionData(const char* uri)
{
    if (uri && std::strcmp(uri, LV2_UI__idleInterface) == 0)
        return &kIdleInterface;
    return nullptr;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const LV2UI_Descriptor*
lv2ui_descriptor(uint32_t index)
{
    static const LV2UI_Descriptor descriptor{jrq::lv2::kDescription.uiUri, &instantiate, &cleanup,
                                             &portEvent, &extensionData};
    return index == 0 ? &descriptor : nullptr;
}
