// The file selector on Windows: the common open and save dialogs, owned by the editor's
// window. Folders cannot be chosen with these dialogs, so that style cannot be created.
#pragma once

#include "gui/core/CNewFileSelector.h"

#include <string>
#include <vector>

namespace jrq {

class CWin32FileSelector : public CNewFileSelector {
public:
    // The platform factory of CNewFileSelector; null for kSelectDirectory.
    static CNewFileSelector* create(CFrame* frame, Style style);

    // The dialog's filter: "description (*.ext)", "*.ext" pairs, each text ending in a
    // null character, the whole ending in a second one.
    static std::wstring buildFilter(const std::vector<CFileExtension>& extensions);
    // The chosen paths (UTF-8) from the dialog's result buffer: one full path, or with
    // several files the folder followed by the file names, each null-terminated.
    static std::vector<std::string> parseSelection(const std::wstring& buffer);

protected:
    bool runModalInternal() override;

private:
    CWin32FileSelector(CFrame* frame, Style style);
};

} // namespace jrq
