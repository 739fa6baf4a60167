// Base of every editor object an effect owns. The host reaches it through the editor
// opcodes of the dispatcher; the effect tells it about parameter changes so that its
// controls follow every change, whatever its source.
#pragma once

#include "vst2/vst2.h"

#include <cstdint>

namespace jrq {

class AudioEffect;

// A key as the host forwards it: character, virtual key and modifier bits.
struct KeyCode {
    int32_t character = 0;
    unsigned char virt = 0;
    unsigned char modifier = 0;
};

class AEffEditor {
public:
    // Registers the editor with its effect, which owns it from then on.
    explicit AEffEditor(AudioEffect* effect);
    virtual ~AEffEditor() = default;

    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    // The window rectangle; false when the editor has no window to offer.
    virtual bool getRect(vst2::ERect** rect);
    virtual bool open(void* parentWindow);
    virtual void close() {}
    virtual void idle() {}
    virtual bool onKeyDown(KeyCode&) { return false; }
    virtual bool onKeyUp(KeyCode&) { return false; }
    virtual bool setKnobMode(int32_t) { return false; }
    // The host's own scale (2 for a window it draws at 200 %); true when the editor follows.
    virtual bool setHostScale(float /*factor*/) { return false; }
    // The open editor's own window (an X window id or an HWND); null while closed.
    virtual void* nativeWindow() const { return nullptr; }

    // A parameter changed (from the host, the editor itself or a program load).
    virtual void setParameter(int32_t /*index*/, float /*value*/) {}
    // The effect was suspended: level meters rest, over indicators go dark.
    virtual void resetMeterDisplays() {}
    // The effect was resumed: the latency it reports may have changed.
    virtual void refreshLatencyDisplays() {}

    AudioEffect* getEffect() const { return effect; }

protected:
    AudioEffect* effect;
};

} // namespace jrq
