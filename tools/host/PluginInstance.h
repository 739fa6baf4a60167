// One running plug-in: created through its entry point, driven through its dispatcher and
// process functions, and closed on destruction the way a host closes it.
#pragma once

#include "host/HostAnswers.h"
#include "host/HostRecorder.h"
#include "vst2/vst2.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace jrq::host {

class PluginLibrary;

// Not thread-safe by itself, as a plug-in is not: drive it from one thread at a time (the
// recorder alone may be read from anywhere).
class PluginInstance {
public:
    // Calls the library's entry point and opens the effect (effOpen). Returns null, with the
    // reason in error, when the entry point returns no effect or one without the VST magic
    // number. The library must outlive the instance.
    static std::unique_ptr<PluginInstance> create(PluginLibrary& library, HostAnswers answers,
                                                  std::string& error);
    static std::unique_ptr<PluginInstance> create(PluginLibrary& library, HostAnswers answers = {});
    // The same for an entry point already in this process (a plug-in linked into a test).
    static std::unique_ptr<PluginInstance> create(vst2::EntryProc entry, HostAnswers answers,
                                                  std::string& error);

    // Suspends the plug-in if it is resumed and closes it.
    ~PluginInstance();
    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;

    // Null once closed.
    vst2::AEffect* effect() const { return effect_; }
    HostRecorder& recorder() { return *recorder_; }

    // Dispatcher call; 0 once closed.
    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                      float opt = 0);
    void setParameter(int32_t index, float value);
    float getParameter(int32_t index);

    // A text the plug-in writes into a host buffer (effGetEffectName, effGetParamName...).
    // The buffer is larger than any limit and pre-filled with bytes no text contains, so a
    // plug-in that writes nothing, or forgets the terminator, still gives a clean string.
    std::string text(int32_t opcode, int32_t index = 0);
    std::string effectName() { return text(vst2::effGetEffectName); }
    std::string productString() { return text(vst2::effGetProductString); }
    std::string vendorString() { return text(vst2::effGetVendorString); }
    std::string paramName(int32_t index) { return text(vst2::effGetParamName, index); }
    std::string paramDisplay(int32_t index) { return text(vst2::effGetParamDisplay, index); }
    std::string paramLabel(int32_t index) { return text(vst2::effGetParamLabel, index); }

    // Sets the sample rate and the largest block, then resumes (suspending first if
    // needed, as a plug-in may only change these while suspended). With doublePrecision,
    // a plug-in that can process doubles is told it will get doubles.
    void prepare(float sampleRate, int32_t maxBlockSize, bool doublePrecision = false);
    void suspend();
    bool resumed() const { return resumed_; }
    // Suspends if needed and sends effClose; the plug-in deletes itself. Later calls do
    // nothing; the destructor calls it.
    void close();

    // The editor, as a host shows it: its size from effEditGetRect (false when the plug-in
    // has none), opened in a parent window (an X window id or an HWND), idled, closed. The
    // instance closes an open editor before it closes the plug-in.
    bool editorSize(int& width, int& height);
    bool openEditor(void* parentWindow);
    void idleEditor();
    void closeEditor();
    bool editorOpen() const { return editorOpen_; }

    // Runs frames samples of every channel through processReplacing in blocks of
    // blockSize frames (the last block holds what is left). There must be exactly one
    // input per plug-in input and one output per plug-in output. Returns false, with the
    // reason in error(), when the arguments do not fit the plug-in.
    bool process(std::span<const float* const> inputs, std::span<float* const> outputs,
                 int64_t frames, int32_t blockSize);
    // The same through processDoubleReplacing; fails for a plug-in without
    // effFlagsCanDoubleReplacing.
    bool processDouble(std::span<const double* const> inputs, std::span<double* const> outputs,
                       int64_t frames, int32_t blockSize);
    const std::string& error() const { return error_; }

private:
    explicit PluginInstance(HostAnswers answers);
    bool checkProcess(size_t inputs, size_t outputs, int64_t frames, int32_t blockSize);
    bool fail(std::string reason);

    std::unique_ptr<HostRecorder> recorder_; // where AEffect::user points
    vst2::AEffect* effect_ = nullptr;
    bool resumed_ = false;
    bool editorOpen_ = false;
    std::string error_;
};

} // namespace jrq::host
