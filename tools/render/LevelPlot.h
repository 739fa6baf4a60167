// The picture an engineer wants before listening: input and output level over time with
// their short-term loudness where it was measured, the gain reduction under them, a dB
// scale and a time axis. Drawn with cairo into a PNG.
#pragma once

#include "RenderReport.h"
#include "SignalLevels.h"

#include <string>

namespace jrq::render {

class LevelPlot {
public:
    // report: the title (plug-in, program, input file) and the loudness curves.
    static bool write(const std::string& path, const LevelTimeline& timeline,
                      const FileReport& report, int width, int height, std::string& error);
};

} // namespace jrq::render
