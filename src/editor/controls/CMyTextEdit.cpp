#include "editor/controls/CMyTextEdit.h"

#include "gui/core/CFrame.h"
#include "vst2/vst2.h"

#include <cstring>

namespace jrq {

CMyTextEdit::CMyTextEdit(const CRect& rect, CControlListener* owner, int32_t controlTag,
                         const char* initialText, CBitmap* bitmap, int32_t displayStyle)
    : CTextEdit(rect, owner, controlTag, initialText, bitmap, displayStyle)
{
}

// A copy has no entry pending.
CMyTextEdit::CMyTextEdit(const CMyTextEdit& other) : CTextEdit(other) {}

void CMyTextEdit::beginValueEntry(int32_t parameterTag)
{
    entryTag = parameterTag;
    escaped = false;
    CFrame* frame = getFrame();
    // Taking the focus through the frame opens no second bracket when the caller has
    // already made the field the focus view.
    if (!frame || frame->getFocusView() != this)
        beginEdit();
    takeFocus();
}

bool CMyTextEdit::onKeyDown(VstKeyCode& key)
{
    if (isEditing() && key.virt == vst2::VKEY_ESCAPE)
        escaped = true;
    return CTextEdit::onKeyDown(key);
}

void CMyTextEdit::looseFocus()
{
    CTextEdit::looseFocus();
    if (entryTag == kNoEntry)
        return;
    // Cleared before the editor hears of it: the editor detaches the field, which must
    // not report the same entry again.
    const int32_t finishedTag = entryTag;
    entryTag = kNoEntry;
    IValueEntryEditor* editor = valueEntryEditorOf(listener);
    if (!editor)
        return;
    if (escaped)
        editor->cancelValueEntry(finishedTag);
    else
        editor->applyValueEntry(finishedTag, getText());
}

bool CMyTextEdit::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CMyTextEdit") == 0) ||
           CTextEdit::isTypeOf(className);
}

} // namespace jrq
