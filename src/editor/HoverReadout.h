// The timing of the read-out that follows the mouse: one check per nine idle calls; a
// check that finds a new readable control shows it; the read-out goes blank after eleven
// checks in a row that found nothing new to show (no control, or one that does not show in
// the read-out). Hovering the same control keeps its value without counting.
#pragma once

namespace jrq {

class HoverReadout {
public:
    static constexpr int kIdleCallsPerCheck = 9;
    static constexpr int kEmptyChecksBeforeBlank = 11;

    enum class Outcome {
        Keep,  // nothing to do
        Show,  // show the control under the mouse
        Blank, // clear the read-out
    };

    // Called on every idle: true when this call runs the hover check.
    bool checkDue();

    // The check's result for the view under the mouse (null: none); neutral views count
    // as nothing found.
    Outcome check(const void* view, bool neutral);

    // A new open starts from scratch.
    void reset();

private:
    Outcome countEmptyCheck();

    int hoverTick = 0;
    int hoverIdle = 0;
    const void* lastHovered = nullptr;
};

} // namespace jrq
