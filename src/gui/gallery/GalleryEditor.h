// An editor made of every control class of the widget layer, for the test plug-in: it
// shows each kind of control working on a real effect, in headless tests and in real
// windows. Tags 0 to 4 are the effect's parameters (process, gain, meters, tone, mix);
// the other controls act on the editor itself (nudging the gain, opening file dialogs).
// No platform code: each platform sets up windows and resources before it is opened.
#pragma once

#include "gui/core/AEffGUIEditor.h"
#include "gui/core/CControlListener.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace jrq {

class CControl;
class CBitmap;

class GalleryEditor : public AEffGUIEditor, public CControlListener {
public:
    enum Tag : int32_t {
        kProcessTag = 0,
        kGainTag,
        kMetersTag,
        kToneTag,
        kMixTag,
        kNumParameterTags,
        kNudgeTag = 10,
        kLoadTag,
        kSaveTag,
    };
    static constexpr int32_t kToneEntries = 4;
    static constexpr float kNudgeStep = 0.05f;

    explicit GalleryEditor(AudioEffect* effect);
    ~GalleryEditor() override;

    // Builds the frame with every control in a window inside parentWindow; a second open
    // without a close closes first. False without a parent or when no window can be made.
    bool open(void* parentWindow) override;
    void close() override;
    // Brings the controls up to date with the parameters changed since the last idle,
    // then redraws.
    void idle() override;
    // Any thread: only marks the index; the next idle updates the controls.
    void setParameter(int32_t index, float value) override;

    void valueChanged(CControl* control) override;
    // Only the parameter tags reach the host as edit gestures.
    void beginEdit(int32_t index) override;
    void endEdit(int32_t index) override;

    // The paths the file buttons' dialogs gave last (empty before any choice).
    const std::string& getLastChosenFile() const { return lastChosenFile; }

private:
    void addControls();
    void addParameterControl(CControl* control);
    void updateControls(int32_t index);
    void chooseFile(bool save);
    float parameter(int32_t index) const;

    std::vector<CControl*> parameterControls; // views owned by the frame
    std::array<std::atomic<bool>, kNumParameterTags> changed{};
    std::string lastChosenFile;
};

} // namespace jrq
