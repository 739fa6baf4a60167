// What one run of jrq-render does, as read from its command line.
#pragma once

#include <cstdint>
#include <string>

namespace jrq::render {

struct RenderOptions {
    std::string plugin;
    std::string input;
    std::string output;
    int32_t blockSize = 512;
    bool doublePrecision = false;
};

} // namespace jrq::render
