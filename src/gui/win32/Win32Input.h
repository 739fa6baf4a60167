// Translation of Win32 mouse and keyboard messages into the widget layer's terms. Pure
// functions of the message fields, so they are checked without a window.
#pragma once

#include "gui/core/CButtonState.h"

#include <cstdint>

namespace jrq {

// The MK_* key-state flags of a mouse message and the Alt key's state as button bits.
int32_t buttonStateFromMouseFlags(uint32_t mouseFlags, bool altDown);
// The button bit of a button message (WM_LBUTTONDOWN, WM_RBUTTONUP, ...); 0 for others.
int32_t buttonOfMessage(uint32_t message);
// The host key code (VKEY_*) of a Windows virtual key, or 0 when the key is delivered as
// a character instead (letters, digits, space) or not at all.
unsigned char vstVirtualKey(uint32_t windowsVirtualKey);
// Modifier bits (MODIFIER_*) of a key event.
unsigned char vstKeyModifiers(bool shiftDown, bool controlDown, bool altDown);

} // namespace jrq
