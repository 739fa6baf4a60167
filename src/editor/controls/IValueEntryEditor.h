// What the controls need from the editor that owns them for typed value entry. The editor
// derives from this interface besides CControlListener; a knob or the entry field finds
// it behind its listener (valueEntryEditorOf), so any listener that is not an editor
// simply gets no typed entry.
#pragma once

#include "gui/core/CControlListener.h"

#include <cstdint>

namespace jrq {

class IValueEntryEditor {
public:
    virtual ~IValueEntryEditor() = default;

    // A knob was double-clicked: show the entry field for the parameter of tag.
    virtual void openValueEntry(int32_t tag) = 0;
    // The entry field lost the focus with text typed for the parameter of tag.
    virtual void applyValueEntry(int32_t tag, const char* text) = 0;
    // The entry was abandoned with Escape: take the field away, change no parameter.
    virtual void cancelValueEntry(int32_t tag) = 0;
};

// The editor behind a listener, or null when the listener is none or not an editor.
IValueEntryEditor* valueEntryEditorOf(CControlListener* listener);
// The listener side of an editor, or null when the editor is none or not a listener.
CControlListener* listenerOf(IValueEntryEditor* editor);

} // namespace jrq
