// Reads jrq-render's arguments.
#pragma once

#include "RenderOptions.h"

#include <optional>
#include <span>
#include <string>

namespace jrq::render {

class CommandLine {
public:
    enum class Action { Render, List, SetUpOnly, Help, UsageError };

    struct Result {
        Action action = Action::UsageError;
        RenderOptions options;
        std::string error; // for UsageError: one line
    };

    // args excludes the program name.
    static Result parse(std::span<const char* const> args);
    static std::string usage();

private:
    // Applies an option that takes a value; returns an error text when the value is bad.
    static std::optional<std::string>
    applyValueOption(const std::string& option, const std::string& value, RenderOptions& options);
    static bool takesValue(const std::string& option);
    // --target-lufs needs --adjust and one input, and the other way round.
    static std::optional<std::string> checkTargeting(const RenderOptions& options);
    static std::optional<std::string> placeFiles(const std::vector<std::string>& files,
                                                 Result& result);
};

} // namespace jrq::render
