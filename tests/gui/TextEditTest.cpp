// The in-place text field: focus, caret, editing keys, and how an edit ends (Return,
// Escape, a click elsewhere, the focus moving on).
#include "GuiTestDoubles.h"
#include "gui/core/CTextEdit.h"
#include "vst2/vst2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jrq {
namespace {

using testing::FrameFixture;

// The text field sits at (10, 10)-(110, 30) with tag 21 and starts with the text "abc".
struct TextEditFixture : FrameFixture {
    CTextEdit* edit = add(new CTextEdit(CRect(10, 10, 110, 30), &listener, 21, "abc"));

    // A press at (20, 20) is inside the field and starts editing with the caret at the end, as the
    // first case shows by reaching caret 4 after one character.
    void startByClick() { down(20, 20); }
};

// A virtual key of 0 means a plain character key; the character travels in the second argument.
constexpr unsigned char kChar = 0;

// Each case starts from "abc" with the caret at 3. For example, Left, Left moves the caret to 1,
// and Back then removes "a", giving "bc" with the caret at 0. Back at the start and Delete at the
// end change nothing. Codes 7, 0x7f and 0x100 are not inserted.
TEST(TextEdit, EditingKeys)
{
    struct Key {
        unsigned char virt;
        int32_t character;
    };
    const struct {
        std::vector<Key> keys;
        const char* text;
        size_t caret;
    } cases[] = {
        {{{kChar, 'd'}}, "abcd", 4},
        {{{vst2::VKEY_BACK, 0}}, "ab", 2},
        {{{vst2::VKEY_LEFT, 0}, {vst2::VKEY_LEFT, 0}, {vst2::VKEY_BACK, 0}}, "bc", 0},
        {{{vst2::VKEY_HOME, 0}, {vst2::VKEY_DELETE, 0}}, "bc", 0},
        {{{vst2::VKEY_HOME, 0}, {kChar, 'x'}}, "xabc", 1},
        {{{vst2::VKEY_LEFT, 0}, {vst2::VKEY_RIGHT, 0}, {vst2::VKEY_RIGHT, 0}, {kChar, 'z'}},
         "abcz",
         4},
        {{{vst2::VKEY_HOME, 0}, {vst2::VKEY_BACK, 0}}, "abc", 0},
        {{{vst2::VKEY_HOME, 0}, {vst2::VKEY_END, 0}, {vst2::VKEY_DELETE, 0}}, "abc", 3},
        {{{kChar, 7}, {kChar, 0x7f}, {kChar, 0x100}}, "abc", 3}, // control codes are ignored
        {{{vst2::VKEY_SPACE, ' '}, {kChar, '-'}}, "abc -", 5},
    };
    for (const auto& c : cases) {
        TextEditFixture f;
        f.startByClick();
        ASSERT_TRUE(f.edit->isEditing());
        for (const Key& k : c.keys)
            EXPECT_TRUE(f.key(k.virt, k.character)) << "an editing field uses every key";
        EXPECT_STREQ(f.edit->getText(), c.text);
        EXPECT_EQ(f.edit->getCaretPosition(), c.caret) << c.text;
        EXPECT_TRUE(f.listener.changes.empty()) << "nothing is final while typing";
    }
}

// Return ends the edit and drops the focus. The listener is told exactly once and the edit bracket
// closes. Keys after that are not used and leave the text as it is.
TEST(TextEdit, ReturnMakesTheTextFinalAndTellsTheListenerOnce)
{
    TextEditFixture f;
    f.startByClick();
    EXPECT_EQ(f.frame->getFocusView(), f.edit);
    f.key(kChar, '1');
    f.key(vst2::VKEY_RETURN);
    EXPECT_FALSE(f.edit->isEditing());
    EXPECT_EQ(f.frame->getFocusView(), nullptr);
    EXPECT_STREQ(f.edit->getText(), "abc1");
    EXPECT_EQ(f.listener.changes.size(), 1u);
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 21", "end 21"}));
    EXPECT_FALSE(f.key(kChar, 'x')) << "keys are not used after the edit";
    EXPECT_STREQ(f.edit->getText(), "abc1");
}

// Escape restores the text from before the edit, so the Back press is undone. The edit bracket
// still closes, but the listener hears nothing.
TEST(TextEdit, EscapePutsTheTextBackWithoutTellingTheListener)
{
    TextEditFixture f;
    f.startByClick();
    f.key(vst2::VKEY_BACK);
    f.key(vst2::VKEY_ESCAPE);
    EXPECT_FALSE(f.edit->isEditing());
    EXPECT_EQ(f.frame->getFocusView(), nullptr);
    EXPECT_STREQ(f.edit->getText(), "abc");
    EXPECT_TRUE(f.listener.changes.empty());
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 21", "end 21"}));
}

// Both ways of losing focus keep the typed text and tell the listener once. The second field is
// given no listener, so the only recorded change comes from the first field.
TEST(TextEdit, FocusLeavingEndsTheEdit)
{
    // By a click elsewhere, and by the focus moving to another view.
    for (bool byClick : {true, false}) {
        TextEditFixture f;
        auto* other = f.add(new CTextEdit(CRect(10, 50, 110, 70), nullptr, 22, "other"));
        f.startByClick();
        f.key(kChar, '!');
        if (byClick)
            f.down(200, 200);
        else
            f.frame->setFocusView(other);
        EXPECT_FALSE(f.edit->isEditing());
        EXPECT_STREQ(f.edit->getText(), "abc!");
        EXPECT_EQ(f.listener.changes.size(), 1u);
    }
}

// Focus taken by a direct call still takes keys and reports the text when focus is lost. Only a
// click begins an edit, so there is no begin/end pair here.
TEST(TextEdit, TakeFocusAndLooseFocusCalledDirectly)
{
    TextEditFixture f;
    f.edit->takeFocus();
    EXPECT_EQ(f.frame->getFocusView(), f.edit);
    f.edit->takeFocus(); // a second call changes nothing
    f.key(vst2::VKEY_HOME);
    EXPECT_EQ(f.edit->getCaretPosition(), 0u);
    f.edit->setText("12.5");
    f.edit->looseFocus();
    EXPECT_EQ(f.frame->getFocusView(), nullptr);
    EXPECT_EQ(f.listener.changes.size(), 1u);
    EXPECT_TRUE(f.editor.edits.empty()) << "no edit was begun, so none is ended";
}

// setText cuts the text to kMaxLength characters. Typing at that length does not grow it, and a
// null text becomes empty.
TEST(TextEdit, TextIsCutToTheMaximumLength)
{
    const std::string longText(CTextEdit::kMaxLength + 20, 'x');
    TextEditFixture f;
    f.edit->setText(longText.c_str());
    EXPECT_EQ(std::string(f.edit->getText()).size(), CTextEdit::kMaxLength);
    f.startByClick();
    f.key(kChar, 'y');
    EXPECT_EQ(std::string(f.edit->getText()).size(), CTextEdit::kMaxLength);
    f.edit->setText(nullptr);
    EXPECT_STREQ(f.edit->getText(), "");
}

} // namespace
} // namespace jrq
