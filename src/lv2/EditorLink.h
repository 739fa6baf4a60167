// What the effect tells the editor's LV2 UI when the user works the editor: a parameter set
// there, and the start and end of a gesture on it. Called on the editor's thread, from
// inside the editor's idle.
#pragma once

#include <cstdint>

namespace jrq::lv2 {

class EditorLink {
public:
    virtual ~EditorLink() = default;

    virtual void edited(int32_t parameter, float value) = 0;
    virtual void gesture(int32_t parameter, bool begins) = 0;
    // The editor asks for a new window size (after a change of scale); false when the host
    // cannot resize its window.
    virtual bool resize(int32_t width, int32_t height) = 0;
};

} // namespace jrq::lv2
