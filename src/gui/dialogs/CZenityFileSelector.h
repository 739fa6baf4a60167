// The file selector on Linux: zenity (or kdialog where zenity is missing) run as a child
// process, so no toolkit is linked into the plug-in. The dialog gets the title, the start
// folder, the file name and the filters on its command line and prints the chosen paths,
// one per line. It runs without LD_LIBRARY_PATH, which a host may have set for its own
// libraries and which would break the dialog's.
#pragma once

#include "gui/core/CNewFileSelector.h"

#include <string>
#include <vector>

namespace jrq {

class CZenityFileSelector : public CNewFileSelector {
public:
    enum class Tool { zenity, kdialog };

    // Null when neither program is on the PATH: then there is no dialog to show.
    static CNewFileSelector* create(CFrame* frame, Style style);

    // The command line for tool (program name first) as the selector is configured.
    std::vector<std::string> commandLine() const;
    // The paths printed by the dialog: one per line, empty lines dropped.
    static std::vector<std::string> parseOutput(const std::string& output);

private:
    CZenityFileSelector(CFrame* owner, Style selectorStyle, Tool dialogTool,
                        std::string programPath);
    bool runModalInternal() override;
    std::vector<std::string> zenityArguments() const;
    std::vector<std::string> kdialogArguments() const;
    // The start folder, with the default file name for a save dialog.
    std::string startPath() const;

    Tool tool;
    std::string program;
};

} // namespace jrq
