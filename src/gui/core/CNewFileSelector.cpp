/*
 * Holds the settings and chosen paths shared by every platform dialog. The single factory pointer
 * set by setPlatformFactory decides which subclass create() builds, and runModal wraps the
 * subclass's runModalInternal.
 */
#include "gui/core/CNewFileSelector.h"

#include <algorithm>

namespace jrq {

namespace {
CNewFileSelector::Factory platformFactory = nullptr;
} // namespace

CNewFileSelector::CNewFileSelector(CFrame* parentFrame, Style selectorStyle)
    : frame(parentFrame), style(selectorStyle)
{
}

CNewFileSelector* CNewFileSelector::create(CFrame* frame, Style style)
{
    return platformFactory ? platformFactory(frame, style) : nullptr;
}

void CNewFileSelector::setPlatformFactory(Factory factory)
{
    platformFactory = factory;
}

// The default extension is one of the offered extensions; it is added when missing.
void CNewFileSelector::setDefaultExtension(const CFileExtension& extension)
{
    const auto found = std::find(extensions.begin(), extensions.end(), extension);
    if (found == extensions.end()) {
        extensions.push_back(extension);
        // With extensions wav and aiff, setting aiff selects index 1, while setting flac appends
        // it and selects index 2.
        defaultExtensionIndex = static_cast<int32_t>(extensions.size() - 1);
    } else {
        defaultExtensionIndex = static_cast<int32_t>(found - extensions.begin());
    }
}

const CFileExtension* CNewFileSelector::getDefaultExtension() const
{
    if (defaultExtensionIndex < 0)
        return nullptr;
    return &extensions[static_cast<size_t>(defaultExtensionIndex)];
}

bool CNewFileSelector::runModal()
{
    // Cleared first so paths from an earlier run never carry into this one.
    selected.clear();
    const bool chosen = runModalInternal();
    if (!allowMultiple && selected.size() > 1)
        selected.resize(1);
    // A dialog that reports success but fills no path still counts as no choice.
    return chosen && !selected.empty();
}

const char* CNewFileSelector::getSelectedFile(int32_t index) const
{
    if (index < 0 || index >= getNumSelectedFiles())
        return nullptr;
    return selected[static_cast<size_t>(index)].c_str();
}

} // namespace jrq
