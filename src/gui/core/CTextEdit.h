// A text field edited in place. While it has the keyboard focus it shows a caret and
// takes typed characters, Backspace, Delete, Left, Right, Home and End. Return (or the
// focus leaving it) makes the text final and tells the listener; Escape puts back the
// text it had when the edit began and ends the edit without telling the listener.
#pragma once

#include "gui/core/CParamDisplay.h"

#include <cstddef>
#include <string>

namespace jrq {

class CTextEdit : public CParamDisplay {
public:
    static constexpr size_t kMaxLength = 255;

    CTextEdit(const CRect& size, CControlListener* listener, int32_t tag,
              const char* text = nullptr, CBitmap* background = nullptr, int32_t style = 0);
    CTextEdit(const CTextEdit& other);

    void setText(const char* newText);
    const char* getText() const { return text.c_str(); }
    std::string getDisplayText() const override { return text; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    bool onKeyDown(VstKeyCode& key) override;
    void takeFocus() override;
    void looseFocus() override;

    bool isEditing() const { return editing; }
    size_t getCaretPosition() const { return caret; }

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CTextEdit(*this); }

private:
    // Ends the edit by giving up the focus; the focus loss does the rest.
    void finishEditing(bool keepText);
    bool editKey(const VstKeyCode& key);

    std::string text;
    std::string textBeforeEdit;
    size_t caret = 0;
    bool editing = false;
    bool cancelled = false;
};

} // namespace jrq
