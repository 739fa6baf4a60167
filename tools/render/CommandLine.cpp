#include "CommandLine.h"

#include <charconv>
#include <vector>

namespace jrq::render {

namespace {

// Larger blocks gain nothing and make plug-ins allocate needlessly large buffers.
constexpr int32_t kMaxBlockSize = 1 << 20;

CommandLine::Result usageError(std::string error)
{
    CommandLine::Result result;
    result.error = std::move(error);
    return result;
}

} // namespace

CommandLine::Result CommandLine::parse(std::span<const char* const> args)
{
    Result result;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.action = Action::Help;
            return result;
        }
        if (arg == "--double") {
            result.options.doublePrecision = true;
        } else if (arg == "--block") {
            if (i + 1 == args.size())
                return usageError("--block needs a number of frames");
            if (!parseBlockSize(args[++i], result.options.blockSize))
                return usageError("--block takes a whole number from 1 to " +
                                  std::to_string(kMaxBlockSize));
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usageError("unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 3)
        return usageError("expected PLUGIN IN.wav OUT.wav");
    result.options.plugin = files[0];
    result.options.input = files[1];
    result.options.output = files[2];
    result.action = Action::Render;
    return result;
}

bool CommandLine::parseBlockSize(const std::string& text, int32_t& blockSize)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (status != std::errc() || stop != end || value < 1 || value > kMaxBlockSize)
        return false;
    blockSize = value;
    return true;
}

std::string CommandLine::usage()
{
    return "usage: jrq-render [--block N] [--double] PLUGIN IN.wav OUT.wav\n"
           "\n"
           "Renders an audio file through a VST 2.4 plug-in (.so) at the file's sample rate.\n"
           "\n"
           "  --block N   frames per process call, 1 to 1048576 (default 512); the last\n"
           "              block is shorter when the file length is not a multiple of N\n"
           "  --double    process in double precision (processDoubleReplacing); fails for\n"
           "              a plug-in that cannot\n"
           "  -h, --help  show this text\n"
           "\n"
           "Any format libsndfile reads is accepted. The plug-in gets stereo: a mono file\n"
           "feeds both channels, a file with more channels feeds its first two. A mono\n"
           "plug-in gets the average of the two; plug-in inputs beyond two get silence.\n"
           "OUT.wav is always a stereo 32-bit float WAV at the input's sample rate (float,\n"
           "so that output above full scale is kept, not clipped); a mono plug-in's output\n"
           "goes to both channels.\n"
           "\n"
           "Exit status: 0 on success, 1 when rendering fails, 2 on bad usage.\n";
}

} // namespace jrq::render
