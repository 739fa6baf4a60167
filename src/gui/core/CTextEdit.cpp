/*
 * A text field edited in place, reusing the display's background and text drawing. A click starts
 * an edit by asking the frame for the focus, or by calling takeFocus directly when there is no
 * frame. Return and Escape end it through finishEditing, after which looseFocus either restores
 * the saved text or reports the new one to the listener. The caret is a byte index kept between 0
 * and the text's length, and the text is held to kMaxLength bytes.
 */
#include "gui/core/CTextEdit.h"

#include "gui/core/CDrawContext.h"
#include "gui/core/CFrame.h"
#include "vst2/vst2.h"

#include <cstring>

namespace jrq {

CTextEdit::CTextEdit(const CRect& rect, CControlListener* owner, int32_t controlTag,
                     const char* initialText, CBitmap* bitmap, int32_t displayStyle)
    : CParamDisplay(rect, bitmap, displayStyle)
{
    // Listener and tag are set here because the display's constructor passes none.
    listener = owner;
    tag = controlTag;
    setText(initialText);
}

// A copy holds the text but is not in an edit.
CTextEdit::CTextEdit(const CTextEdit& other) : CParamDisplay(other), text(other.text) {}

void CTextEdit::setText(const char* newText)
{
    // Longer texts are cut to kMaxLength bytes, and null gives an empty text. The caret is then
    // pulled back so it never points past the end.
    text = newText ? std::string(newText).substr(0, kMaxLength) : std::string();
    if (caret > text.size())
        caret = text.size();
    invalid();
}

void CTextEdit::draw(CDrawContext* context)
{
    drawBackground(context);
    if (!(style & kNoDrawStyle))
        drawText(context, text);
    if (editing) {
        context->setFont(font);
        // The caret's x is where the text starts under the alignment plus the width of the
        // characters before the caret. For example, centred text 40 wide in a field centred at 100
        // starts at 80, so a caret after a prefix 10 wide sits at 90.
        const double fullWidth = context->getStringWidth(text.c_str());
        const double prefixWidth = context->getStringWidth(text.substr(0, caret).c_str());
        double start = size.left;
        if (horiAlign == kCenterText)
            start = size.getCenter().x - fullWidth * 0.5;
        else if (horiAlign == kRightText)
            start = size.right - fullWidth;
        const double x = start + prefixWidth;
        context->setFrameColor(fontColor);
        context->setLineWidth(1.0);
        context->setDrawMode(kAliasing);
        // Inset by 2 at top and bottom so the caret line stays clear of the frame.
        context->drawLine({x, size.top + 2.0}, {x, size.bottom - 2.0});
    }
    setDirty(false);
}

CMouseEventResult CTextEdit::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // A click during an edit changes nothing, and the caret stays where it is.
    if (!editing) {
        beginEdit();
        if (CFrame* frame = getFrame())
            frame->setFocusView(this);
        else
            takeFocus();
    }
    // No move or up events are wanted, because the edit continues through keys.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CTextEdit::takeFocus()
{
    if (editing)
        return;
    editing = true;
    cancelled = false;
    // Saves the text for Escape to restore and puts the caret at the end.
    textBeforeEdit = text;
    caret = text.size();
    // Asks the frame only when the focus is not already here.
    if (CFrame* frame = getFrame(); frame && frame->getFocusView() != this)
        frame->setFocusView(this);
    invalid();
}

void CTextEdit::looseFocus()
{
    if (!editing)
        return;
    editing = false;
    // Clears the frame's focus only when it still points at this view.
    if (CFrame* frame = getFrame(); frame && frame->getFocusView() == this)
        frame->setFocusView(nullptr);
    invalid();
    // The text is restored or reported after editing is cleared, and endEdit comes last.
    if (cancelled)
        text = textBeforeEdit;
    else if (listener)
        listener->valueChanged(this);
    endEdit();
}

void CTextEdit::finishEditing(bool keepText)
{
    // cancelled must be set before the focus moves, because looseFocus reads it.
    cancelled = !keepText;
    CFrame* frame = getFrame();
    if (frame && frame->getFocusView() == this)
        frame->setFocusView(nullptr);
    else
        looseFocus();
}

bool CTextEdit::onKeyDown(VstKeyCode& key)
{
    if (!editing)
        return false;
    // Every key is consumed during an edit, even one that changes nothing.
    if (editKey(key))
        invalid();
    return true;
}

// Applies one key; true when the text or the caret changed.
bool CTextEdit::editKey(const VstKeyCode& key)
{
    switch (key.virt) {
    case vst2::VKEY_RETURN:
    case vst2::VKEY_ENTER:
        finishEditing(true);
        // Returns false, so onKeyDown makes no further invalid() call for Return or Escape.
        return false;
    case vst2::VKEY_ESCAPE:
        finishEditing(false);
        return false;
    case vst2::VKEY_BACK:
        if (caret == 0)
            return false;
        // The character before the caret is removed and the caret moves onto its place; for
        // example, caret 3 in "abcd" gives "abd" with caret 2.
        text.erase(--caret, 1);
        return true;
    case vst2::VKEY_DELETE:
        if (caret >= text.size())
            return false;
        text.erase(caret, 1);
        return true;
    case vst2::VKEY_LEFT:
        if (caret > 0)
            --caret;
        // Left and Right report a change even when the caret is already at an end; the only cost
        // is a redraw.
        return true;
    case vst2::VKEY_RIGHT:
        if (caret < text.size())
            ++caret;
        return true;
    case vst2::VKEY_HOME:
        caret = 0;
        return true;
    case vst2::VKEY_END:
        caret = text.size();
        return true;
    default:
        break;
    }
    // Space is taken from its virtual key; every other key uses key.character.
    const int32_t character = key.virt == vst2::VKEY_SPACE ? ' ' : key.character;
    // Printable 8-bit characters only; control codes would corrupt the text.
    if (character < 0x20 || character == 0x7f || character > 0xff || text.size() >= kMaxLength)
        return false;
    // Inserts at the caret and moves the caret past the new character.
    text.insert(caret++, 1, static_cast<char>(character));
    return true;
}

bool CTextEdit::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CTextEdit") == 0) ||
           CParamDisplay::isTypeOf(className);
}

} // namespace jrq
