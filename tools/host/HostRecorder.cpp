#include "host/HostRecorder.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace jrq::host {

namespace {

// The recorder whose plug-in is being constructed on this thread. A plug-in calls the host
// from inside its entry point, before the host has its AEffect pointer, so AEffect::user
// cannot lead there yet; the entry point runs on the constructing thread, so this can.
thread_local HostRecorder* t_constructing = nullptr;

class ConstructingScope {
public:
    explicit ConstructingScope(HostRecorder* recorder) : previous_(t_constructing)
    {
        t_constructing = recorder;
    }
    ~ConstructingScope() { t_constructing = previous_; }
    ConstructingScope(const ConstructingScope&) = delete;
    ConstructingScope& operator=(const ConstructingScope&) = delete;

private:
    HostRecorder* previous_;
};

// While its entry point runs, a plug-in may pass an AEffect it has not initialised yet, so
// the constructing recorder wins over whatever AEffect::user holds at that moment.
HostRecorder* recorderFor(vst2::AEffect* effect)
{
    if (t_constructing != nullptr)
        return t_constructing;
    if (effect != nullptr)
        return static_cast<HostRecorder*>(effect->user);
    return nullptr;
}

// Copies a host string into the plug-in's buffer, which holds kVstMaxVendorStrLen bytes.
void copyText(const std::string& text, void* ptr)
{
    if (ptr == nullptr)
        return;
    const auto length = std::min<size_t>(text.size(), vst2::kVstMaxVendorStrLen - 1);
    std::memcpy(ptr, text.data(), length);
    static_cast<char*>(ptr)[length] = '\0';
}

} // namespace

HostRecorder::HostRecorder(HostAnswers answers) : answers_(std::move(answers)) {}

intptr_t VST_CALLBACK HostRecorder::callback(vst2::AEffect* effect, int32_t opcode, int32_t index,
                                             intptr_t value, void* ptr, float opt)
{
    // Nothing may be thrown back into the plug-in.
    try {
        if (HostRecorder* recorder = recorderFor(effect))
            return recorder->handle(opcode, index, value, ptr, opt);
        // A call nobody can be found for (an unknown effect on a foreign thread): answer
        // like a current host that supports nothing.
        return opcode == vst2::audioMasterVersion ? HostAnswers{}.version : 0;
    } catch (...) {
        return 0;
    }
}

vst2::AEffect* HostRecorder::construct(vst2::EntryProc entry)
{
    vst2::AEffect* effect = nullptr;
    {
        ConstructingScope scope(this);
        effect = entry(&HostRecorder::callback);
    }
    if (effect != nullptr && effect->magic == vst2::kEffectMagic)
        effect->user = this;
    return effect;
}

intptr_t HostRecorder::handle(int32_t opcode, int32_t index, intptr_t /*value*/, void* ptr,
                              float opt)
{
    std::lock_guard lock(mutex_);
    record(opcode, index, opt);
    return answer(opcode, ptr);
}

void HostRecorder::record(int32_t opcode, int32_t index, float opt)
{
    opcodes_.push_back(opcode);
    switch (opcode) {
    case vst2::audioMasterAutomate:
        automations_.push_back({index, opt});
        break;
    case vst2::audioMasterBeginEdit:
        beginEdits_.push_back(index);
        break;
    case vst2::audioMasterEndEdit:
        endEdits_.push_back(index);
        break;
    default:
        break;
    }
}

intptr_t HostRecorder::answer(int32_t opcode, void* ptr) const
{
    switch (opcode) {
    case vst2::audioMasterVersion:
        return answers_.version;
    case vst2::audioMasterGetSampleRate:
        return answers_.sampleRate;
    case vst2::audioMasterGetBlockSize:
        return answers_.blockSize;
    case vst2::audioMasterGetInputLatency:
        return answers_.inputLatency;
    case vst2::audioMasterGetOutputLatency:
        return answers_.outputLatency;
    case vst2::audioMasterPinConnected:
        return answers_.pinConnected;
    case vst2::audioMasterGetVendorString:
        copyText(answers_.vendorString, ptr);
        return 1;
    case vst2::audioMasterGetProductString:
        copyText(answers_.productString, ptr);
        return 1;
    case vst2::audioMasterGetVendorVersion:
        return answers_.vendorVersion;
    // Notifications this host takes note of: the plug-in learns they were handled. The
    // host reads AEffect afresh whenever it needs the latency or channel counts.
    case vst2::audioMasterIdle:
    case vst2::audioMasterIOChanged:
    case vst2::audioMasterUpdateDisplay:
    case vst2::audioMasterBeginEdit:
    case vst2::audioMasterEndEdit:
        return 1;
    // audioMasterCanDo among them: this host claims no optional feature.
    default:
        return 0;
    }
}

HostAnswers HostRecorder::answers() const
{
    std::lock_guard lock(mutex_);
    return answers_;
}

void HostRecorder::setAnswers(HostAnswers answers)
{
    std::lock_guard lock(mutex_);
    answers_ = std::move(answers);
}

std::vector<Automation> HostRecorder::automations() const
{
    std::lock_guard lock(mutex_);
    return automations_;
}

std::vector<int32_t> HostRecorder::beginEdits() const
{
    std::lock_guard lock(mutex_);
    return beginEdits_;
}

std::vector<int32_t> HostRecorder::endEdits() const
{
    std::lock_guard lock(mutex_);
    return endEdits_;
}

int HostRecorder::updateDisplayCount() const
{
    return count(vst2::audioMasterUpdateDisplay);
}

int HostRecorder::ioChangedCount() const
{
    return count(vst2::audioMasterIOChanged);
}

int HostRecorder::idleCount() const
{
    return count(vst2::audioMasterIdle);
}

std::vector<int32_t> HostRecorder::opcodes() const
{
    std::lock_guard lock(mutex_);
    return opcodes_;
}

int HostRecorder::count(int32_t opcode) const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(opcodes_.begin(), opcodes_.end(), opcode));
}

void HostRecorder::clear()
{
    std::lock_guard lock(mutex_);
    opcodes_.clear();
    automations_.clear();
    beginEdits_.clear();
    endEdits_.clear();
}

} // namespace jrq::host
