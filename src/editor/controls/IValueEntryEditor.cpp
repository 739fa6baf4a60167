#include "editor/controls/IValueEntryEditor.h"

namespace jrq {

// The editor and its listener side are two bases of one object: a cross-cast finds one
// from the other without the controls knowing the editor's class.
IValueEntryEditor* valueEntryEditorOf(CControlListener* listener)
{
    return dynamic_cast<IValueEntryEditor*>(listener);
}

CControlListener* listenerOf(IValueEntryEditor* editor)
{
    return dynamic_cast<CControlListener*>(editor);
}

} // namespace jrq
