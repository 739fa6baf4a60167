/*
 * A fake VST2 plug-in for host tests. entry asks the host for its version and refuses version 0.
 * Otherwise it builds a FakePlugin from the config that reset stored last. The constructor fills
 * the AEffect and then queries the host while the host cannot yet have set the effect's user
 * field. Each dispatcher call and each process block length goes into one global log, so tests can
 * still read it after effClose has deleted the plug-in. Tests call reset before entry for a fresh
 * log and the wanted config.
 */
#include "FakePlugin.h"

#include <algorithm>
#include <cstring>

namespace jrq::host::test {

namespace {

// Shared by every FakePlugin instance; reset replaces both.
FakeConfig g_config;
FakeLog g_log;

} // namespace

std::vector<int32_t> FakeLog::opcodes() const
{
    std::vector<int32_t> result;
    for (const DispatchCall& call : calls)
        result.push_back(call.opcode);
    return result;
}

int FakeLog::count(int32_t opcode) const
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [opcode](const auto& c) { return c.opcode == opcode; }));
}

void FakePlugin::reset(FakeConfig config)
{
    // Copied here, so it applies only to plug-ins created after this call.
    g_config = config;
    g_log = FakeLog{};
}

FakeLog& FakePlugin::log()
{
    return g_log;
}

vst2::AEffect* VST_CALLBACK FakePlugin::entry(vst2::HostCallback host)
{
    // No AEffect exists yet, so the host is called with a null effect.
    g_log.versionHeard = host(nullptr, vst2::audioMasterVersion, 0, 0, nullptr, 0);
    if (g_log.versionHeard == 0)
        return nullptr;
    auto* plugin = new FakePlugin(host, g_config);
    // Lets a test reach the plug-in that the host received.
    g_log.lastCreated = &plugin->effect_;
    return &plugin->effect_;
}

FakePlugin::FakePlugin(vst2::HostCallback host, const FakeConfig& config) : host_(host)
{
    effect_.magic = config.magic;
    effect_.dispatcher = &FakePlugin::dispatcher;
    effect_.flags = config.flags;
    effect_.numInputs = config.numInputs;
    effect_.numOutputs = config.numOutputs;
    // Three parameters, one for each case of writeText.
    effect_.numParams = 3;
    // Points back at this instance; from() reads it to recover the FakePlugin.
    effect_.object = this;
    effect_.processReplacing = &FakePlugin::processFloat;
    effect_.processDoubleReplacing = &FakePlugin::processDouble;
    // Called last, so every AEffect field is filled in before the host sees the pointer.
    askHostWhileConstructing();
}

// With the AEffect pointer itself, whose user field the host has not set yet.
void FakePlugin::askHostWhileConstructing()
{
    g_log.sampleRateHeard = host_(&effect_, vst2::audioMasterGetSampleRate, 0, 0, nullptr, 0);
    g_log.blockSizeHeard = host_(&effect_, vst2::audioMasterGetBlockSize, 0, 0, nullptr, 0);
}

FakePlugin* FakePlugin::from(vst2::AEffect* effect)
{
    return static_cast<FakePlugin*>(effect->object);
}

intptr_t FakePlugin::callHost(vst2::AEffect* effect, int32_t opcode, int32_t index, float opt)
{
    return from(effect)->host_(effect, opcode, index, 0, nullptr, opt);
}

void FakePlugin::destroy(vst2::AEffect* effect)
{
    delete from(effect);
}

intptr_t VST_CALLBACK FakePlugin::dispatcher(vst2::AEffect* effect, int32_t opcode, int32_t index,
                                             intptr_t value, void* ptr, float opt)
{
    // Logged before the switch, so even effClose is recorded although the plug-in then deletes
    // itself.
    g_log.calls.push_back({opcode, index, value, opt});
    switch (opcode) {
    case vst2::effClose:
        // The effect pointer dangles from here on, and the host must not touch it again.
        delete from(effect);
        return 1;
    case vst2::effGetParamName:
        writeText(index, static_cast<char*>(ptr));
        return 0;
    case vst2::effGetEffectName:
        std::strcpy(static_cast<char*>(ptr), "Fake");
        return 1;
    default:
        return 0;
    }
}

// Parameter 0 is named properly, 1 writes nothing, 2 forgets the terminator.
void FakePlugin::writeText(int32_t index, char* text)
{
    // Index 1 leaves the buffer as it was. Index 2 copies 8 bytes with no terminator after them.
    if (index == 0)
        std::strcpy(text, "Gain");
    else if (index == 2)
        std::memcpy(text, "Feedback", 8);
}

void VST_CALLBACK FakePlugin::processFloat(vst2::AEffect* effect, float** inputs, float** outputs,
                                           int32_t frames)
{
    from(effect)->process(inputs, outputs, frames);
}

void VST_CALLBACK FakePlugin::processDouble(vst2::AEffect* effect, double** inputs,
                                            double** outputs, int32_t frames)
{
    from(effect)->process(inputs, outputs, frames);
}

// Output = input + the frame's position in the whole stream, so a block handed over at
// the wrong offset shows. Afterwards the inputs are overwritten, as some plug-ins do.
template <typename Sample>
void FakePlugin::process(Sample** inputs, Sample** outputs, int32_t frames)
{
    // Recorded for float and double blocks alike.
    g_log.blockLengths.push_back(frames);
    // Only min(inputs, outputs) channels are written; with 2 inputs and 1 output, one channel.
    const auto channels = static_cast<size_t>(std::min(effect_.numInputs, effect_.numOutputs));
    for (size_t c = 0; c < channels; ++c) {
        for (int32_t i = 0; i < frames; ++i)
            outputs[c][i] = inputs[c][i] + static_cast<Sample>(position_ + i);
        std::fill_n(inputs[c], frames, Sample(-1000));
    }
    // Carries the position into the next block, so the stream offset keeps growing across calls.
    position_ += frames;
}

} // namespace jrq::host::test
