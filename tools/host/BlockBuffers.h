// The channel arrays handed to a plug-in for one block of a longer buffer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace jrq::host {

// The plug-in reads a private copy of each input block: a plug-in that scribbles on its
// inputs cannot change the caller's data, and the caller may pass its output buffers as
// inputs too (processing in place), as hosts commonly do.
template <typename Sample> class BlockBuffers {
public:
    BlockBuffers(std::span<const Sample* const> inputs, std::span<Sample* const> outputs,
                 int32_t blockSize)
        : inputs_(inputs), outputs_(outputs), blockSize_(blockSize),
          inputCopy_(inputs.size() * static_cast<size_t>(blockSize)),
          // At least one entry each, so a plug-in without inputs or outputs still gets a
          // valid array pointer.
          inputPointers_(std::max<size_t>(inputs.size(), 1), nullptr),
          outputPointers_(std::max<size_t>(outputs.size(), 1), nullptr)
    {
    }

    // Points the arrays at frames [offset, offset + length); length <= blockSize.
    void select(int64_t offset, int32_t length)
    {
        for (size_t c = 0; c < inputs_.size(); ++c) {
            Sample* copy = inputCopy_.data() + c * static_cast<size_t>(blockSize_);
            std::copy_n(inputs_[c] + offset, length, copy);
            inputPointers_[c] = copy;
        }
        for (size_t c = 0; c < outputs_.size(); ++c)
            outputPointers_[c] = outputs_[c] + offset;
    }

    Sample** inputs() { return inputPointers_.data(); }
    Sample** outputs() { return outputPointers_.data(); }

private:
    std::span<const Sample* const> inputs_;
    std::span<Sample* const> outputs_;
    int32_t blockSize_;
    std::vector<Sample> inputCopy_;
    std::vector<Sample*> inputPointers_;
    std::vector<Sample*> outputPointers_;
};

} // namespace jrq::host
