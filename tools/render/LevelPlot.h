// The picture an engineer wants before listening: input and output level over time, the
// gain reduction under them, a dB scale and a time axis. Drawn with cairo into a PNG.
#pragma once

#include "SignalLevels.h"

#include <string>

namespace jrq::render {

class LevelPlot {
public:
    static bool write(const std::string& path, const LevelTimeline& timeline,
                      const std::string& title, int width, int height, std::string& error);
};

} // namespace jrq::render
