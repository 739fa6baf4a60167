// Our own declaration of the VST 2.4 binary interface: the plain C records, entry-point
// types and opcode numbers that hosts and plug-ins exchange. Every host relies on this
// exact layout, so the sizes and offsets are pinned down by static assertions for both
// targets we build (x86_64 Linux and 32-bit Windows).
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
// Only 32-bit Windows has several calling conventions, so the callbacks must name the one hosts
// use; every other target has one C convention, and the macro is empty there.
#define VST_CALLBACK __cdecl
#else
#define VST_CALLBACK
#endif

namespace vst2 {

// Declared ahead because every callback type below takes an AEffect pointer before the record
// itself is defined.
struct AEffect;

using HostCallback = intptr_t(VST_CALLBACK*)(AEffect* effect, int32_t opcode, int32_t index,
                                             intptr_t value, void* ptr, float opt);
using DispatcherProc = intptr_t(VST_CALLBACK*)(AEffect* effect, int32_t opcode, int32_t index,
                                               intptr_t value, void* ptr, float opt);
using ProcessProc = void(VST_CALLBACK*)(AEffect* effect, float** inputs, float** outputs,
                                        int32_t frames);
using ProcessDoubleProc = void(VST_CALLBACK*)(AEffect* effect, double** inputs, double** outputs,
                                              int32_t frames);
using SetParameterProc = void(VST_CALLBACK*)(AEffect* effect, int32_t index, float value);
using GetParameterProc = float(VST_CALLBACK*)(AEffect* effect, int32_t index);

// Signature of the exported entry point (VSTPluginMain, also exported as "main").
using EntryProc = AEffect*(VST_CALLBACK*)(HostCallback host);

constexpr int32_t kEffectMagic = 0x56737450; // 'VstP'

// Four characters packed the VST way: the first character in the most significant byte.
constexpr int32_t fourCharCode(char a, char b, char c, char d)
{
    // Each character is widened through unsigned char so that a byte above 127 is not
    // sign-extended into the upper bytes, and the shifts run on uint32_t;
    // fourCharCode('A','B','C','D') gives 0x41424344.
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24) |
                                (static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16) |
                                (static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8) |
                                static_cast<uint32_t>(static_cast<unsigned char>(d)));
}

// The record the entry point hands to the host; the host reaches the plug-in only through these
// function pointers, so field order, types and padding must match the offsets asserted below.
struct AEffect {
    int32_t magic;
    DispatcherProc dispatcher;
    ProcessProc process; // deprecated accumulating call
    SetParameterProc setParameter;
    GetParameterProc getParameter;
    int32_t numPrograms;
    int32_t numParams;
    int32_t numInputs;
    int32_t numOutputs;
    int32_t flags;
    // Pointer-sized, so the layout differs by target: on 64-bit, flags ends at 60 and four bytes
    // of padding put reserved1 at 64; on 32-bit it follows flags directly at 40.
    intptr_t reserved1;
    intptr_t reserved2;
    int32_t initialDelay;
    int32_t realQualities; // deprecated
    int32_t offQualities;  // deprecated
    float ioRatio;         // deprecated
    void* object;
    void* user;
    int32_t uniqueID;
    int32_t version;
    ProcessProc processReplacing;
    ProcessDoubleProc processDoubleReplacing;
    // Pads the record to its fixed size: 136 + 56 = 192 bytes on 64-bit, 88 + 56 = 144 on 32-bit.
    char future[56];
};

// Single-bit masks ORed into AEffect::flags; the bit positions skip numbers and are fixed by the
// interface, so a new flag needs its exact bit.
enum EffectFlags : int32_t {
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12,
};

// Opcodes the host sends to the plug-in's dispatcher.
enum EffectOpcode : int32_t {
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    // The numbering has gaps where an opcode is not declared here; each value is fixed by the
    // interface, so a new entry takes its own number, never the next free one.
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effOfflineNotify = 38,
    effOfflinePrepare = 39,
    effOfflineRun = 40,
    effProcessVarIo = 41,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effGetTailSize = 52,
    effGetParameterProperties = 56,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effSetEditKnobMode = 61,
    effGetMidiProgramName = 62,
    effGetCurrentMidiProgram = 63,
    effGetMidiProgramCategory = 64,
    effHasMidiProgramsChanged = 65,
    effGetMidiKeyName = 66,
    effBeginSetProgram = 67,
    effEndSetProgram = 68,
    effGetSpeakerArrangement = 69,
    effShellGetNextPlugin = 70,
    effStartProcess = 71,
    effStopProcess = 72,
    effSetTotalSampleToProcess = 73,
    effSetPanLaw = 74,
    effBeginLoadBank = 75,
    effBeginLoadProgram = 76,
    effSetProcessPrecision = 77,
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79,
};

// Opcodes the plug-in sends to the host callback.
enum HostOpcode : int32_t {
    // Sent through HostCallback; hostIsAnswering sends audioMasterVersion with a null effect
    // pointer before any effect exists.
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterCurrentId = 2,
    audioMasterIdle = 3,
    audioMasterPinConnected = 4,
    audioMasterGetTime = 7,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetInputLatency = 18,
    audioMasterGetOutputLatency = 19,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterGetVendorString = 32,
    audioMasterGetProductString = 33,
    audioMasterGetVendorVersion = 34,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

// Only the mastering category is declared; getPlugCategory answers 0 unless an engine overrides
// it.
enum PlugCategory : int32_t { kPlugCategMastering = 4 };

// Selects float or double processing, matching processReplacing and processDoubleReplacing;
// setProcessPrecision answers false unless overridden.
enum ProcessPrecision : int32_t { kVstProcessPrecision32 = 0, kVstProcessPrecision64 = 1 };

// The answer to effIdentify: the characters 'NvEf'.
constexpr int32_t kEffectIdentifier = 0x4E764566;

// Sixteen-bit coordinates, 8 bytes in all, so an editor rectangle must fit between -32768 and
// 32767.
struct ERect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

enum PinFlags : int32_t {
    kVstPinIsActive = 1,
    kVstPinIsStereo = 2,
    kVstPinUseSpeaker = 4,
};

// 64 + 4 + 4 + 8 + 48 bytes give the asserted 128.
struct VstPinProperties {
    char label[64];
    int32_t flags;
    int32_t arrangementType;
    char shortLabel[8];
    char future[48];
};

// Bit masks combined in VstParameterProperties::flags; describeSteps sets UsesIntegerMinMax |
// UsesIntStep = 10 for a selector and adds IsSwitch for 11.
enum ParameterFlags : int32_t {
    kVstParameterIsSwitch = 1,
    kVstParameterUsesIntegerMinMax = 2,
    kVstParameterUsesFloatStep = 4,
    kVstParameterUsesIntStep = 8,
    kVstParameterSupportsDisplayIndex = 16,
    kVstParameterSupportsDisplayCategory = 32,
    kVstParameterCanRamp = 64,
};

// Offsets follow the fields in order: three floats and the 64-byte label put flags at 76, five
// int32 fields and shortLabel put displayIndex at 104, four int16 fields put categoryLabel at 112,
// and 24 + 16 bytes more give 152.
struct VstParameterProperties {
    float stepFloat;
    float smallStepFloat;
    float largeStepFloat;
    char label[64];
    int32_t flags;
    int32_t minInteger;
    int32_t maxInteger;
    int32_t stepInteger;
    int32_t largeStepInteger;
    char shortLabel[8];
    int16_t displayIndex;
    int16_t category;
    int16_t numParametersInCategory;
    int16_t reserved;
    char categoryLabel[24];
    char future[16];
};

// Four floats, the 64-byte name, type and padding give 16 + 64 + 4 + 28 = 112 bytes.
struct VstSpeakerProperties {
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[64];
    int32_t type;
    char future[28];
};

// Room for eight speakers only; numChannels is a separate count, so code reading speakers must
// keep the index below both it and 8.
struct VstSpeakerArrangement {
    int32_t type;
    int32_t numChannels;
    VstSpeakerProperties speakers[8];
};

// Modifier bits of effEditKeyDown / effEditKeyUp (the float argument).
enum KeyModifier : int32_t {
    // Bits that combine: Shift held with Control arrives as 1 | 8 = 9.
    MODIFIER_SHIFT = 1,
    MODIFIER_ALTERNATE = 2,
    MODIFIER_COMMAND = 4,
    MODIFIER_CONTROL = 8,
};

// Virtual key codes of effEditKeyDown / effEditKeyUp (the value argument).
enum VirtualKey : int32_t {
    VKEY_BACK = 1,
    VKEY_TAB = 2,
    VKEY_RETURN = 4,
    VKEY_ESCAPE = 6,
    VKEY_SPACE = 7,
    VKEY_END = 9,
    VKEY_HOME = 10,
    VKEY_LEFT = 11,
    VKEY_UP = 12,
    VKEY_RIGHT = 13,
    VKEY_DOWN = 14,
    VKEY_ENTER = 19,
    VKEY_DELETE = 22,
};

// Text limits hosts assume (buffer sizes include no terminator unless stated).
constexpr int kVstMaxProgNameLen = 24;
// copyText takes these as maxChars and writes one terminator more, so copyText(dest, text,
// kVstMaxParamStrLen) needs a 9-byte dest.
constexpr int kVstMaxParamStrLen = 8;
constexpr int kVstMaxEffectNameLen = 32;
constexpr int kVstMaxVendorStrLen = 64;
constexpr int kVstMaxProductStrLen = 64;

// Layout checks: a wrong offset here crashes real hosts.
static_assert(sizeof(ERect) == 8);
// Each size is the plain sum of its fields with no padding, on both targets.
static_assert(sizeof(VstPinProperties) == 128);
static_assert(sizeof(VstParameterProperties) == 152);
static_assert(offsetof(VstParameterProperties, flags) == 76);
static_assert(offsetof(VstParameterProperties, displayIndex) == 104);
static_assert(offsetof(VstParameterProperties, categoryLabel) == 112);
static_assert(sizeof(VstSpeakerProperties) == 112);
static_assert(offsetof(VstSpeakerArrangement, speakers) == 8);

#if INTPTR_MAX == INT64_MAX
// On 64-bit the pointers are 8 bytes and 8-aligned, so four bytes of padding after magic put
// dispatcher at 8, and the four callbacks end at 40 where numPrograms begins.
static_assert(sizeof(AEffect) == 192);
static_assert(offsetof(AEffect, dispatcher) == 8);
static_assert(offsetof(AEffect, numPrograms) == 40);
static_assert(offsetof(AEffect, flags) == 56);
static_assert(offsetof(AEffect, reserved1) == 64);
static_assert(offsetof(AEffect, initialDelay) == 80);
static_assert(offsetof(AEffect, ioRatio) == 92);
static_assert(offsetof(AEffect, object) == 96);
static_assert(offsetof(AEffect, user) == 104);
static_assert(offsetof(AEffect, uniqueID) == 112);
static_assert(offsetof(AEffect, version) == 116);
static_assert(offsetof(AEffect, processReplacing) == 120);
static_assert(offsetof(AEffect, processDoubleReplacing) == 128);
static_assert(offsetof(AEffect, future) == 136);
#elif INTPTR_MAX == INT32_MAX
// On 32-bit every field is 4 bytes and 4-aligned, so nothing is padded: dispatcher sits right
// after magic at 4, and the record shrinks to 144.
static_assert(sizeof(AEffect) == 144);
static_assert(offsetof(AEffect, dispatcher) == 4);
static_assert(offsetof(AEffect, numPrograms) == 20);
static_assert(offsetof(AEffect, flags) == 36);
static_assert(offsetof(AEffect, reserved1) == 40);
static_assert(offsetof(AEffect, initialDelay) == 48);
static_assert(offsetof(AEffect, ioRatio) == 60);
static_assert(offsetof(AEffect, object) == 64);
static_assert(offsetof(AEffect, user) == 68);
static_assert(offsetof(AEffect, uniqueID) == 72);
static_assert(offsetof(AEffect, version) == 76);
static_assert(offsetof(AEffect, processReplacing) == 80);
static_assert(offsetof(AEffect, processDoubleReplacing) == 84);
static_assert(offsetof(AEffect, future) == 88);
#else
#error "unsupported pointer size"
#endif

} // namespace vst2
