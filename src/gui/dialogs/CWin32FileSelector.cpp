/*
 * Shows the Windows common open or save dialog: runModalInternal turns the selector's title,
 * folder, extensions and default name into an OPENFILENAMEW owned by the editor's top-level
 * window, and parseSelection turns the filled buffer into UTF-8 paths stored in selected.
 */
#include "gui/dialogs/CWin32FileSelector.h"

#include "gui/core/CFrame.h"
#include "gui/win32/CWin32Frame.h"
#include "gui/win32/Win32Text.h"

#include <commdlg.h>
#include <windows.h>

namespace jrq {

namespace {
// Room for many file names when several may be chosen.
constexpr size_t kResultCharacters = 32768;

HWND ownerWindow(CFrame* frame)
{
    if (!frame)
        return nullptr;
    auto* window = dynamic_cast<CWin32Frame*>(frame->getPlatformFrame());
    // The root ancestor, so the dialog is owned by the top-level window that holds the editor's
    // window; no owner when the frame has no Win32 window.
    return window ? GetAncestor(window->getWindow(), GA_ROOT) : nullptr;
}
} // namespace

CWin32FileSelector::CWin32FileSelector(CFrame* parentFrame, Style selectorStyle)
    : CNewFileSelector(parentFrame, selectorStyle)
{
}

CNewFileSelector* CWin32FileSelector::create(CFrame* frame, Style style)
{
    if (style == kSelectDirectory)
        return nullptr;
    return new CWin32FileSelector(frame, style);
}

std::wstring CWin32FileSelector::buildFilter(const std::vector<CFileExtension>& extensions)
{
    std::wstring filter;
    for (const CFileExtension& extension : extensions) {
        // Example: extension "wav" described as "Wave" adds L"Wave (*.wav)\0*.wav\0".
        const std::wstring pattern = L"*." + widenText(extension.getExtension());
        filter += widenText(extension.getDescription()) + L" (" + pattern + L")";
        filter.push_back(L'\0');
        filter += pattern;
        filter.push_back(L'\0');
    }
    // The extra null ends the list; runModalInternal passes no filter at all when there are no
    // extensions.
    filter.push_back(L'\0');
    return filter;
}

std::vector<std::string> CWin32FileSelector::parseSelection(const std::wstring& buffer)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    // Stops at the buffer's end or at an empty text, which the double null ending the dialog's
    // result produces; an empty buffer yields no paths.
    while (start < buffer.size() && buffer[start] != L'\0') {
        size_t end = buffer.find(L'\0', start);
        if (end == std::wstring::npos)
            end = buffer.size();
        parts.push_back(buffer.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> paths;
    // One text is a full path; several are the folder, then names, as in C:\dir, a.wav, b.wav
    // giving C:\dir\a.wav and C:\dir\b.wav.
    if (parts.size() == 1) {
        paths.push_back(narrowToUtf8(parts.front()));
        return paths;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        std::wstring folder = parts.front();
        // A folder that already ends in a backslash, such as a drive root, gets no second one.
        if (!folder.empty() && folder.back() != L'\\')
            folder.push_back(L'\\');
        paths.push_back(narrowToUtf8(folder + parts[i]));
    }
    return paths;
}

bool CWin32FileSelector::runModalInternal()
{
    const bool saving = getStyle() == kSelectSaveFile;
    const std::wstring dialogTitle = widenText(getTitle());
    const std::wstring folder = widenText(getInitialDirectory());
    const std::wstring filter = buildFilter(getExtensions());
    const CFileExtension* defaultExtension = getDefaultExtension();
    const std::wstring extension =
        defaultExtension ? widenText(defaultExtension->getExtension()) : std::wstring();

    // The dialog starts from the default name when saving; a name too long is cut and
    // the buffer always ends in a null character.
    std::wstring result = saving ? widenText(getDefaultSaveName()) : std::wstring();
    // A default name longer than the buffer is cut here; nMaxFile below takes this size, so the
    // dialog writes within it.
    result.resize(kResultCharacters, L'\0');
    result.back() = L'\0';

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = ownerWindow(getFrame());
    dialog.lpstrFilter = getExtensions().empty() ? nullptr : filter.c_str();
    // Index 1 selects the first description and pattern pair.
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = result.data();
    dialog.nMaxFile = static_cast<DWORD>(result.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = dialogTitle.empty() ? nullptr : dialogTitle.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The host's working folder stays where it is, whatever the user browses to.
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (saving)
        dialog.Flags |= OFN_OVERWRITEPROMPT;
    else
        dialog.Flags |=
            OFN_FILEMUSTEXIST | (isMultiFileSelectionAllowed() ? OFN_ALLOWMULTISELECT : 0);

    const BOOL chosen = saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    // False when the user cancels or the dialog fails.
    if (!chosen)
        return false;
    selected = parseSelection(result);
    return !selected.empty();
}

} // namespace jrq
