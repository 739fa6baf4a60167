// The binding of the widget layer to an effect: the editor rectangle, the frame while the
// window is open, idle and keys forwarded to the frame, the host's edit brackets, and one
// knob mode for every editor of the library.
#pragma once

#include "gui/core/VSTGUIEditorInterface.h"
#include "shell/AEffEditor.h"
#include "vst2/vst2.h"

#include <atomic>
#include <cstdint>

namespace jrq {

class AudioEffectX;

class AEffGUIEditor : public AEffEditor, public VSTGUIEditorInterface {
public:
    explicit AEffGUIEditor(AudioEffect* effect);

    bool getRect(vst2::ERect** rect) override;
    // Stores the host's parent window; a derived editor builds its frame after this.
    bool open(void* parentWindow) override;
    // Forgets the parent window; the derived editor closes and releases its frame first.
    void close() override;
    // Redraws what is dirty.
    void idle() override;
    bool onKeyDown(KeyCode& key) override;
    bool onKeyUp(KeyCode& key) override;
    // The host's request: sets the library-wide knob mode.
    bool setKnobMode(int32_t mode) override;
    void* nativeWindow() const override;

    void beginEdit(int32_t index) override;
    void endEdit(int32_t index) override;
    int32_t getKnobMode() const override { return getLibraryKnobMode(); }

    // One value for all editors of this library, read by knobs on any editor.
    static void setLibraryKnobMode(int32_t mode);
    static int32_t getLibraryKnobMode();

    void* getParentWindow() const { return parentWindow; }

protected:
    vst2::ERect rect{};
    void* parentWindow = nullptr;

private:
    static std::atomic<int32_t> knobMode;
    AudioEffectX* effectX;
};

} // namespace jrq
