// A host callback for effects created inside the test process: answers the version query
// and records what the effect tells the host. One host at a time (tests run serially).
#pragma once

#include "vst2/vst2.h"

#include <optional>
#include <vector>

namespace jrq::testing {

struct RecordingHost {
    intptr_t versionAnswer = 2400;
    intptr_t blockSizeAnswer = 0;
    intptr_t pinAnswer = 0;
    // Answers to the pin query for inputs and for outputs, in place of pinAnswer when set.
    std::optional<intptr_t> inputPinAnswer;
    std::optional<intptr_t> outputPinAnswer;
    int updateDisplays = 0;
    std::vector<int32_t> opcodes;
    std::vector<std::pair<int32_t, float>> automation;

    RecordingHost() { current() = this; }
    ~RecordingHost() { current() = nullptr; }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    static RecordingHost*& current()
    {
        static RecordingHost* host = nullptr;
        return host;
    }

    static intptr_t VST_CALLBACK callback(vst2::AEffect*, int32_t opcode, int32_t index,
                                          intptr_t value, void*, float opt)
    {
        RecordingHost* host = current();
        if (!host)
            return 0;
        host->opcodes.push_back(opcode);
        switch (opcode) {
        case vst2::audioMasterVersion:
            return host->versionAnswer;
        case vst2::audioMasterGetBlockSize:
            return host->blockSizeAnswer;
        case vst2::audioMasterPinConnected: {
            // value 0 asks about an input, 1 about an output.
            const std::optional<intptr_t>& answer =
                value == 0 ? host->inputPinAnswer : host->outputPinAnswer;
            return answer.value_or(host->pinAnswer);
        }
        case vst2::audioMasterUpdateDisplay:
            ++host->updateDisplays;
            return 1;
        case vst2::audioMasterAutomate:
            host->automation.emplace_back(index, opt);
            return 0;
        default:
            return 0;
        }
    }
};

} // namespace jrq::testing
