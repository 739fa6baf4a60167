// Level 2 of every effect: the extended VST 2.4 opcodes and the wrappers around the host
// callbacks that the rest of the effect uses.
#pragma once

#include "shell/AudioEffect.h"

namespace jrq {

class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(vst2::HostCallback host, int32_t numPrograms, int32_t numParams);

    intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr,
                        float opt) override;

    virtual bool canParameterBeAutomated(int32_t /*index*/) { return true; }
    virtual bool getProgramNameIndexed(int32_t /*category*/, int32_t /*index*/, char* /*text*/)
    {
        return false;
    }
    virtual bool getInputProperties(int32_t /*index*/, vst2::VstPinProperties* /*properties*/)
    {
        return false;
    }
    virtual bool getOutputProperties(int32_t /*index*/, vst2::VstPinProperties* /*properties*/)
    {
        return false;
    }
    virtual int32_t getPlugCategory() { return 0; }
    virtual bool setSpeakerArrangement(vst2::VstSpeakerArrangement* /*input*/,
                                       vst2::VstSpeakerArrangement* /*output*/)
    {
        return false;
    }
    virtual bool getEffectName(char* /*name*/) { return false; }
    virtual bool getVendorString(char* /*text*/) { return false; }
    virtual bool getProductString(char* /*text*/) { return false; }
    virtual int32_t getVendorVersion() { return 0; }
    virtual int32_t canDo(char* /*text*/) { return 0; }
    virtual int32_t getTailSize() { return 0; }
    virtual bool getParameterProperties(int32_t /*index*/,
                                        vst2::VstParameterProperties* /*properties*/)
    {
        return false;
    }
    virtual int32_t getVstVersion() { return 2400; }
    virtual bool setProcessPrecision(int32_t /*precision*/) { return false; }

    // Host-callback wrappers; each answers 0 or false when there is no host.
    bool beginEdit(int32_t index);
    bool endEdit(int32_t index);
    bool updateDisplay();
    // Asks the host to resize the editor's window; false when it will not.
    bool sizeWindow(int32_t width, int32_t height);
    // Asks the host for its block size; a positive answer replaces the stored one.
    int32_t updateBlockSize();
    int32_t getOutputLatency();
    // True when the host answers 0 (connected) or when there is no host.
    bool isInputConnected(int32_t input);
    bool isOutputConnected(int32_t output);

private:
    intptr_t dispatchEditorKey(int32_t opcode, int32_t index, intptr_t value, float opt);
    intptr_t dispatchVendorSpecific(int32_t index, intptr_t value, float opt);
};

} // namespace jrq
