// The host side of the plug-in's callback: answers the plug-in's questions from a set of
// HostAnswers and records what the plug-in reports (automation, edit gestures, display and
// I/O changes), so tests can check what a plug-in told its host.
#pragma once

#include "host/HostAnswers.h"
#include "vst2/vst2.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace jrq::host {

struct Automation {
    int32_t index = 0;
    float value = 0;
    bool operator==(const Automation&) const = default;
};

// All members are safe to call from any thread: plug-ins report automation from their
// editor, audio or worker threads alike.
class HostRecorder {
public:
    explicit HostRecorder(HostAnswers answers = {});
    HostRecorder(const HostRecorder&) = delete;
    HostRecorder& operator=(const HostRecorder&) = delete;

    // The function given to the plug-in's entry point. It finds the recorder of the calling
    // effect through AEffect::user, or, while construct() runs, the recorder constructing.
    static intptr_t VST_CALLBACK callback(vst2::AEffect* effect, int32_t opcode, int32_t index,
                                          intptr_t value, void* ptr, float opt);

    // Calls the entry point with callback(). Calls the plug-in makes before the host could
    // register the effect reach this recorder. A returned effect with the right magic gets
    // this recorder in AEffect::user; anything else is returned untouched.
    vst2::AEffect* construct(vst2::EntryProc entry);

    HostAnswers answers() const;
    void setAnswers(HostAnswers answers);

    std::vector<Automation> automations() const;
    std::vector<int32_t> beginEdits() const;
    std::vector<int32_t> endEdits() const;
    int updateDisplayCount() const;
    int ioChangedCount() const;
    int idleCount() const;
    // Every opcode the plug-in sent, in the order it sent them.
    std::vector<int32_t> opcodes() const;
    int count(int32_t opcode) const;
    // Forgets everything recorded; the answers stay.
    void clear();

private:
    intptr_t handle(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
    void record(int32_t opcode, int32_t index, float opt);
    intptr_t answer(int32_t opcode, void* ptr) const;

    mutable std::mutex mutex_;
    HostAnswers answers_;
    std::vector<int32_t> opcodes_;
    std::vector<Automation> automations_;
    std::vector<int32_t> beginEdits_;
    std::vector<int32_t> endEdits_;
};

} // namespace jrq::host
