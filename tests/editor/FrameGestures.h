// Mouse and keys for a test fixture whose editor is open in a window: gestures in window
// coordinates, sent to the frame the fixture's frame() returns, the way the platform window
// sends them. Typing first clears the focused field with backspaces and ends with Enter.
#pragma once

#include "layout/EditorLayout.h"
#include "gui/core/CButtonState.h"
#include "gui/core/CFrame.h"
#include "vst2/vst2.h"

#include <cstdint>

namespace jrq::testing {

template <class Fixture> class FrameGestures {
public:
    void press(double x, double y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        frame()->onMouseDown(where, buttons);
    }
    void release(double x, double y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        frame()->onMouseUp(where, buttons);
    }
    void click(double x, double y, int32_t buttons = kLButton)
    {
        press(x, y, buttons);
        release(x, y, buttons);
    }
    void moveTo(double x, double y, int32_t buttons = 0)
    {
        CPoint where(x, y);
        frame()->onMouseMoved(where, buttons);
    }
    // The second press of a double-click (the first one is an ordinary click).
    void doubleClick(double x, double y) { click(x, y, kLButton | kDoubleClick); }
    void type(const char* text, int backspaces = 20)
    {
        for (int i = 0; i < backspaces; ++i) {
            KeyCode backspace;
            backspace.virt = vst2::VKEY_BACK;
            frame()->onKeyDown(backspace);
        }
        for (const char* c = text; *c; ++c) {
            KeyCode key;
            key.character = *c;
            frame()->onKeyDown(key);
        }
        KeyCode enter;
        enter.virt = vst2::VKEY_RETURN;
        frame()->onKeyDown(enter);
    }

    // The centre of a control of a layout table.
    static CPoint centreOf(const layout::ControlSpec& layoutEntry)
    {
        return CPoint((layoutEntry.rect.left + layoutEntry.rect.right) / 2,
                      (layoutEntry.rect.top + layoutEntry.rect.bottom) / 2);
    }

private:
    CFrame* frame() { return static_cast<Fixture*>(this)->frame(); }
};

} // namespace jrq::testing
