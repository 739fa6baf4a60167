// The plug-in's editor as an LV2 UI: the effect's own editor, opened in the host's window
// (ui:parent) on the plug-in instance the host hands over (instance access), idled by the
// host (ui:idleInterface) and sized through ui:resize. The editor reads meters, over lamps
// and the read-out from the effect as it does in a VST 2.4 host.
//
// The host's ports and the parameters stay in step both ways: what the user sets in the
// editor goes to the host as a port write (inside ui:touch gestures where the host offers
// them), so the host records automation and its own controls follow; what else changes a
// parameter in the editor (programs, memories, defaults) is written at the next idle; a
// value the host sends is taken at once and shown by the editor.
#pragma once

#include "lv2/EditorLink.h"
#include "lv2/Lv2Plugin.h"

#include <lv2/core/lv2.h>
#include <lv2/ui/ui.h>

#include <memory>
#include <vector>

namespace jrq::lv2 {

class Lv2Editor : public EditorLink {
public:
    // Null when the host offers no parent window or no instance access, or the editor does not
    // open; widget is set to the editor's own X window.
    static std::unique_ptr<Lv2Editor> create(LV2UI_Write_Function write,
                                             LV2UI_Controller controller,
                                             const LV2_Feature* const* features,
                                             LV2UI_Widget* widget) noexcept;
    ~Lv2Editor() override;
    Lv2Editor(const Lv2Editor&) = delete;
    Lv2Editor& operator=(const Lv2Editor&) = delete;

    void portEvent(uint32_t port, uint32_t size, uint32_t format, const void* buffer);
    // Zero while the editor lives; the host keeps calling it.
    int idle();

    void edited(int32_t parameter, float value) override;
    void gesture(int32_t parameter, bool begins) override;
    bool resize(int32_t width, int32_t height) override;

private:
    Lv2Editor(Lv2Plugin& plugin, LV2UI_Write_Function write, LV2UI_Controller controller,
              const LV2UI_Touch* touch);
    void writePort(std::size_t parameter, float value);
    void writeUnpublishedChanges();

    Lv2Plugin& plugin;
    LV2UI_Write_Function write;
    LV2UI_Controller controller;
    const LV2UI_Touch* touch;
    const LV2UI_Resize* hostResize = nullptr;
    bool open = false;
    // Parameters the user is dragging: the host's echoes of earlier writes must not pull
    // them back.
    std::vector<bool> inGesture;
};

} // namespace jrq::lv2
