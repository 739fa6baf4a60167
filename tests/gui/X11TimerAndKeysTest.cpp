// The Linux editor's timer kept from idle, and the translation of X keys into view keys.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "gui/x11/CX11Timer.h"
#include "gui/x11/X11KeyMapping.h"

#include "vst2/vst2.h"

#include <X11/keysym.h>

#include <vector>

namespace jrq {
namespace {

using namespace std::chrono_literals;
using Clock = CX11Timer::Clock;

// Idle calls at the given times (ms after start) and whether each one ticked.
std::vector<bool> ticksAt(std::initializer_list<int> idleTimes)
{
    CX11Timer timer;
    const Clock::time_point start{};
    timer.start(start);
    std::vector<bool> ticks;
    for (int ms : idleTimes)
        ticks.push_back(timer.poll(start + std::chrono::milliseconds(ms)));
    return ticks;
}

TEST(X11Timer, TicksEveryFiftyMillisecondsAtMostOncePerIdle)
{
    // Host idling every 40 ms: a tick whenever a deadline (50, 100, 150, 200) has passed,
    // so four ticks in 200 ms: the cadence is kept, not restarted from each idle.
    EXPECT_EQ(ticksAt({40, 80, 120, 160, 200, 240}),
              (std::vector<bool>{false, true, true, true, true, false}));
    // Host idling faster than the timer: no extra ticks.
    EXPECT_EQ(ticksAt({10, 20, 49, 50, 60, 99, 100}),
              (std::vector<bool>{false, false, false, true, false, false, true}));
}

TEST(X11Timer, DropsTicksMissedWhileTheHostWasBusy)
{
    // After a 500 ms stall: one tick, not ten, and the next one a full period later.
    EXPECT_EQ(ticksAt({500, 510, 540, 550}), (std::vector<bool>{true, false, false, true}));
}

struct KeyCase {
    unsigned long keySym;
    unsigned int state;
    int character;
    bool used;
    KeyCode expected;
};

TEST(X11KeyMapping, GivesCharactersVirtualKeysAndModifiers)
{
    const KeyCase cases[] = {
        {XK_a, 0, 'a', true, {'a', 0, 0}},
        {XK_A, ShiftMask, 'A', true, {'A', 0, vst2::MODIFIER_SHIFT}},
        {XK_5, 0, '5', true, {'5', 0, 0}},
        {XK_Return, 0, '\r', true, {0, vst2::VKEY_RETURN, 0}},
        {XK_KP_Enter, 0, '\r', true, {0, vst2::VKEY_ENTER, 0}},
        {XK_BackSpace, 0, 8, true, {0, vst2::VKEY_BACK, 0}},
        {XK_Delete, ControlMask, 127, true, {0, vst2::VKEY_DELETE, vst2::MODIFIER_CONTROL}},
        {XK_Escape, 0, 27, true, {0, vst2::VKEY_ESCAPE, 0}},
        {XK_Left, Mod1Mask, 0, true, {0, vst2::VKEY_LEFT, vst2::MODIFIER_ALTERNATE}},
        {XK_Home, 0, 0, true, {0, vst2::VKEY_HOME, 0}},
        {XK_End, 0, 0, true, {0, vst2::VKEY_END, 0}},
        {XK_Shift_L, ShiftMask, 0, false, {}},
        {XK_F1, 0, 0, false, {}},
    };
    for (const KeyCase& c : cases) {
        KeyCode key;
        SCOPED_TRACE(c.keySym);
        EXPECT_EQ(translateX11KeySym(c.keySym, c.state, c.character, key), c.used);
        if (!c.used)
            continue;
        EXPECT_EQ(key.character, c.expected.character);
        EXPECT_EQ(key.virt, c.expected.virt);
        EXPECT_EQ(key.modifier, c.expected.modifier);
    }
}

} // namespace
} // namespace jrq
