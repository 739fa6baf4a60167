/*
 * Extends the base dispatcher with the host's extended opcodes and wraps the host calls an effect
 * makes while editing and processing. dispatcher answers its own opcodes and forwards editor keys,
 * knob mode and the vendor-specific scale request to the editor. It answers 0 for a fixed list of
 * opcodes and passes everything else to AudioEffect::dispatcher. The host-call helpers go through
 * callHost, so without a host callback they all see an answer of 0.
 */
#include "shell/AudioEffectX.h"

#include "shell/AEffEditor.h"

namespace jrq {

AudioEffectX::AudioEffectX(vst2::HostCallback host, int32_t programs, int32_t params)
    : AudioEffect(host, programs, params)
{
}

intptr_t AudioEffectX::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                  float opt)
{
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case vst2::effCanBeAutomated:
        return canParameterBeAutomated(index) ? 1 : 0;
    case vst2::effGetProgramNameIndexed:
        // The program number travels in value and the category in index, and they are passed in
        // that order.
        return text && getProgramNameIndexed(static_cast<int32_t>(value), index, text) ? 1 : 0;
    case vst2::effGetInputProperties:
        return ptr && getInputProperties(index, static_cast<vst2::VstPinProperties*>(ptr)) ? 1 : 0;
    case vst2::effGetOutputProperties:
        return ptr && getOutputProperties(index, static_cast<vst2::VstPinProperties*>(ptr)) ? 1 : 0;
    case vst2::effGetPlugCategory:
        return getPlugCategory();
    case vst2::effSetSpeakerArrangement:
        // The value field carries the input arrangement pointer and ptr carries the output one.
        return setSpeakerArrangement(reinterpret_cast<vst2::VstSpeakerArrangement*>(value),
                                     static_cast<vst2::VstSpeakerArrangement*>(ptr))
                   ? 1
                   : 0;
    case vst2::effGetEffectName:
        return text && getEffectName(text) ? 1 : 0;
    case vst2::effGetVendorString:
        return text && getVendorString(text) ? 1 : 0;
    case vst2::effGetProductString:
        return text && getProductString(text) ? 1 : 0;
    case vst2::effGetVendorVersion:
        return getVendorVersion();
    case vst2::effCanDo:
        return text ? canDo(text) : 0;
    case vst2::effGetTailSize:
        return getTailSize();
    case vst2::effGetParameterProperties:
        return ptr && getParameterProperties(index, static_cast<vst2::VstParameterProperties*>(ptr))
                   ? 1
                   : 0;
    case vst2::effGetVstVersion:
        return getVstVersion();
    case vst2::effEditKeyDown:
    case vst2::effEditKeyUp:
        // Both key opcodes share one path, which picks onKeyDown or onKeyUp.
        return dispatchEditorKey(opcode, index, value, opt);
    case vst2::effSetEditKnobMode:
        return editor && editor->setKnobMode(static_cast<int32_t>(value)) ? 1 : 0;
    case vst2::effGetCurrentMidiProgram:
        // -1 says there is no current MIDI program.
        return -1;
    case vst2::effGetSpeakerArrangement:
        // Two out-pointers to arrangement pointers; there is nothing to hand out.
        if (value)
            *reinterpret_cast<vst2::VstSpeakerArrangement**>(value) = nullptr;
        if (ptr)
            *static_cast<vst2::VstSpeakerArrangement**>(ptr) = nullptr;
        return 0;
    case vst2::effSetTotalSampleToProcess:
        // Echoes the host's value back.
        return value;
    case vst2::effSetProcessPrecision:
        return setProcessPrecision(static_cast<int32_t>(value)) ? 1 : 0;
    case vst2::effProcessEvents:
    case vst2::effString2Parameter:
    case vst2::effOfflineNotify:
    case vst2::effOfflinePrepare:
    case vst2::effOfflineRun:
    case vst2::effProcessVarIo:
    case vst2::effVendorSpecific:
        // Several unrelated opcodes end up in the vendor-specific handler, which acts only on the
        // scale request and answers 0 to everything else.
        return dispatchVendorSpecific(index, value, opt);
    case vst2::effSetBypass:
    case vst2::effGetMidiProgramName:
    case vst2::effGetMidiProgramCategory:
    case vst2::effHasMidiProgramsChanged:
    case vst2::effGetMidiKeyName:
    case vst2::effBeginSetProgram:
    case vst2::effEndSetProgram:
    case vst2::effShellGetNextPlugin:
    case vst2::effStartProcess:
    case vst2::effStopProcess:
    case vst2::effSetPanLaw:
    case vst2::effBeginLoadBank:
    case vst2::effBeginLoadProgram:
    case vst2::effGetNumMidiInputChannels:
    case vst2::effGetNumMidiOutputChannels:
        // These are answered 0 here and never reach the base dispatcher.
        return 0;
    default:
        // Everything else, including the editor window opcodes and chunks, goes to the base class.
        return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

intptr_t AudioEffectX::dispatchVendorSpecific(int32_t index, intptr_t value, float opt)
{
    // Hosts that scale their own windows tell the plug-in the factor this way (index
    // 'PreS', value 'AeCs', the factor in opt).
    constexpr int32_t kScaleRequest = vst2::fourCharCode('P', 'r', 'e', 'S');
    constexpr intptr_t kContentScale = vst2::fourCharCode('A', 'e', 'C', 's');
    // Any other index or value, or having no editor, answers 0 without touching the editor.
    if (index == kScaleRequest && value == kContentScale && editor)
        return editor->setHostScale(opt) ? 1 : 0;
    return 0;
}

intptr_t AudioEffectX::dispatchEditorKey(int32_t opcode, int32_t index, intptr_t value, float opt)
{
    if (!editor)
        return 0;
    KeyCode key;
    // The host packs the character into index, the virtual key into value and the modifier bits
    // into opt as a float. Each is narrowed to its field, so virt and modifier keep only their low
    // 8 bits.
    key.character = index;
    key.virt = static_cast<unsigned char>(value);
    key.modifier = static_cast<unsigned char>(static_cast<int32_t>(opt));
    const bool used =
        opcode == vst2::effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key);
    return used ? 1 : 0;
}

bool AudioEffectX::beginEdit(int32_t index)
{
    // True only when the host answers non-zero.
    return callHost(vst2::audioMasterBeginEdit, index) != 0;
}

bool AudioEffectX::endEdit(int32_t index)
{
    return callHost(vst2::audioMasterEndEdit, index) != 0;
}

bool AudioEffectX::updateDisplay()
{
    return callHost(vst2::audioMasterUpdateDisplay) != 0;
}

bool AudioEffectX::sizeWindow(int32_t width, int32_t height)
{
    return callHost(vst2::audioMasterSizeWindow, width, height) != 0;
}

int32_t AudioEffectX::updateBlockSize()
{
    const intptr_t answer = callHost(vst2::audioMasterGetBlockSize);
    // A non-positive or oversized answer leaves the stored block size unchanged; the stored size
    // is returned either way.
    if (answer > 0 && answer <= INT32_MAX)
        blockSize = static_cast<int32_t>(answer);
    return blockSize;
}

int32_t AudioEffectX::getOutputLatency()
{
    // The host's answer is truncated to 32 bits.
    return static_cast<int32_t>(callHost(vst2::audioMasterGetOutputLatency));
}

bool AudioEffectX::isInputConnected(int32_t input)
{
    // value 0 asks about an input and 1 about an output. An answer of 0 counts as connected, so
    // with no host callback every pin reads as connected.
    return callHost(vst2::audioMasterPinConnected, input, 0) == 0;
}

bool AudioEffectX::isOutputConnected(int32_t output)
{
    return callHost(vst2::audioMasterPinConnected, output, 1) == 0;
}

} // namespace jrq
