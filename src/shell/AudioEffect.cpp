/*
 * Builds the descriptor the host holds and turns every call made through it into a virtual method
 * of AudioEffect. The constructor fills the descriptor with the static entry functions and stores
 * this in its object field. Each entry function recovers the effect from that field, calls one
 * virtual and swallows any exception. dispatcher maps opcodes onto the effect or its editor,
 * checking text buffers and pointers for null. The effect owns the editor registered through
 * setEditor and deletes it in its destructor, while effClose deletes the effect itself.
 */
#include "shell/AudioEffect.h"

#include "shell/AEffEditor.h"
#include "shell/TextCopy.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace jrq {
namespace {

// The entry functions stored in the descriptor. Each finds its effect object and calls a
// virtual operation; none lets an exception escape into the host.

AudioEffect* effectOf(vst2::AEffect* e)
{
    // The object field holds the effect, stored there by the constructor; a null descriptor gives
    // null.
    return e ? static_cast<AudioEffect*>(e->object) : nullptr;
}

intptr_t VST_CALLBACK dispatchEntry(vst2::AEffect* e, int32_t opcode, int32_t index, intptr_t value,
                                    void* ptr, float opt)
{
    AudioEffect* effect = effectOf(e);
    if (!effect)
        return 0;
    // The close handler runs first, then the effect is deleted even if that handler threw. The
    // descriptor lives inside the effect, so e must not be used after the delete.
    if (opcode == vst2::effClose) {
        try {
            effect->dispatcher(opcode, index, value, ptr, opt);
        } catch (...) {
        }
        delete effect;
        return 1;
    }
    try {
        // A thrown exception answers 0, the same as an unknown opcode.
        return effect->dispatcher(opcode, index, value, ptr, opt);
    } catch (...) {
        return 0;
    }
}

void VST_CALLBACK setParameterEntry(vst2::AEffect* e, int32_t index, float value)
{
    if (AudioEffect* effect = effectOf(e)) {
        try {
            effect->setParameter(index, value);
        } catch (...) {
        }
    }
}

float VST_CALLBACK getParameterEntry(vst2::AEffect* e, int32_t index)
{
    if (AudioEffect* effect = effectOf(e)) {
        try {
            return effect->getParameter(index);
        } catch (...) {
        }
    }
    // Also the answer when getParameter threw.
    return 0.0f;
}

void VST_CALLBACK processReplacingEntry(vst2::AEffect* e, float** inputs, float** outputs,
                                        int32_t frames)
{
    if (AudioEffect* effect = effectOf(e)) {
        try {
            effect->processReplacing(inputs, outputs, frames);
        } catch (...) {
        }
    }
}

void VST_CALLBACK processDoubleReplacingEntry(vst2::AEffect* e, double** inputs, double** outputs,
                                              int32_t frames)
{
    if (AudioEffect* effect = effectOf(e)) {
        try {
            effect->processDoubleReplacing(inputs, outputs, frames);
        } catch (...) {
        }
    }
}

// The old accumulating call: these effects only replace.
void VST_CALLBACK processAccumulatingEntry(vst2::AEffect*, float**, float**, int32_t) {}

} // namespace

// Defaults that a subclass changes through setNumInputs, setNumOutputs, setUniqueID and the
// can-flag setters: one input, two outputs, replacing processing only.
AudioEffect::AudioEffect(vst2::HostCallback host, int32_t programs, int32_t params)
    : numPrograms(programs), numParams(params), cEffect{}, audioMaster(host)
{
    cEffect.magic = vst2::kEffectMagic;
    cEffect.dispatcher = dispatchEntry;
    cEffect.process = processAccumulatingEntry;
    cEffect.setParameter = setParameterEntry;
    cEffect.getParameter = getParameterEntry;
    cEffect.processReplacing = processReplacingEntry;
    cEffect.processDoubleReplacing = processDoubleReplacingEntry;
    cEffect.numPrograms = programs;
    cEffect.numParams = params;
    cEffect.numInputs = 1;
    cEffect.numOutputs = 2;
    cEffect.flags = vst2::effFlagsCanReplacing;
    cEffect.ioRatio = 1.0f;
    // Lets every entry function find this object again from the descriptor the host passes back.
    cEffect.object = this;
    cEffect.uniqueID = vst2::fourCharCode('N', 'o', 'E', 'f');
    cEffect.version = 1;
}

AudioEffect::~AudioEffect()
{
    // Deletes the editor registered last; the effect owns it from registration on.
    delete editor;
}

intptr_t AudioEffect::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                 float opt)
{
    // Many opcodes carry a text buffer in ptr; it is cast once here and used only by the cases
    // that expect one.
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case vst2::effOpen:
        open();
        return 0;
    case vst2::effClose:
        close();
        return 0;
    case vst2::effSetProgram:
        // Program numbers at or above numPrograms are ignored.
        if (value < numPrograms)
            setProgram(static_cast<int32_t>(value));
        return 0;
    case vst2::effGetProgram:
        return getProgram();
    case vst2::effSetProgramName:
        if (text)
            setProgramName(text);
        return 0;
    case vst2::effGetProgramName:
        if (text)
            getProgramName(text);
        return 0;
    case vst2::effGetParamLabel:
        if (text)
            getParameterLabel(index, text);
        return 0;
    case vst2::effGetParamDisplay:
        if (text)
            getParameterDisplay(index, text);
        return 0;
    case vst2::effGetParamName:
        if (text)
            getParameterName(index, text);
        return 0;
    case vst2::effSetSampleRate:
        setSampleRate(opt);
        return 0;
    case vst2::effSetBlockSize:
        setBlockSize(static_cast<int32_t>(value));
        return 0;
    case vst2::effMainsChanged:
        // A value of 0 suspends; any other value resumes.
        if (value == 0)
            suspend();
        else
            resume();
        return 0;
    case vst2::effEditGetRect:
        // Answers 1 only when an editor exists, ptr is non-null and the editor offers a rectangle.
        return editor && ptr && editor->getRect(static_cast<vst2::ERect**>(ptr)) ? 1 : 0;
    case vst2::effEditOpen:
        return editor && editor->open(ptr) ? 1 : 0;
    case vst2::effEditClose:
        if (editor)
            editor->close();
        return 0;
    case vst2::effEditIdle:
        if (editor)
            editor->idle();
        return 0;
    case vst2::effIdentify:
        return vst2::kEffectIdentifier;
    case vst2::effGetChunk:
        // A non-zero index asks for a preset chunk rather than the whole bank; a null ptr answers
        // a size of 0.
        return ptr ? getChunk(static_cast<void**>(ptr), index != 0) : 0;
    case vst2::effSetChunk: {
        // A size that does not fit 32 bits can never be a valid chunk.
        const bool fits = value >= 0 && value <= std::numeric_limits<int32_t>::max();
        // Example: a value of 2^31, or a negative one, reaches setChunk as a byte size of -1.
        return setChunk(ptr, fits ? static_cast<int32_t>(value) : -1, index != 0);
    }
    default:
        // Unknown opcodes answer 0.
        return 0;
    }
}

void AudioEffect::setParameterAutomated(int32_t index, float value)
{
    setParameter(index, value);
    // The effect takes the value first, then the host is told the index and the value, passed in
    // opt.
    callHost(vst2::audioMasterAutomate, index, 0, nullptr, value);
}

void AudioEffect::getProgramName(char* name)
{
    // By default names, labels and displays are empty strings.
    if (name)
        name[0] = '\0';
}

void AudioEffect::getParameterLabel(int32_t, char* label)
{
    if (label)
        label[0] = '\0';
}

void AudioEffect::getParameterDisplay(int32_t, char* text)
{
    if (text)
        text[0] = '\0';
}

void AudioEffect::getParameterName(int32_t, char* text)
{
    if (text)
        text[0] = '\0';
}

int32_t AudioEffect::getChunk(void**, bool)
{
    return 0;
}

int32_t AudioEffect::setChunk(void*, int32_t, bool)
{
    return 0;
}

void AudioEffect::setFlag(int32_t flag, bool state)
{
    // Sets or clears the bit in the descriptor that the host reads.
    if (state)
        cEffect.flags |= flag;
    else
        cEffect.flags &= ~flag;
}

void AudioEffect::canProcessReplacing(bool state)
{
    setFlag(vst2::effFlagsCanReplacing, state);
}

void AudioEffect::canDoubleReplacing(bool state)
{
    setFlag(vst2::effFlagsCanDoubleReplacing, state);
}

void AudioEffect::programsAreChunks(bool state)
{
    setFlag(vst2::effFlagsProgramChunks, state);
}

void AudioEffect::setEditor(AEffEditor* newEditor)
{
    editor = newEditor;
    // The has-editor flag follows registration: passing null clears it.
    setFlag(vst2::effFlagsHasEditor, newEditor != nullptr);
}

void AudioEffect::masterIdle()
{
    callHost(vst2::audioMasterIdle);
}

intptr_t AudioEffect::callHost(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
{
    // With no host callback, every query to the host answers 0.
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

void AudioEffect::float2string(float value, char* text, int32_t maxLength)
{
    // A negative maxLength writes nothing at all.
    if (!text || maxLength < 0)
        return;
    const auto limit = static_cast<std::size_t>(maxLength);
    double v = value;
    const bool negative = v < 0.0;
    if (negative)
        v = -v;
    // Eight characters of sign, digits and point at most; what cannot fit is "Huge!".
    // Infinity and NaN have no digits to show either.
    if (!std::isfinite(v) || (negative && v > 9999999.0) || (!negative && v > 99999999.0)) {
        copyText(text, "Huge!", limit);
        return;
    }
    // Counts the characters used so far: the point, plus the sign when negative.
    int count = negative ? 2 : 1; // the sign and the point

    // Integer digits from the right; always at least one, and never fewer than the value
    // has: a text that needs more than eight characters is cut by the length limit, which
    // keeps the leading digits.
    std::string integerText = ".";
    auto integerPart = static_cast<long long>(v);
    // The do-while writes at least one digit, so 0.4 gives "0.".
    do {
        integerText.insert(integerText.begin(), static_cast<char>('0' + integerPart % 10));
        integerPart /= 10;
        ++count;
    } while (integerPart >= 1);
    if (negative)
        integerText.insert(integerText.begin(), '-');
    // The integer digits and the point are written first, cut to the limit.
    copyText(text, integerText.c_str(), limit);
    // Example: 12345678.0 gives count 9, so the text is "12345678." cut to the limit, with no
    // fraction.
    if (count >= 8)
        return;

    // The remaining places take fraction digits, cut rather than rounded.
    const int places = 8 - count;
    // Truncated, not rounded. For this non-negative v, floor keeps only the fraction.
    auto fraction = static_cast<long long>((v - std::floor(v)) * std::pow(10.0, places));
    std::string fractionText(static_cast<std::size_t>(places), '0');
    // Fills from the right. Places it never reaches stay '0', which keeps leading zeros: 0.05
    // gives count 2, 6 places and fraction 50000, so the text is "0.050000".
    for (int i = places - 1; i >= 0; --i) {
        if (fraction > 0) {
            fractionText[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
    }
    // The fraction is appended after whatever integer text fit; when that already used the whole
    // limit, nothing is added.
    const std::size_t used = std::strlen(text);
    if (used < limit)
        copyText(text + used, fractionText.c_str(), limit - used);
}

} // namespace jrq
