// The editor base of the family: the preset bar along the bottom of the window (rename,
// step and pick programs, load and save preset and bank files, store and clear the
// defaults, store and recall memories A and B) and the program name and menu it shows.
// The bar's controls are children of the frame itself, so they work on both pages.
//
// The refresh timer is the platform window's: while the frame has a window, it calls the
// editor's idle every 50 ms (X11 from the host's idle calls, Win32 with a window timer),
// so it starts with the window at open and stops with it at close.
#pragma once

#include "layout/EditorLayout.h"
#include "layout/PresetBarLayout.h"
#include "gui/core/AEffGUIEditor.h"
#include "gui/core/CControlListener.h"
#include "gui/core/CRect.h"
#include "presets/PresetView.h"

#include <array>
#include <cstdint>
#include <string>

namespace jrq {

class CBitmap;
class CControl;
class COptionMenu;
class CPresetSystemEffect;
class CTextEdit;
class PresetOperations;

class CPresetSystemEditor : public AEffGUIEditor, public CControlListener, public PresetView {
public:
    static constexpr size_t kProgramNameLength = 24;

    CPresetSystemEditor(CPresetSystemEffect* effect, const layout::PresetBarSpec& bar);
    ~CPresetSystemEditor() override;

    // The preset handler: acts on the bar's tags and leaves every other tag alone.
    void valueChanged(CControl* control) override;

    // What the preset operations show while the bar exists.
    void showProgramName(const char* name) override;
    void setProgramMenuEntry(int32_t index, const char* name) override;
    void selectProgramMenuEntry(int32_t index) override;

    COptionMenu* getProgramMenu() const { return programMenu; }
    CTextEdit* getNameField() const { return nameField; }
    CControl* getBarControl(int32_t tagOffset) const;

protected:
    // Builds the bar on the frame, once the pages exist; false without frame or effect.
    bool openPresetBar();
    // Forgets the bar's controls (the frame releases them).
    void closePresetBar();

    CPresetSystemEffect* presetEffect() const { return presetSystem; }
    const layout::PresetBarSpec& presetBarSpec() const { return bar; }
    bool isPresetTag(int32_t tag) const;

private:
    void addBarControl(const layout::PresetControlSpec& layoutEntry, CBitmap* frameBackground);
    CControl* makeBarControl(const layout::PresetControlSpec& layoutEntry, const CRect& rect,
                             CBitmap* bitmap, CBitmap* frameBackground);
    void renameFromField();
    void loadFile(bool bank, bool endianReversed);
    void saveFile(bool bank);
    void defaultAction(bool bank, float value);

    CPresetSystemEffect* presetSystem;
    layout::PresetBarSpec bar;
    std::array<CControl*, layout::kPresetBarControls.size()> barControls{};
    CTextEdit* nameField = nullptr;
    COptionMenu* programMenu = nullptr;
    bool barOpen = false;
};

} // namespace jrq
