/*
 * Lets the user pick files through an external dialog program: create finds zenity, else kdialog,
 * on PATH, commandLine builds that tool's arguments from the selector's settings, and
 * runModalInternal runs it as a child process and reads the chosen paths, one per line, from its
 * output.
 */
#include "gui/dialogs/CZenityFileSelector.h"

#include "gui/dialogs/ChildProcess.h"

#include <utility>

namespace jrq {

CNewFileSelector* CZenityFileSelector::create(CFrame* frame, Style style)
{
    // zenity wins when both are installed; no selector at all when neither is found.
    if (std::string path = findProgramOnPath("zenity"); !path.empty())
        return new CZenityFileSelector(frame, style, Tool::zenity, std::move(path));
    if (std::string path = findProgramOnPath("kdialog"); !path.empty())
        return new CZenityFileSelector(frame, style, Tool::kdialog, std::move(path));
    return nullptr;
}

CZenityFileSelector::CZenityFileSelector(CFrame* owner, Style selectorStyle, Tool dialogTool,
                                         std::string programPath)
    : CNewFileSelector(owner, selectorStyle), tool(dialogTool), program(std::move(programPath))
{
}

std::string CZenityFileSelector::startPath() const
{
    std::string path = getInitialDirectory();
    if (!path.empty() && path.back() != '/')
        path += '/';
    // Example: folder "/tmp" and default name "take.wav" give "/tmp/take.wav"; an empty folder
    // leaves just the name.
    if (getStyle() == kSelectSaveFile)
        path += getDefaultSaveName();
    return path;
}

std::vector<std::string> CZenityFileSelector::zenityArguments() const
{
    std::vector<std::string> arguments{"--file-selection"};
    if (!getTitle().empty())
        arguments.push_back("--title=" + getTitle());
    if (getStyle() == kSelectSaveFile)
        arguments.emplace_back("--save");
    if (getStyle() == kSelectDirectory)
        arguments.emplace_back("--directory");
    // Saving takes a single name, so --multiple is left out for it.
    if (isMultiFileSelectionAllowed() && getStyle() != kSelectSaveFile) {
        arguments.emplace_back("--multiple");
        // A newline separator puts each path on its own line, the form parseOutput splits.
        arguments.emplace_back("--separator=\n");
    }
    if (const std::string path = startPath(); !path.empty())
        arguments.push_back("--filename=" + path);
    if (getStyle() != kSelectDirectory && !getExtensions().empty()) {
        // The default extension's filter first, so the dialog starts with it.
        const CFileExtension* preferred = getDefaultExtension();
        auto addFilter = [&arguments](const CFileExtension& extension) {
            arguments.push_back(std::string("--file-filter=") + extension.getDescription() +
                                " | *." + extension.getExtension());
        };
        // The default extension goes first and is skipped in the loop by equality, so it appears
        // once.
        if (preferred)
            addFilter(*preferred);
        for (const CFileExtension& extension : getExtensions()) {
            if (!preferred || !(extension == *preferred))
                addFilter(extension);
        }
        // Added last, so the user can still list every file.
        arguments.emplace_back("--file-filter=All files | *");
    }
    return arguments;
}

std::vector<std::string> CZenityFileSelector::kdialogArguments() const
{
    std::vector<std::string> arguments;
    if (!getTitle().empty()) {
        arguments.emplace_back("--title");
        arguments.push_back(getTitle());
    }
    // Only the plain open style asks for several files; --separate-output gives one path per line.
    if (isMultiFileSelectionAllowed() && getStyle() == kSelectFile) {
        arguments.emplace_back("--multiple");
        arguments.emplace_back("--separate-output");
    }
    const char* mode = getStyle() == kSelectSaveFile    ? "--getsavefilename"
                       : getStyle() == kSelectDirectory ? "--getexistingdirectory"
                                                        : "--getopenfilename";
    arguments.emplace_back(mode);
    const std::string path = startPath();
    // kdialog takes the start path as a positional argument after the mode, so "." is passed when
    // there is none.
    arguments.push_back(path.empty() ? "." : path);
    if (getStyle() != kSelectDirectory && !getExtensions().empty()) {
        std::string filter;
        for (const CFileExtension& extension : getExtensions()) {
            if (!filter.empty())
                filter += '\n';
            // Each filter line is "*.ext|Description", one per extension, joined by newlines.
            filter +=
                std::string("*.") + extension.getExtension() + "|" + extension.getDescription();
        }
        arguments.push_back(filter);
    }
    return arguments;
}

std::vector<std::string> CZenityFileSelector::commandLine() const
{
    // The program's full path comes first, ahead of the tool's arguments.
    std::vector<std::string> command{program};
    const std::vector<std::string> arguments =
        tool == Tool::zenity ? zenityArguments() : kdialogArguments();
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

std::vector<std::string> CZenityFileSelector::parseOutput(const std::string& output)
{
    std::vector<std::string> paths;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        // Empty lines, such as the one after a trailing newline, give no path: "/a\n/b\n" yields
        // "/a" and "/b".
        if (end > start)
            paths.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

bool CZenityFileSelector::runModalInternal()
{
    // Both dialogs answer 0 when the user chose, 1 when the user cancelled.
    const ChildProcessResult result = runChildProcess(commandLine(), {"LD_LIBRARY_PATH"});
    // A tool that did not start or exited with anything but 0, cancel included, selects nothing.
    if (!result.started || result.exitCode != 0)
        return false;
    selected = parseOutput(result.output);
    // True only when at least one path was read.
    return !selected.empty();
}

} // namespace jrq
