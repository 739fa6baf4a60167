// A one-line progress bar on standard error, redrawn in place; silent unless enabled.
#pragma once

#include <ostream>

namespace jrq::render {

class ProgressBar {
public:
    ProgressBar(std::ostream& stream, bool drawn) : out(stream), enabled(drawn) {}

    // fraction of all the work, from 0 to 1.
    void show(double fraction, int filesDone, int files);
    // Removes the bar, so that what is printed next starts on a clean line.
    void clear();

    // Whether standard error is a terminal: a bar in a log file or a pipe is only noise.
    static bool standardErrorIsTerminal();

private:
    static constexpr int kWidth = 40;

    std::ostream& out;
    bool enabled;
    bool shown = false;
};

} // namespace jrq::render
