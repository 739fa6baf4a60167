// The platform's file dialog, seen from the editors: created for a frame with a style,
// configured, run modally, then asked for the chosen paths. Each platform installs a
// factory; without one (or when the platform has no dialog) create() answers null and
// the caller does nothing.
#pragma once

#include "gui/core/CBaseObject.h"
#include "gui/core/CFileExtension.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jrq {

class CFrame;

class CNewFileSelector : public CBaseObject {
public:
    enum Style : int32_t {
        kSelectFile = 0,
        kSelectSaveFile,
        kSelectDirectory,
    };

    using Factory = CNewFileSelector* (*)(CFrame* frame, Style style);

    static CNewFileSelector* create(CFrame* frame = nullptr, Style style = kSelectFile);
    static void setPlatformFactory(Factory factory);

    void setTitle(const char* text) { title = text ? text : ""; }
    void setInitialDirectory(const char* path) { initialDirectory = path ? path : ""; }
    void setDefaultSaveName(const char* name) { defaultSaveName = name ? name : ""; }
    void setDefaultExtension(const CFileExtension& extension);
    void addFileExtension(const CFileExtension& extension) { extensions.push_back(extension); }
    void setAllowMultiFileSelection(bool state) { allowMultiple = state; }

    // Shows the dialog and waits; true when the user chose something.
    bool runModal();
    int32_t getNumSelectedFiles() const { return static_cast<int32_t>(selected.size()); }
    // The chosen path at index; null out of range.
    const char* getSelectedFile(int32_t index) const;

    Style getStyle() const { return style; }
    CFrame* getFrame() const { return frame; }
    const std::string& getTitle() const { return title; }
    const std::string& getInitialDirectory() const { return initialDirectory; }
    const std::string& getDefaultSaveName() const { return defaultSaveName; }
    const CFileExtension* getDefaultExtension() const;
    const std::vector<CFileExtension>& getExtensions() const { return extensions; }
    bool isMultiFileSelectionAllowed() const { return allowMultiple; }

protected:
    CNewFileSelector(CFrame* frame, Style style);
    // Runs the platform dialog and fills selected with the chosen paths.
    virtual bool runModalInternal() = 0;

    std::vector<std::string> selected;

private:
    CFrame* frame;
    Style style;
    std::string title;
    std::string initialDirectory;
    std::string defaultSaveName;
    std::vector<CFileExtension> extensions;
    int32_t defaultExtensionIndex = -1;
    bool allowMultiple = false;
};

} // namespace jrq
