// An in-process plug-in for the host library's tests. It behaves like the plug-ins a host
// meets: it asks the host questions from inside its entry point, before the host knows its
// AEffect; it scribbles on its input buffers; and on effClose it deletes itself. Everything
// the host does to it goes into a log that outlives it.
#pragma once

#include "vst2/vst2.h"

#include <cstdint>
#include <vector>

namespace jrq::host::test {

struct DispatchCall {
    int32_t opcode = 0;
    int32_t index = 0;
    intptr_t value = 0;
    float opt = 0;
};

struct FakeLog {
    std::vector<DispatchCall> calls;
    std::vector<int32_t> blockLengths; // of every process call, single or double
    intptr_t versionHeard = -1;        // host answers heard inside the entry point
    intptr_t sampleRateHeard = -1;
    intptr_t blockSizeHeard = -1;
    vst2::AEffect* lastCreated = nullptr;

    std::vector<int32_t> opcodes() const;
    int count(int32_t opcode) const;
};

// What the next plug-ins entry() creates look like.
struct FakeConfig {
    int32_t magic = vst2::kEffectMagic;
    int32_t flags = vst2::effFlagsCanReplacing;
    int32_t numInputs = 2;
    int32_t numOutputs = 2;
};

class FakePlugin {
public:
    // Clears the log and sets what the next plug-ins look like.
    static void reset(FakeConfig config = {});
    static FakeLog& log();

    // The plug-in's entry point: refuses a host that answers version 0.
    static vst2::AEffect* VST_CALLBACK entry(vst2::HostCallback host);
    // Makes the plug-in behind effect call its host, as it would to report automation.
    static intptr_t callHost(vst2::AEffect* effect, int32_t opcode, int32_t index = 0,
                             float opt = 0);
    // Deletes a plug-in no host will close (one created with a wrong magic number).
    static void destroy(vst2::AEffect* effect);

private:
    FakePlugin(vst2::HostCallback host, const FakeConfig& config);
    static FakePlugin* from(vst2::AEffect* effect);

    static intptr_t VST_CALLBACK dispatcher(vst2::AEffect* effect, int32_t opcode, int32_t index,
                                            intptr_t value, void* ptr, float opt);
    static void VST_CALLBACK processFloat(vst2::AEffect* effect, float** inputs, float** outputs,
                                          int32_t frames);
    static void VST_CALLBACK processDouble(vst2::AEffect* effect, double** inputs, double** outputs,
                                           int32_t frames);
    template <typename Sample> void process(Sample** inputs, Sample** outputs, int32_t frames);
    void askHostWhileConstructing();
    static void writeText(int32_t index, char* text);

    vst2::AEffect effect_{}; // first member: the AEffect* the host gets points here too
    vst2::HostCallback host_;
    int64_t position_ = 0; // frames processed so far
};

} // namespace jrq::host::test
