// The base levels of the effect, without the preset system: opcode routing, the editor
// opcodes without an editor, the entry functions and the host-callback wrappers.
#include "../support/RecordingHost.h"
#include "shell/AEffEditor.h"
#include "shell/AudioEffectX.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace jrq {
namespace {

using testing::RecordingHost;

// Counts the suspend, resume and setProgram calls that the dispatcher routes to it, can be made to
// throw from open, and sets the caller's flag when destroyed; the base is built with one program
// and three parameters, as the descriptor test reads back.
class ProbeEffect : public AudioEffectX {
public:
    explicit ProbeEffect(vst2::HostCallback host, bool* destroyed = nullptr)
        : AudioEffectX(host, 1, 3), destroyedFlag(destroyed)
    {
    }
    ~ProbeEffect() override
    {
        // The flag belongs to the caller and outlives this object, so a test can see that the
        // dispatcher deleted the effect.
        if (destroyedFlag)
            *destroyedFlag = true;
    }
    void suspend() override { ++suspends; }
    void resume() override { ++resumes; }
    void setProgram(int32_t program) override
    {
        ++programSets;
        // Forwarding keeps the base class's own program handling, so only the count is added.
        AudioEffectX::setProgram(program);
    }
    void open() override
    {
        if (throwOnOpen)
            throw std::runtime_error("open failed");
    }
    void processReplacing(float**, float**, int32_t) override {}

    int suspends = 0;
    int resumes = 0;
    int programSets = 0;
    bool throwOnOpen = false;
    bool* destroyedFlag;
};

// Calls through the AEffect's dispatcher pointer, the way a host does, so each test exercises the
// routing and not the virtual methods directly.
intptr_t dispatch(vst2::AEffect* e, int32_t opcode, int32_t index = 0, intptr_t value = 0,
                  void* ptr = nullptr, float opt = 0.0f)
{
    return e->dispatcher(e, opcode, index, value, ptr, opt);
}

TEST(Dispatcher, DescriptorOfTheBaseLevels)
{
    RecordingHost host;
    ProbeEffect effect(RecordingHost::callback);
    const vst2::AEffect* e = effect.getAeffect();
    EXPECT_EQ(e->magic, vst2::kEffectMagic);
    EXPECT_EQ(e->numPrograms, 1);
    EXPECT_EQ(e->numParams, 3);
    EXPECT_EQ(e->numInputs, 1);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->flags, vst2::effFlagsCanReplacing);
    EXPECT_EQ(e->uniqueID, 0x4E6F4566);
    EXPECT_EQ(e->version, 1);
    EXPECT_EQ(e->ioRatio, 1.0f);
    EXPECT_EQ(e->object, &effect);
    EXPECT_NE(e->process, nullptr);
    EXPECT_NE(e->processDoubleReplacing, nullptr);
}

TEST(Dispatcher, FixedAnswersAndUnknownOpcodes)
{
    RecordingHost host;
    ProbeEffect effect(RecordingHost::callback);
    vst2::AEffect* e = effect.getAeffect();
    char text[256] = "receiveVstMidiEvent";
    // Each case gives the value argument and the pointer passed with the opcode, and the answer
    // the dispatcher must give; effSetTotalSampleToProcess echoes its value, and one text buffer
    // serves both effCanDo and effString2Parameter.
    const struct {
        int32_t opcode;
        intptr_t value;
        void* ptr;
        intptr_t answer;
    } cases[] = {
        {vst2::effIdentify, 0, nullptr, 0x4E764566},
        {vst2::effGetVstVersion, 0, nullptr, 2400},
        {vst2::effCanDo, 0, text, 0},
        {vst2::effGetTailSize, 0, nullptr, 0},
        {vst2::effGetCurrentMidiProgram, 0, nullptr, -1},
        {vst2::effSetTotalSampleToProcess, 4096, nullptr, 4096},
        {vst2::effCanBeAutomated, 0, nullptr, 1},
        {vst2::effGetProgram, 0, nullptr, 0},
        {vst2::effProcessEvents, 0, nullptr, 0},
        {vst2::effString2Parameter, 0, text, 0},
        {vst2::effVendorSpecific, 0, nullptr, 0},
        {vst2::effStartProcess, 0, nullptr, 0},
        {9, 0, nullptr, 0},                 // an old opcode nobody answers
        {16, 0, nullptr, 0},                // another
        {99, 0, nullptr, 0},                // beyond the table
        {-3, 0, nullptr, 0},                // nonsense
        {vst2::effGetChunk, 0, nullptr, 0}, // no chunk at this level, null pointer
    };
    for (const auto& c : cases)
        EXPECT_EQ(dispatch(e, c.opcode, 0, c.value, c.ptr), c.answer) << "opcode " << c.opcode;
}

TEST(Dispatcher, EditorOpcodesAnswerZeroWithoutAnEditor)
{
    RecordingHost host;
    ProbeEffect effect(RecordingHost::callback);
    vst2::AEffect* e = effect.getAeffect();
    // Only the answers are checked here; the test itself never reads through these non-null
    // pointers.
    vst2::ERect* rect = reinterpret_cast<vst2::ERect*>(0x1);
    EXPECT_EQ(dispatch(e, vst2::effEditGetRect, 0, 0, &rect), 0);
    EXPECT_EQ(dispatch(e, vst2::effEditOpen, 0, 0, reinterpret_cast<void*>(0x1234)), 0);
    EXPECT_EQ(dispatch(e, vst2::effEditKeyDown, 'a', 0, nullptr, 0.0f), 0);
    EXPECT_EQ(dispatch(e, vst2::effEditKeyUp, 'a', 0, nullptr, 0.0f), 0);
    EXPECT_EQ(dispatch(e, vst2::effSetEditKnobMode, 0, 2), 0);
    EXPECT_EQ(dispatch(e, vst2::effEditIdle), 0);
    EXPECT_EQ(dispatch(e, vst2::effEditClose), 0);
    // With no editor set, the effect does not advertise one to the host.
    EXPECT_EQ(e->flags & vst2::effFlagsHasEditor, 0);
}

TEST(Dispatcher, EditorRegistersItselfAndReceivesKeys)
{
    // Keeps the last key it was given and claims it by returning true.
    struct KeyEditor : AEffEditor {
        using AEffEditor::AEffEditor;
        bool onKeyDown(KeyCode& key) override
        {
            last = key;
            return true;
        }
        KeyCode last;
    };
    RecordingHost host;
    ProbeEffect effect(RecordingHost::callback);
    // Building the editor with the effect registers it, which sets the has-editor flag checked
    // next.
    auto* editor = new KeyEditor(&effect); // owned by the effect from here on
    vst2::AEffect* e = effect.getAeffect();
    EXPECT_NE(e->flags & vst2::effFlagsHasEditor, 0);
    // The index carries the character, the value carries the virtual key and opt carries the
    // modifier bits as a float; the answer is 1 because onKeyDown returned true.
    EXPECT_EQ(dispatch(e, vst2::effEditKeyDown, 'x', vst2::VKEY_LEFT, nullptr,
                       static_cast<float>(vst2::MODIFIER_SHIFT | vst2::MODIFIER_CONTROL)),
              1);
    EXPECT_EQ(editor->last.character, 'x');
    EXPECT_EQ(editor->last.virt, vst2::VKEY_LEFT);
    EXPECT_EQ(editor->last.modifier, vst2::MODIFIER_SHIFT | vst2::MODIFIER_CONTROL);
    // KeyEditor leaves key-up to the base editor, and the dispatcher then answers 0.
    EXPECT_EQ(dispatch(e, vst2::effEditKeyUp, 'x', vst2::VKEY_LEFT), 0);
    // After detaching, the flag clears and the test deletes the editor itself.
    effect.setEditor(nullptr);
    EXPECT_EQ(e->flags & vst2::effFlagsHasEditor, 0);
    delete editor;
}

TEST(Dispatcher, MainsChangedAndProgramIndexRouting)
{
    RecordingHost host;
    ProbeEffect effect(RecordingHost::callback);
    vst2::AEffect* e = effect.getAeffect();
    // A value of 0 suspends and any nonzero value, here 5, resumes.
    dispatch(e, vst2::effMainsChanged, 0, 0);
    dispatch(e, vst2::effMainsChanged, 0, 5);
    EXPECT_EQ(effect.suspends, 1);
    EXPECT_EQ(effect.resumes, 1);

    // With one program, indices 1 and 7 are out of range and never reach setProgram; index 0 does.
    dispatch(e, vst2::effSetProgram, 0, 1);
    dispatch(e, vst2::effSetProgram, 0, 7);
    EXPECT_EQ(effect.programSets, 0);
    dispatch(e, vst2::effSetProgram, 0, 0);
    EXPECT_EQ(effect.programSets, 1);
}

TEST(Dispatcher, CloseDeletesTheObjectAndAnswersOne)
{
    RecordingHost host;
    bool destroyed = false;
    // Allocated with new because effClose deletes the object; the flag stays readable afterwards.
    auto* effect = new ProbeEffect(RecordingHost::callback, &destroyed);
    vst2::AEffect* e = effect->getAeffect();
    EXPECT_EQ(dispatch(e, vst2::effClose), 1);
    EXPECT_TRUE(destroyed);
}

TEST(Dispatcher, ExceptionsStayInsideTheEffect)
{
    RecordingHost host;
    ProbeEffect effect(RecordingHost::callback);
    effect.throwOnOpen = true;
    vst2::AEffect* e = effect.getAeffect();
    // The exception thrown by open is caught inside the dispatcher, which answers 0 instead of
    // letting it reach the host.
    EXPECT_EQ(dispatch(e, vst2::effOpen), 0);
}

TEST(Dispatcher, SetChunkSizeBeyond32BitsIsNotTruncated)
{
    struct ChunkProbe : ProbeEffect {
        using ProbeEffect::ProbeEffect;
        int32_t setChunk(void*, int32_t size, bool) override
        {
            seenSize = size;
            return 0;
        }
        int32_t seenSize = 0;
    };
    RecordingHost host;
    ChunkProbe effect(RecordingHost::callback);
    char data[8] = {};
    // On a 64-bit build the value is 2^32 + 8 = 4294967304; the setChunk override must receive -1,
    // not 8 (the low 32 bits); on a 32-bit build -1 is passed directly.
    const intptr_t huge = sizeof(intptr_t) > 4 ? static_cast<intptr_t>((int64_t{1} << 32) + 8) : -1;
    dispatch(effect.getAeffect(), vst2::effSetChunk, 0, huge, data);
    EXPECT_EQ(effect.seenSize, -1);
}

TEST(HostCallbackWrappers, AnswerFalseWithoutAHost)
{
    // With a null host callback no wrapper calls out: edits and display updates answer false,
    // latency is 0, the block size stays at its stored 1024, and every pin counts as connected.
    ProbeEffect effect(nullptr);
    EXPECT_FALSE(effect.beginEdit(1));
    EXPECT_FALSE(effect.endEdit(1));
    EXPECT_FALSE(effect.updateDisplay());
    EXPECT_EQ(effect.getOutputLatency(), 0);
    EXPECT_EQ(effect.updateBlockSize(), 1024);
    EXPECT_TRUE(effect.isInputConnected(0));
    EXPECT_TRUE(effect.isOutputConnected(1));
}

TEST(HostCallbackWrappers, ReachTheHost)
{
    RecordingHost host;
    ProbeEffect effect(RecordingHost::callback);
    // A host answer of 0 keeps 1024; a nonzero answer such as 333 is stored and returned by
    // getBlockSize too.
    host.blockSizeAnswer = 0;
    EXPECT_EQ(effect.updateBlockSize(), 1024) << "a zero answer keeps the stored block size";
    host.blockSizeAnswer = 333;
    EXPECT_EQ(effect.updateBlockSize(), 333);
    EXPECT_EQ(effect.getBlockSize(), 333);
    EXPECT_TRUE(effect.updateDisplay());
    EXPECT_EQ(host.updateDisplays, 1);
    // The host's pin-connected query answers 0 for a connected pin, so an answer of 1 makes input
    // 0 read as unconnected.
    host.pinAnswer = 1;
    EXPECT_FALSE(effect.isInputConnected(0));
    // The host records one automation call with the same index and value.
    effect.setParameterAutomated(2, 0.75f);
    ASSERT_EQ(host.automation.size(), 1u);
    EXPECT_EQ(host.automation[0], std::make_pair(2, 0.75f));
}

} // namespace
} // namespace jrq
