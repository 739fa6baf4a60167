// The editor base with typed value entry: a knob's double-click asks for it
// (openValueEntry), the entry field reports the typed text when it loses the focus
// (applyValueEntry) or that the entry was abandoned (cancelValueEntry). The layout editor
// implements the three.
#pragma once

#include "editor/CPresetSystemEditor.h"
#include "editor/controls/IValueEntryEditor.h"

namespace jrq {

class CMyPresetSystemEditor : public CPresetSystemEditor, public IValueEntryEditor {
public:
    using CPresetSystemEditor::CPresetSystemEditor;
};

} // namespace jrq
