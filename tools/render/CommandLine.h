// Reads jrq-render's arguments.
#pragma once

#include "RenderOptions.h"

#include <span>
#include <string>

namespace jrq::render {

class CommandLine {
public:
    enum class Action { Render, Help, UsageError };

    struct Result {
        Action action = Action::UsageError;
        RenderOptions options;
        std::string error; // for UsageError
    };

    // args excludes the program name.
    static Result parse(std::span<const char* const> args);
    static std::string usage();

private:
    static bool parseBlockSize(const std::string& text, int32_t& blockSize);
};

} // namespace jrq::render
