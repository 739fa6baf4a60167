/*
 * Wraps one VST 2 effect for a host tool. create runs the entry point through the HostRecorder,
 * checks the magic number and sends effOpen; from then on, dispatch, the parameter calls and text
 * reach the effect only while effect_ is set. prepare and suspend track resumed_ so that
 * effMainsChanged is sent once per change. close, also run by the destructor, closes the editor
 * and suspends before clearing effect_ and sending effClose. process and processDouble share
 * checkProcess and fail, which keep the latest reason in error_, and hand the buffers to
 * runBlocks.
 */
#include "host/PluginInstance.h"

#include "host/BlockBuffers.h"
#include "host/PluginLibrary.h"

#include <algorithm>
#include <array>
#include <utility>

namespace jrq::host {

namespace {

// Fills text buffers before the plug-in writes: 0xFF is never part of UTF-8 text, so the
// first one left marks where the plug-in stopped writing.
constexpr char kCanary = static_cast<char>(0xFF);
// Room for any text opcode's answer; text forces the last byte to '\0', so at most 255 characters
// come back.
constexpr size_t kTextBufferSize = 256;

template <typename Channel> bool anyNull(std::span<Channel* const> channels)
{
    // True when any channel pointer is null; an empty span gives false.
    return std::find(channels.begin(), channels.end(), nullptr) != channels.end();
}

// Feeds the buffers to the plug-in block by block; the last block is shorter when frames
// is not a multiple of blockSize.
template <typename Sample, typename Process>
void runBlocks(vst2::AEffect* effect, Process process, std::span<const Sample* const> inputs,
               std::span<Sample* const> outputs, int64_t frames, int32_t blockSize)
{
    // The buffers are sized for the smaller of blockSize and frames, so 100 frames with blockSize
    // 512 make 100-frame buffers and a single block. With frames 0, block is 0 and the loop never
    // runs.
    const auto block = static_cast<int32_t>(std::min<int64_t>(blockSize, frames));
    BlockBuffers<Sample> buffers(inputs, outputs, block);
    for (int64_t offset = 0; offset < frames; offset += block) {
        // With frames 1000 and block 256 the lengths are 256, 256, 256 and 232.
        const auto length = static_cast<int32_t>(std::min<int64_t>(block, frames - offset));
        buffers.select(offset, length);
        process(effect, buffers.inputs(), buffers.outputs(), length);
    }
}

} // namespace

std::unique_ptr<PluginInstance> PluginInstance::create(PluginLibrary& library, HostAnswers answers,
                                                       std::string& error)
{
    // Uses the entry point PluginLibrary::open chose, VSTPluginMain or else main.
    return create(library.entry(), std::move(answers), error);
}

std::unique_ptr<PluginInstance> PluginInstance::create(PluginLibrary& library, HostAnswers answers)
{
    // The reason is discarded; such callers only see a null pointer.
    std::string ignored;
    return create(library, std::move(answers), ignored);
}

// The instance exists before the entry point runs, so whatever happens afterwards, its
// destructor is there to close an effect that was created.
std::unique_ptr<PluginInstance> PluginInstance::create(vst2::EntryProc entry, HostAnswers answers,
                                                       std::string& error)
{
    if (entry == nullptr) {
        error = "no entry point";
        return nullptr;
    }
    // new rather than std::make_unique, because the constructor is private.
    std::unique_ptr<PluginInstance> instance(new PluginInstance(std::move(answers)));
    vst2::AEffect* effect = instance->recorder_->construct(entry);
    // On each early return the unique_ptr destroys the partly made instance.
    if (effect == nullptr) {
        error = "the plug-in's entry point returned no effect";
        return nullptr;
    }
    if (effect->magic != vst2::kEffectMagic) {
        // Not an AEffect: calling anything in it could crash, so it is left alone.
        error = "the plug-in's entry point returned an effect without the VST magic number";
        return nullptr;
    }
    // Set only after the magic check, so dispatch and every other call stay no-ops for a rejected
    // effect.
    instance->effect_ = effect;
    instance->dispatch(vst2::effOpen);
    return instance;
}

PluginInstance::PluginInstance(HostAnswers answers)
    : recorder_(std::make_unique<HostRecorder>(std::move(answers)))
{
}

PluginInstance::~PluginInstance()
{
    close();
}

intptr_t PluginInstance::dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                  float opt)
{
    // Also covers a dispatcher the plug-in left null, answering 0 as for a closed instance.
    if (effect_ == nullptr || effect_->dispatcher == nullptr)
        return 0;
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

void PluginInstance::setParameter(int32_t index, float value)
{
    if (effect_ != nullptr && effect_->setParameter != nullptr)
        effect_->setParameter(effect_, index, value);
}

float PluginInstance::getParameter(int32_t index)
{
    if (effect_ == nullptr || effect_->getParameter == nullptr)
        return 0;
    return effect_->getParameter(effect_, index);
}

std::string PluginInstance::text(int32_t opcode, int32_t index)
{
    std::array<char, kTextBufferSize> buffer;
    buffer.fill(kCanary);
    dispatch(opcode, index, 0, buffer.data());
    // Forced terminator: a plug-in that fills all 256 bytes still yields at most 255 characters.
    buffer.back() = '\0';
    // Stops at the plug-in's terminator or at the first untouched canary byte. A plug-in that
    // writes "Gain" without '\0' gives "Gain", and one that writes nothing gives an empty string.
    const auto end = std::find_if(buffer.begin(), buffer.end(),
                                  [](char c) { return c == '\0' || c == kCanary; });
    return std::string(buffer.begin(), end);
}

void PluginInstance::prepare(float sampleRate, int32_t maxBlockSize, bool doublePrecision)
{
    if (effect_ == nullptr)
        return;
    // A resumed plug-in is suspended first; a suspended one gets no extra effMainsChanged 0.
    suspend();
    dispatch(vst2::effSetSampleRate, 0, 0, nullptr, sampleRate);
    dispatch(vst2::effSetBlockSize, 0, maxBlockSize);
    // Only plug-ins that flag double processing are told a precision; others keep their default.
    if ((effect_->flags & vst2::effFlagsCanDoubleReplacing) != 0)
        dispatch(vst2::effSetProcessPrecision, 0,
                 doublePrecision ? vst2::kVstProcessPrecision64 : vst2::kVstProcessPrecision32);
    // Resumes with effMainsChanged 1; resumed_ lets suspend and close send the matching 0 exactly
    // once.
    dispatch(vst2::effMainsChanged, 0, 1);
    resumed_ = true;
}

void PluginInstance::suspend()
{
    if (!resumed_)
        return;
    // Cleared before dispatching, so a suspend reached again during the call returns at once.
    resumed_ = false;
    dispatch(vst2::effMainsChanged, 0, 0);
}

void PluginInstance::close()
{
    if (effect_ == nullptr)
        return;
    // The editor is closed and the plug-in suspended while effect_ is still set, since dispatch
    // does nothing once it is null.
    closeEditor();
    suspend();
    // Cleared first: after effClose the plug-in has deleted itself, and nothing here may
    // reach it again, not even through a call the plug-in makes while closing.
    vst2::AEffect* effect = std::exchange(effect_, nullptr);
    // Called directly: dispatch would now see a null effect_ and skip it.
    if (effect->dispatcher != nullptr)
        effect->dispatcher(effect, vst2::effClose, 0, 0, nullptr, 0);
}

bool PluginInstance::editorSize(int& width, int& height)
{
    // Zeroed first so every false return leaves 0 by 0.
    width = height = 0;
    if (!effect_ || !(effect_->flags & vst2::effFlagsHasEditor))
        return false;
    vst2::ERect* rect = nullptr;
    // The plug-in answers by pointing rect at its own ERect; a zero return or a null pointer means
    // no size.
    if (dispatch(vst2::effEditGetRect, 0, 0, &rect) == 0 || rect == nullptr)
        return false;
    width = rect->right - rect->left;
    height = rect->bottom - rect->top;
    // Left 0, right 640, top 0, bottom 480 give 640 by 480. An empty or inverted rectangle returns
    // false, but its differences stay in width and height.
    return width > 0 && height > 0;
}

bool PluginInstance::openEditor(void* parentWindow)
{
    if (!effect_ || !(effect_->flags & vst2::effFlagsHasEditor))
        return false;
    // editorOpen_ follows the plug-in's answer, so a refused open leaves idleEditor and
    // closeEditor silent.
    editorOpen_ = dispatch(vst2::effEditOpen, 0, 0, parentWindow) != 0;
    return editorOpen_;
}

void PluginInstance::idleEditor()
{
    if (editorOpen_)
        dispatch(vst2::effEditIdle);
}

void PluginInstance::closeEditor()
{
    // exchange makes repeated calls send effEditClose only once per open.
    if (std::exchange(editorOpen_, false))
        dispatch(vst2::effEditClose);
}

bool PluginInstance::process(std::span<const float* const> inputs, std::span<float* const> outputs,
                             int64_t frames, int32_t blockSize)
{
    // checkProcess returns false when effect_ is null, so the dereferences below are reached only
    // with an effect.
    if (!checkProcess(inputs.size(), outputs.size(), frames, blockSize))
        return false;
    if (effect_->processReplacing == nullptr)
        return fail("the plug-in has no processReplacing");
    // With zero frames, null channel pointers are accepted, since runBlocks then processes no
    // block.
    if (frames > 0 && (anyNull(inputs) || anyNull(outputs)))
        return fail("a channel buffer is null");
    // processReplacing is passed as the callable; each block calls it with that block's pointers
    // and length.
    runBlocks(effect_, effect_->processReplacing, inputs, outputs, frames, blockSize);
    return true;
}

bool PluginInstance::processDouble(std::span<const double* const> inputs,
                                   std::span<double* const> outputs, int64_t frames,
                                   int32_t blockSize)
{
    if (!checkProcess(inputs.size(), outputs.size(), frames, blockSize))
        return false;
    // Both the flag and the function pointer are required.
    if ((effect_->flags & vst2::effFlagsCanDoubleReplacing) == 0 ||
        effect_->processDoubleReplacing == nullptr)
        return fail("the plug-in cannot process double precision");
    if (frames > 0 && (anyNull(inputs) || anyNull(outputs)))
        return fail("a channel buffer is null");
    runBlocks(effect_, effect_->processDoubleReplacing, inputs, outputs, frames, blockSize);
    return true;
}

bool PluginInstance::checkProcess(size_t inputs, size_t outputs, int64_t frames, int32_t blockSize)
{
    // Cleared on each call, so error() after a successful process is empty.
    error_.clear();
    if (effect_ == nullptr)
        return fail("the plug-in is closed");
    // A negative numInputs or numOutputs counts as zero, so only an empty span fits it. A stereo
    // effect with 2 inputs and 2 outputs needs exactly two pointers in each span.
    if (inputs != static_cast<size_t>(std::max(effect_->numInputs, 0)) ||
        outputs != static_cast<size_t>(std::max(effect_->numOutputs, 0)))
        return fail("the plug-in has " + std::to_string(effect_->numInputs) + " inputs and " +
                    std::to_string(effect_->numOutputs) + " outputs, not " +
                    std::to_string(inputs) + " and " + std::to_string(outputs));
    // Zero frames with a positive block size passes and processes nothing.
    if (frames < 0 || blockSize <= 0)
        return fail("the frame count must not be negative and the block size must be positive");
    return true;
}

// Returns false so each caller can fail and return in one statement.
bool PluginInstance::fail(std::string reason)
{
    error_ = std::move(reason);
    return false;
}

} // namespace jrq::host
