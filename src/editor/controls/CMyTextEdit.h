// The field of the typed value entry. beginValueEntry(tag) opens the edit for the
// parameter of tag; when the field loses the focus (Return, or a click elsewhere) the
// owning editor gets applyValueEntry(tag, text), after Escape cancelValueEntry(tag).
// Either way the pending tag is cleared first, so an entry is reported once.
#pragma once

#include "editor/controls/IValueEntryEditor.h"
#include "gui/core/CTextEdit.h"

namespace jrq {

class CMyTextEdit : public CTextEdit {
public:
    static constexpr int32_t kNoEntry = -1;

    CMyTextEdit(const CRect& size, CControlListener* listener, int32_t tag,
                const char* text = nullptr, CBitmap* background = nullptr, int32_t style = 0);
    CMyTextEdit(const CMyTextEdit& other);

    // Call after the field is attached and shows its starting text: remembers tag, brackets
    // the edit for the host and takes the keyboard focus.
    void beginValueEntry(int32_t tag);
    int32_t getEntryTag() const { return entryTag; }

    bool onKeyDown(VstKeyCode& key) override;
    void looseFocus() override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CMyTextEdit(*this); }

private:
    int32_t entryTag = kNoEntry;
    bool escaped = false;
};

} // namespace jrq
