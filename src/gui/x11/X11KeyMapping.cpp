/*
 * Maps an X key event to a KeyCode. XLookupString gives the key symbol and its text, and the
 * symbol is first looked up in a table of editing keys. Otherwise the key's character is set only
 * when the text is a single printable ASCII character. Shift, Mod1 and Control set the modifier
 * bits in either case, with Mod1 taken as the alternate modifier.
 */
#include "gui/x11/X11KeyMapping.h"

#include "vst2/vst2.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace jrq {

namespace {

struct VirtualKey {
    unsigned long keySym;
    unsigned char virt;
};

constexpr VirtualKey kVirtualKeys[] = {
    {XK_BackSpace, vst2::VKEY_BACK},
    {XK_Tab, vst2::VKEY_TAB},
    {XK_Return, vst2::VKEY_RETURN},
    {XK_KP_Enter, vst2::VKEY_ENTER},
    {XK_Escape, vst2::VKEY_ESCAPE},
    {XK_Home, vst2::VKEY_HOME},
    {XK_End, vst2::VKEY_END},
    {XK_Left, vst2::VKEY_LEFT},
    {XK_Up, vst2::VKEY_UP},
    {XK_Right, vst2::VKEY_RIGHT},
    {XK_Down, vst2::VKEY_DOWN},
    {XK_Delete, vst2::VKEY_DELETE},
    {XK_KP_Home, vst2::VKEY_HOME},
    {XK_KP_End, vst2::VKEY_END},
    {XK_KP_Left, vst2::VKEY_LEFT},
    {XK_KP_Right, vst2::VKEY_RIGHT},
    {XK_KP_Delete, vst2::VKEY_DELETE},
};

unsigned char modifierBits(unsigned int state)
{
    unsigned char bits = 0;
    if (state & ShiftMask)
        bits |= vst2::MODIFIER_SHIFT;
    if (state & Mod1Mask)
        bits |= vst2::MODIFIER_ALTERNATE;
    if (state & ControlMask)
        bits |= vst2::MODIFIER_CONTROL;
    return bits;
}

} // namespace

bool translateX11KeySym(unsigned long keySym, unsigned int state, int character, KeyCode& key)
{
    // The KeyCode is cleared first, so a false return still leaves one that holds only the
    // modifier bits.
    key = KeyCode{};
    key.modifier = modifierBits(state);
    for (const VirtualKey& entry : kVirtualKeys) {
        if (entry.keySym == keySym) {
            key.virt = entry.virt;
            return true;
        }
    }
    // Only 0x20 to 0x7e count, so control characters and 0x7f are refused here.
    if (character >= 0x20 && character < 0x7f) {
        key.character = character;
        return true;
    }
    return false;
}

bool translateX11Key(XKeyEvent& event, KeyCode& key)
{
    char text[8] = {};
    KeySym keySym = NoSymbol;
    const int length = XLookupString(&event, text, sizeof text, &keySym, nullptr);
    // Text whose length is not exactly one byte gives 0, which the printable check then refuses.
    const int character = length == 1 ? static_cast<unsigned char>(text[0]) : 0;
    return translateX11KeySym(keySym, event.state, character, key);
}

} // namespace jrq
