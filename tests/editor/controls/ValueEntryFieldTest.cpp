// The typed value entry field: one entry per beginValueEntry, reported to the owning
// editor once, as typed text on Return or focus loss, as a cancellation on Escape; the
// edit bracket reaches the host; an editor that detaches the field while it hears of the
// entry gets no second report.
#include "ControlsTestDoubles.h"
#include "editor/controls/CMyTextEdit.h"
#include "vst2/vst2.h"

#include <gtest/gtest.h>

namespace jrq {
namespace {

using testing::EntryEditor;
using testing::FrameFixture;

// An editor that, like the real one, takes the field off the page when the entry ends (the
// page lets go of its reference; the fixture keeps its own).
struct DetachingEditor : EntryEditor {
    CViewContainer* page = nullptr;
    CView* field = nullptr;

    void applyValueEntry(int32_t tag, const char* text) override
    {
        EntryEditor::applyValueEntry(tag, text);
        page->removeView(field, true);
    }
    void cancelValueEntry(int32_t tag) override
    {
        EntryEditor::cancelValueEntry(tag);
        page->removeView(field, true);
    }
};

struct EntryFixture : FrameFixture {
    DetachingEditor entry;
    CMyTextEdit* field = new CMyTextEdit(CRect(151, 281, 207, 298), &entry, 58, "");

    EntryFixture()
    {
        entry.page = frame;
        entry.field = field;
    }
    ~EntryFixture() { field->forget(); }
    EntryFixture(const EntryFixture&) = delete;
    EntryFixture& operator=(const EntryFixture&) = delete;

    // As the editor opens an entry: attach, show the current value, begin.
    void open(int32_t tag, const char* text)
    {
        field->remember(); // the reference the page takes over
        frame->addView(field);
        field->setText(text);
        field->beginValueEntry(tag);
    }
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            key(0, *c);
    }
};

TEST(ValueEntryField, ReturnReportsTheTypedTextOnce)
{
    EntryFixture f;
    f.open(5, "3.0");
    EXPECT_EQ(f.field->getEntryTag(), 5);
    EXPECT_TRUE(f.field->isEditing());
    EXPECT_EQ(f.frame->getFocusView(), f.field);
    f.key(vst2::VKEY_BACK);
    f.key(vst2::VKEY_BACK);
    f.key(vst2::VKEY_BACK);
    f.type("-12.5");
    f.key(vst2::VKEY_RETURN);
    EXPECT_EQ(f.entry.entries, std::vector<std::string>{"apply 5 -12.5"});
    EXPECT_EQ(f.field->getEntryTag(), CMyTextEdit::kNoEntry);
    EXPECT_FALSE(f.field->isAttached());
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 58", "end 58"}));
}

TEST(ValueEntryField, EscapeCancelsTheEntry)
{
    EntryFixture f;
    f.open(9, "0.50");
    f.type("7");
    f.key(vst2::VKEY_ESCAPE);
    EXPECT_EQ(f.entry.entries, std::vector<std::string>{"cancel 9"});
    EXPECT_STREQ(f.field->getText(), "0.50");
    EXPECT_FALSE(f.field->isAttached());
}

TEST(ValueEntryField, AClickElsewhereAppliesTheEntry)
{
    EntryFixture f;
    f.open(6, "");
    f.type("24");
    f.down(10, 10);
    EXPECT_EQ(f.entry.entries, std::vector<std::string>{"apply 6 24"});
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 58", "end 58"}));
}

TEST(ValueEntryField, EachEntryReportsItsOwnTag)
{
    EntryFixture f;
    f.open(6, "1");
    f.key(vst2::VKEY_RETURN);
    f.open(11, "2");
    f.key(vst2::VKEY_ESCAPE);
    f.open(4, "3");
    f.key(vst2::VKEY_RETURN);
    EXPECT_EQ(f.entry.entries, (std::vector<std::string>{"apply 6 1", "cancel 11", "apply 4 3"}));
}

TEST(ValueEntryField, FocusLostWithoutAnEntryReportsNothing)
{
    FrameFixture f;
    EntryEditor entry;
    auto* field = f.add(new CMyTextEdit(CRect(0, 0, 60, 20), &entry, 58, "name"));
    f.down(10, 10); // an ordinary edit, not a value entry
    f.key(vst2::VKEY_RETURN);
    EXPECT_TRUE(entry.entries.empty());
    EXPECT_EQ(entry.changes.size(), 1u) << "the text field's own report";
    EXPECT_FALSE(field->isEditing());
}

TEST(ValueEntryField, AListenerThatIsNoEditorGetsOnlyTheFieldsReport)
{
    FrameFixture f;
    auto* field = f.add(new CMyTextEdit(CRect(0, 0, 60, 20), &f.listener, 58, ""));
    field->beginValueEntry(3);
    f.key(0, '1');
    f.key(vst2::VKEY_RETURN);
    EXPECT_EQ(f.listener.changes.size(), 1u);
    EXPECT_EQ(field->getEntryTag(), CMyTextEdit::kNoEntry);
}

} // namespace
} // namespace jrq
