/*
 * Turns the fields of Win32 mouse and keyboard messages into the widget layer's button bits and
 * the host's key codes and modifier bits. Each function is a plain table lookup or bit test on its
 * arguments and keeps no state, so the calls can be made in any order.
 */
#include "gui/win32/Win32Input.h"

#include "vst2/vst2.h"

#include <windows.h>

namespace jrq {

// Alt has no MK_ flag in a mouse message's key state, so it comes in as its own argument. Example:
// MK_LBUTTON | MK_SHIFT with altDown false gives kLButton | kShift.
int32_t buttonStateFromMouseFlags(uint32_t mouseFlags, bool altDown)
{
    int32_t state = 0;
    if (mouseFlags & MK_LBUTTON)
        state |= kLButton;
    if (mouseFlags & MK_MBUTTON)
        state |= kMButton;
    if (mouseFlags & MK_RBUTTON)
        state |= kRButton;
    if (mouseFlags & MK_SHIFT)
        state |= kShift;
    if (mouseFlags & MK_CONTROL)
        state |= kControl;
    if (altDown)
        state |= kAlt;
    return state;
}

// The down, up and double-click messages of one button all map to the same bit, so the result does
// not say whether it was a double click.
int32_t buttonOfMessage(uint32_t message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return kLButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return kMButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return kRButton;
    default:
        return 0;
    }
}

// A linear search of eleven entries; any key not in the table, letters and digits included, gives
// 0.
unsigned char vstVirtualKey(uint32_t windowsVirtualKey)
{
    // Space is not here: it arrives as the character ' ' (WM_CHAR), like every other
    // printable key, so it is not typed twice.
    static constexpr struct {
        uint32_t windowsKey;
        vst2::VirtualKey vstKey;
    } table[] = {
        {VK_BACK, vst2::VKEY_BACK},     {VK_TAB, vst2::VKEY_TAB},
        {VK_RETURN, vst2::VKEY_RETURN}, {VK_ESCAPE, vst2::VKEY_ESCAPE},
        {VK_END, vst2::VKEY_END},       {VK_HOME, vst2::VKEY_HOME},
        {VK_LEFT, vst2::VKEY_LEFT},     {VK_UP, vst2::VKEY_UP},
        {VK_RIGHT, vst2::VKEY_RIGHT},   {VK_DOWN, vst2::VKEY_DOWN},
        {VK_DELETE, vst2::VKEY_DELETE},
    };
    for (const auto& entry : table) {
        if (entry.windowsKey == windowsVirtualKey)
            return static_cast<unsigned char>(entry.vstKey);
    }
    return 0;
}

// Each flag sets its bit on its own; with no key down the result is 0.
unsigned char vstKeyModifiers(bool shiftDown, bool controlDown, bool altDown)
{
    int modifiers = 0;
    if (shiftDown)
        modifiers |= vst2::MODIFIER_SHIFT;
    if (controlDown)
        modifiers |= vst2::MODIFIER_CONTROL;
    if (altDown)
        modifiers |= vst2::MODIFIER_ALTERNATE;
    return static_cast<unsigned char>(modifiers);
}

} // namespace jrq
