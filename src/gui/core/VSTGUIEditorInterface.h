// What a frame needs from the editor it belongs to: the host's edit brackets, the knob
// mode and the editor's idle (which the window timer calls).
#pragma once

#include <cstdint>

namespace jrq {

class CFrame;

enum CKnobMode : int32_t {
    kCircularMode = 0,
    kRelativCircularMode = 1,
    kLinearMode = 2,
};

class VSTGUIEditorInterface {
public:
    virtual ~VSTGUIEditorInterface() = default;

    virtual void beginEdit(int32_t /*index*/) {}
    virtual void endEdit(int32_t /*index*/) {}
    virtual int32_t getKnobMode() const { return kCircularMode; }
    virtual void idle() {}
    virtual CFrame* getFrame() const { return frame; }

protected:
    CFrame* frame = nullptr;
};

} // namespace jrq
