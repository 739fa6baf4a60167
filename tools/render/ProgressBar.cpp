/*
 * Draws the bar on one line by returning the cursor with '\r' and writing over it. shown records
 * whether a bar is on screen, so clear() writes only after show() has drawn something.
 */
#include "ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace jrq::render {

void ProgressBar::show(double fraction, int filesDone, int files)
{
    if (!enabled)
        return;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // At 0.5 the bar has 20 of its 40 cells filled and reads " 50%"; the casts truncate rather
    // than round.
    const int filled = static_cast<int>(fraction * kWidth);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(fraction * 100));
    out << "\r[" << std::string(static_cast<size_t>(filled), '#')
        << std::string(static_cast<size_t>(kWidth - filled), '.') << "] " << percent;
    if (files > 1)
        out << "  " << filesDone << "/" << files << " files";
    out << std::flush;
    shown = true;
}

void ProgressBar::clear()
{
    if (!shown)
        return;
    // Clears 64 columns, more than the 47 of a bar with its percent, leaving 17 for a short file
    // count.
    out << "\r" << std::string(kWidth + 24, ' ') << "\r" << std::flush;
    shown = false;
}

bool ProgressBar::standardErrorIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

} // namespace jrq::render
