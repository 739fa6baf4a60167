// Turns an X key event into the key code the views take: a character for printable keys,
// a virtual key for the editing keys, and the modifier bits.
#pragma once

#include "shell/AEffEditor.h"

#include <X11/Xlib.h>

namespace jrq {

// False for keys the views have no use for (modifiers alone, function keys).
bool translateX11Key(XKeyEvent& event, KeyCode& key);
// The same for a key symbol already looked up (testable without a display).
bool translateX11KeySym(unsigned long keySym, unsigned int state, int character, KeyCode& key);

} // namespace jrq
