// libFuzzer target for the host state door (setChunk) of one plug-in, named at build time
// by JRQ_FUZZED_PLUGIN. Every input is offered as a chunk to one instance that starts each
// time from its factory bank with a fresh signal path; whatever the bytes, the plug-in
// must answer 0 or -1, keep every parameter and every program value within 0..1, show
// texts that fit a host's buffer, and give finite output for a loud input. A breach stops
// the run, as a sanitizer report does.
#include "FuzzedPlugins.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using jrq::CPresetSystemEffect;

constexpr int32_t kFrames = 256;
// A host's text buffers hold at least this many characters and a terminator.
constexpr std::size_t kMaxTextLength = 12;

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "chunk door fuzzer: %s\n", what);
        std::abort();
    }
}

struct Session {
    std::unique_ptr<CPresetSystemEffect> effect;
    std::vector<std::byte> factoryChunk;
    std::array<float, kFrames> left{}, right{}, outLeft{}, outRight{};

    Session()
    {
        const jrq::fuzz::FuzzedPlugin* plugin = jrq::fuzz::fuzzedPlugin(JRQ_FUZZED_PLUGIN);
        require(plugin != nullptr, "unknown plug-in");
        effect = plugin->create();
        require(effect != nullptr, "the plug-in could not be made");
        void* data = nullptr;
        const int32_t size = effect->getChunk(&data, false);
        const auto* bytes = static_cast<const std::byte*>(data);
        factoryChunk.assign(bytes, bytes + size);
        // A loud, full-band input: a sweep of square-ish steps well above full scale.
        for (int i = 0; i < kFrames; ++i) {
            left[i] = (i % 7 < 3 ? 1.5f : -1.5f) * static_cast<float>(i) / kFrames;
            right[i] = std::sin(0.37f * static_cast<float>(i)) * 2.0f;
        }
    }

    void restoreFactoryState()
    {
        std::vector<std::byte> chunk = factoryChunk;
        effect->setChunk(chunk.data(), static_cast<int32_t>(chunk.size()), false);
        effect->suspend();
        effect->resume();
    }

    void checkParametersAndTexts()
    {
        const int32_t params = effect->bankLayout().numParams;
        for (int32_t index = 0; index < params; ++index) {
            const float value = effect->getParameter(index);
            require(value >= 0.0f && value <= 1.0f, "a parameter reads outside 0..1");
            char text[64] = {};
            effect->getParameterDisplay(index, text);
            require(strnlen(text, sizeof text) <= kMaxTextLength, "a display text is too long");
        }
        const jrq::ProgramBank& bank = effect->programBank();
        for (int32_t program = 0; program < bank.numPrograms(); ++program)
            for (int32_t param = 0; param < params; ++param) {
                const float value = bank.value(program, param);
                require(value >= 0.0f && value <= 1.0f, "a program value lies outside 0..1");
            }
    }

    void checkOutput()
    {
        float* inputs[2] = {left.data(), right.data()};
        float* outputs[2] = {outLeft.data(), outRight.data()};
        effect->processReplacing(inputs, outputs, kFrames);
        for (int i = 0; i < kFrames; ++i)
            require(std::isfinite(outLeft[i]) && std::isfinite(outRight[i]),
                    "the output is not finite");
    }
};

Session& session()
{
    static Session instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    Session& s = session();
    s.restoreFactoryState();
    // The host's bytes, in a block of exactly their size, as a host hands them over.
    std::vector<std::byte> chunk(size);
    if (size > 0)
        std::memcpy(chunk.data(), data, size);
    const int32_t result =
        s.effect->setChunk(size > 0 ? chunk.data() : nullptr,
                           static_cast<int32_t>(std::min<std::size_t>(size, INT32_MAX)), false);
    require(result == 0 || result == -1, "setChunk answered neither 0 nor -1");
    s.checkParametersAndTexts();
    s.checkOutput();
    return 0;
}
