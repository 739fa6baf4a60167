// Mouse buttons and modifier keys of one event, and the answers of the mouse handlers.
#pragma once

#include <cstdint>

namespace jrq {

enum CButton : int32_t {
    kLButton = 1 << 1,
    kMButton = 1 << 2,
    kRButton = 1 << 3,
    kShift = 1 << 4,
    kControl = 1 << 5,
    kAlt = 1 << 6,
    kApple = 1 << 7,
    kDoubleClick = 1 << 8,
};

// The whole bit set of an event; compare with == for "exactly these buttons".
class CButtonState {
public:
    constexpr CButtonState(int32_t bits = 0) : state(bits) {}

    constexpr int32_t getButtonState() const { return state; }
    constexpr bool isLeftButton() const { return (state & kLButton) != 0; }
    constexpr bool isRightButton() const { return (state & kRButton) != 0; }
    constexpr bool isDoubleClick() const { return (state & kDoubleClick) != 0; }
    constexpr int32_t getModifierState() const
    {
        return state & (kShift | kControl | kAlt | kApple);
    }

    constexpr operator int32_t() const { return state; }
    constexpr int32_t operator&(int32_t bits) const { return state & bits; }
    constexpr bool operator==(const CButtonState&) const = default;
    constexpr bool operator==(int32_t bits) const { return state == bits; }

private:
    int32_t state;
};

enum CMouseEventResult : int32_t {
    kMouseEventNotImplemented = 0,
    kMouseEventHandled,
    kMouseEventNotHandled,
    kMouseDownEventHandledButDontNeedMovedOrUpEvents,
};

// Mouse wheel axes.
enum CMouseWheelAxis : int32_t {
    kMouseWheelAxisX = 0,
    kMouseWheelAxisY,
};

} // namespace jrq
