// The binding to the effect: edit brackets from a control reaching the host, keys from
// the host reaching the focus view, the library-wide knob mode, and the file selector
// interface.
#include "../support/RecordingHost.h"
#include "GuiTestDoubles.h"
#include "gui/core/AEffGUIEditor.h"
#include "gui/core/CKnob.h"
#include "gui/core/CNewFileSelector.h"
#include "gui/core/CTextEdit.h"
#include "shell/AudioEffectX.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace jrq {
namespace {

using testing::RecordingHost;

// The effect's processing does nothing. It serves only as the owner that AEffGUIEditor registers
// with and as the source of the dispatcher.
class SilentEffect : public AudioEffectX {
public:
    explicit SilentEffect(vst2::HostCallback host) : AudioEffectX(host, 1, 4) {}
    void processReplacing(float**, float**, int32_t) override {}
};

// An editor that builds a frame with one knob and one text field when opened.
class ProbeEditor : public AEffGUIEditor {
public:
    // The ERect is filled as top, left, bottom, right. The test reads bottom 100 and right 200,
    // which matches the 200-wide, 100-high frame built in open.
    explicit ProbeEditor(AudioEffect* owner) : AEffGUIEditor(owner) { rect = {0, 0, 100, 200}; }
    bool open(void* parent) override
    {
        AEffGUIEditor::open(parent);
        // Passing this as the frame's editor is how the controls' begin/end edits and the knob
        // mode reach this editor.
        frame = new CFrame(CRect(0, 0, 200, 100), parent, this);
        // The knob has tag 3 and the text field tag 2. Value changes from both go to the recording
        // listener, not to the editor.
        knob = new CKnob(CRect(0, 0, 50, 50), &listener, 3, nullptr);
        text = new CTextEdit(CRect(60, 0, 160, 20), &listener, 2, "");
        frame->addView(knob);
        frame->addView(text);
        return true;
    }
    void close() override
    {
        // forget releases the frame together with the views added to it. Clearing the pointer lets
        // getFrame report nullptr once the editor is closed.
        frame->forget();
        frame = nullptr;
        AEffGUIEditor::close();
    }

    testing::RecordingListener listener;
    CKnob* knob = nullptr;
    CTextEdit* text = nullptr;
};

// Only begin-edit and end-edit opcodes are kept, in the order the host received them. Any other
// host call made during a gesture does not disturb the comparison.
std::vector<int32_t> editOpcodes(const RecordingHost& host)
{
    std::vector<int32_t> edits;
    std::copy_if(host.opcodes.begin(), host.opcodes.end(), std::back_inserter(edits),
                 [](int32_t op) {
                     return op == vst2::audioMasterBeginEdit || op == vst2::audioMasterEndEdit;
                 });
    return edits;
}

TEST(EditorBinding, RectAndOpenCloseThroughTheDispatcher)
{
    RecordingHost host;
    SilentEffect effect(RecordingHost::callback);
    auto* editor = new ProbeEditor(&effect); // owned by the effect
    vst2::AEffect* e = effect.getAeffect();
    vst2::ERect* rect = nullptr;
    // effEditGetRect stores a pointer to the editor's rect through the pointer argument and
    // returns 1.
    EXPECT_EQ(e->dispatcher(e, vst2::effEditGetRect, 0, 0, &rect, 0.0f), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->bottom, 100);
    EXPECT_EQ(rect->right, 200);
    EXPECT_EQ(editor->getFrame(), nullptr);
    e->dispatcher(e, vst2::effEditIdle, 0, 0, nullptr, 0.0f); // closed: nothing to do
    EXPECT_EQ(e->dispatcher(e, vst2::effEditOpen, 0, 0, nullptr, 0.0f), 1);
    ASSERT_NE(editor->getFrame(), nullptr);
    // The open frame reports the ProbeEditor as its editor, which shows the dispatcher reached
    // this editor's open.
    EXPECT_EQ(editor->getFrame()->getEditor(), editor);
    e->dispatcher(e, vst2::effEditIdle, 0, 0, nullptr, 0.0f);
    e->dispatcher(e, vst2::effEditClose, 0, 0, nullptr, 0.0f);
    EXPECT_EQ(editor->getFrame(), nullptr);
}

TEST(EditorBinding, AKnobGestureReachesTheHostAsBeginAndEndEdit)
{
    RecordingHost host;
    SilentEffect effect(RecordingHost::callback);
    auto* editor = new ProbeEditor(&effect);
    editor->open(nullptr);
    // The press lands inside the knob's rect (0, 0, 50, 50), and the drag moves right to x = 45
    // within the same row.
    CPoint where(25, 5);
    CFrame* frame = editor->getFrame();
    frame->onMouseDown(where, kLButton);
    where.x = 45;
    frame->onMouseMoved(where, kLButton);
    frame->onMouseUp(where, kLButton);
    // Exactly one begin and one end are expected, with the moves in between adding no further
    // brackets.
    EXPECT_EQ(editOpcodes(host),
              (std::vector<int32_t>{vst2::audioMasterBeginEdit, vst2::audioMasterEndEdit}));
    EXPECT_FALSE(editor->listener.changes.empty());
    editor->close();
}

TEST(EditorBinding, HostKeysReachTheFocusedTextField)
{
    RecordingHost host;
    SilentEffect effect(RecordingHost::callback);
    auto* editor = new ProbeEditor(&effect);
    editor->open(nullptr);
    vst2::AEffect* e = effect.getAeffect();
    // Dispatcher key events carry the character in the index argument and the virtual key in the
    // value argument. A result of 0 leaves the key to the host.
    EXPECT_EQ(e->dispatcher(e, vst2::effEditKeyDown, '5', 0, nullptr, 0.0f), 0)
        << "no focus view: the host keeps the key";
    editor->getFrame()->setFocusView(editor->text);
    EXPECT_EQ(e->dispatcher(e, vst2::effEditKeyDown, '5', 0, nullptr, 0.0f), 1);
    // Return is sent as a virtual key with no character. It commits the typed "5" and produces
    // exactly one value change on the listener.
    EXPECT_EQ(e->dispatcher(e, vst2::effEditKeyDown, 0, vst2::VKEY_RETURN, nullptr, 0.0f), 1);
    EXPECT_STREQ(editor->text->getText(), "5");
    EXPECT_EQ(editor->listener.changes.size(), 1u);
    editor->close();
}

TEST(EditorBinding, KnobModeIsOneValueForTheWholeLibrary)
{
    // Both effects have no host, so nothing from this test reaches a host callback.
    SilentEffect first(nullptr);
    SilentEffect second(nullptr);
    auto* a = new ProbeEditor(&first);
    auto* b = new ProbeEditor(&second);
    vst2::AEffect* e = first.getAeffect();
    // The mode travels in the value argument. It is set through the first effect but read back
    // from the second effect's editor b, so it is one value shared by every editor.
    EXPECT_EQ(e->dispatcher(e, vst2::effSetEditKnobMode, 0, kLinearMode, nullptr, 0.0f), 1);
    EXPECT_EQ(b->getKnobMode(), kLinearMode);
    b->open(nullptr);
    EXPECT_EQ(b->getFrame()->getKnobMode(), kLinearMode);
    // The static setter also changes editor a, which was never opened, and the frame b already
    // has, so frames do not keep their own copy of the mode.
    AEffGUIEditor::setLibraryKnobMode(kCircularMode);
    EXPECT_EQ(a->getKnobMode(), kCircularMode);
    EXPECT_EQ(b->getFrame()->getKnobMode(), kCircularMode);
    b->close();
}

// A dialog that "chooses" the paths it was given.
class ScriptedSelector : public CNewFileSelector {
public:
    // answer is shared by every ScriptedSelector and must be set before each runModal.
    static inline std::vector<std::string> answer;
    ScriptedSelector(CFrame* parent, Style selectorStyle) : CNewFileSelector(parent, selectorStyle)
    {
    }
    // make has the signature setPlatformFactory expects, so CNewFileSelector::create can build
    // this class.
    static CNewFileSelector* make(CFrame* parent, Style selectorStyle)
    {
        return new ScriptedSelector(parent, selectorStyle);
    }

protected:
    bool runModalInternal() override
    {
        // The scripted choice becomes the selection, and an empty answer reports the dialog as
        // cancelled.
        selected = answer;
        return !answer.empty();
    }
};

TEST(FileSelector, WithoutAPlatformDialogCreationGivesNull)
{
    CNewFileSelector::setPlatformFactory(nullptr);
    EXPECT_EQ(CNewFileSelector::create(nullptr, CNewFileSelector::kSelectFile), nullptr);
}

TEST(FileSelector, SettingsAndChosenFiles)
{
    CNewFileSelector::setPlatformFactory(&ScriptedSelector::make);
    CNewFileSelector* selector =
        CNewFileSelector::create(nullptr, CNewFileSelector::kSelectSaveFile);
    // The factory is cleared right after create so later tests see no dialog. The selector already
    // made stays usable.
    CNewFileSelector::setPlatformFactory(nullptr);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->getStyle(), CNewFileSelector::kSelectSaveFile);
    selector->setTitle("Save Preset");
    selector->addFileExtension(CFileExtension("Bank file", "jrb"));
    selector->setDefaultExtension(CFileExtension("Preset file", "jrq"));
    selector->setDefaultExtension(CFileExtension("Bank file", "jrb"));
    // Extensions hold jrb (added) and jrq (first default). Making jrb the default again does not
    // add it a second time, so the count stays 2.
    ASSERT_EQ(selector->getExtensions().size(), 2u) << "the default is offered once";
    EXPECT_STREQ(selector->getDefaultExtension()->getExtension(), "jrb");

    ScriptedSelector::answer = {"/tmp/a.jrq", "/tmp/b.jrq"};
    EXPECT_TRUE(selector->runModal());
    // A save-file style allows one file, so of the two paths only the first is kept.
    EXPECT_EQ(selector->getNumSelectedFiles(), 1) << "single selection keeps the first";
    EXPECT_STREQ(selector->getSelectedFile(0), "/tmp/a.jrq");
    // Indexes past the end and negative indexes both give nullptr rather than a path.
    EXPECT_EQ(selector->getSelectedFile(1), nullptr);
    EXPECT_EQ(selector->getSelectedFile(-1), nullptr);

    ScriptedSelector::answer = {};
    EXPECT_FALSE(selector->runModal()) << "cancelled";
    // A cancelled run also empties the selection left by the previous run.
    EXPECT_EQ(selector->getNumSelectedFiles(), 0) << "no stale result from the last run";
    selector->forget();
}

} // namespace
} // namespace jrq
