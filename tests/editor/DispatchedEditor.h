// The editor of a fixture's effect driven through the effect's dispatcher, as a host drives
// it: opened in the host's window (then exposed and idled once), idled, closed, and its
// window's image saved. The fixture provides effect (the AudioEffect) and frame().
#pragma once

#include "EditorFixture.h"
#include "vst2/vst2.h"

#include <cstdint>
#include <string>

namespace jrq::testing {

template <class Fixture> class DispatchedEditor {
public:
    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0,
                      void* pointer = nullptr, float opt = 0.0f)
    {
        vst2::AEffect* aeffect = fixture().effect->getAeffect();
        return aeffect->dispatcher(aeffect, opcode, index, value, pointer, opt);
    }
    bool open()
    {
        static int parentWindow; // any address serves as the host's window
        if (dispatch(vst2::effEditOpen, 0, 0, &parentWindow) == 0)
            return false;
        fixture().frame()->invalid(); // the host's first expose
        idle();
        return true;
    }
    void close() { dispatch(vst2::effEditClose); }
    void idle(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            dispatch(vst2::effEditIdle);
    }
    // Writes the window's image to the screenshot folder.
    void screenshot(const std::string& name)
    {
        fixture().frame()->invalid();
        idle();
        saveWindowImage(name);
    }

private:
    Fixture& fixture() { return *static_cast<Fixture*>(this); }
};

} // namespace jrq::testing
